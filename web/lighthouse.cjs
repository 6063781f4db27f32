// The page's benchmark: Lighthouse (mobile preset, simulated slow 4G) against the
// built page served as a web host would serve it, in the distribution's Chromium.
//   node web/lighthouse.cjs BUILT_PAGE_DIR [REPORT.json]
// Prints performance, accessibility and best practices (0-100), total blocking time
// and time to interactive, and the failed audits of each category. Goals: performance
// >= 95, accessibility >= 95, best practices 100 (reported, not enforced).
// VORTANA_LIGHTHOUSE_RUNS=N runs it N times (the scores vary with the machine's load)
// and prints the median run last; the report is the last run's.
'use strict';
const {spawn, execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const pageDir = path.resolve(process.argv[2] || 'build/wasm/app');
const reportPath = process.argv[3] ? path.resolve(process.argv[3]) : '';
const lighthouse = process.env.VORTANA_LIGHTHOUSE || 'lighthouse';

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(__dirname, 'serve.mjs'), pageDir, '0'],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    server.stdout.once('data', (line) => resolve({server, url: String(line).trim()}));
    server.once('exit', (code) => reject(new Error('the server ended: ' + code)));
  });
}

// One Lighthouse run against `url`: its scores and timings.
function measure(url, flags, out) {
  execFileSync(lighthouse, [url, '--quiet', '--output=json', '--output-path=' + out,
                            '--only-categories=performance,accessibility,best-practices',
                            '--form-factor=mobile', '--chrome-flags=' + flags.join(' ')],
               {stdio: ['ignore', 'ignore', 'inherit'],
                env: {...process.env, CHROME_PATH: process.env.VORTANA_CHROMIUM || '/usr/bin/chromium'}});
  const lhr = JSON.parse(fs.readFileSync(out, 'utf8'));
  const score = (c) => Math.round((lhr.categories[c].score || 0) * 100);
  const ms = (a) => Math.round(lhr.audits[a].numericValue || 0);
  for (const [name, category] of Object.entries(lhr.categories)) {
    const failed = category.auditRefs
      .filter((r) => r.weight > 0 && lhr.audits[r.id].score !== null && lhr.audits[r.id].score < 1)
      .map((r) => r.id + ' ' + lhr.audits[r.id].score);
    if (failed.length) console.log(name + ' below full marks: ' + failed.join(', '));
  }
  return {
    performance: score('performance'), accessibility: score('accessibility'),
    bestPractices: score('best-practices'), totalBlockingTimeMs: ms('total-blocking-time'),
    timeToInteractiveMs: ms('interactive'), largestContentfulPaintMs: ms('largest-contentful-paint'),
    firstContentfulPaintMs: ms('first-contentful-paint'), speedIndexMs: ms('speed-index'),
    totalBytes: ms('total-byte-weight'),
  };
}

async function main() {
  const {server, url} = await serve();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vortana-lighthouse-'));
  const out = path.join(profile, 'report.json');
  const flags = ['--headless=new', '--disable-gpu', '--enable-unsafe-swiftshader', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--user-data-dir=' + path.join(profile, 'chromium')];
  if (process.geteuid && process.geteuid() === 0) flags.push('--no-sandbox');
  const runs = Math.max(1, Number(process.env.VORTANA_LIGHTHOUSE_RUNS) || 1);
  const results = [];
  try {
    for (let run = 0; run < runs; ++run) {
      const result = measure(url, flags, out);
      if (reportPath) fs.copyFileSync(out, reportPath);
      console.log('lighthouse: ' + JSON.stringify(result));
      results.push(result);
    }
    if (runs > 1) {
      results.sort((a, b) => a.performance - b.performance);
      console.log('lighthouse median of ' + runs + ': ' + JSON.stringify(results[(runs - 1) >> 1]));
    }
  } finally {
    server.kill();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().catch((e) => {
  console.error('lighthouse FAILED: ' + e.message);
  process.exit(1);
});
