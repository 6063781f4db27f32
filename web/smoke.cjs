// Browser smoke test of the web build, in headless Chromium (playwright-core):
//   node web/smoke.cjs BUILT_PAGE_DIR [SCREENSHOT_DIR]
// A phone-sized portrait page with touch: the start-up screen and the consent panel
// render, a tap on "Συμφωνώ" stores the answer, a second tab waits with a notice, a
// reload (with no new history entry) and a browser restart keep the answer, the back
// key on the menu asks before leaving, a swipe spins the wheel in a single-player
// game, the browser's back leaves the game through its own question, the second tab
// takes the saves over and gives them back with nothing lost, after a reload
// "Συνέχεια" continues the game, the page's button asks for fullscreen, a phone held
// sideways sees the "turn your phone" notice, on a 360 × 640 phone a tap beside the
// round's ✕ still presses it, a round is played through the accessibility tree alone
// (axe-core finding no violation on the way), and with the server gone a reload still
// plays a round; a new build served in place of an old offline copy replaces it whole
// on a reload, keeping the saves. Prints the measured budgets (bytes of a first and a
// second visit, time to the start-up screen, frame rate of a round).
'use strict';
const {chromium} = require('playwright-core');
const {spawn, execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const pageDir = path.resolve(process.argv[2] || 'build/wasm/app');
const shotDir = process.argv[3] ? path.resolve(process.argv[3]) : '';
const kViewport = {width: 390, height: 844};  // a phone, portrait
const kCanvas = {width: 1080, height: 1920};

function fail(message) {
  throw new Error(message);
}

// The page's server; `served` sums the bytes of its answers.
const served = {bytes: 0, requests: 0};
function serve(dir = pageDir, port = 0) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(__dirname, 'serve.mjs'), dir, String(port)],
                         {stdio: ['ignore', 'pipe', 'inherit'],
                          env: {...process.env, VORTANA_SERVE_LOG: '1'}});
    let rest = '', url = '';
    server.stdout.on('data', (chunk) => {
      const lines = (rest + chunk).split('\n');
      rest = lines.pop();
      for (const line of lines) {
        if (!url) {
          url = line.trim();
          resolve({server, url});
        } else {
          served.bytes += JSON.parse(line).bytes;
          ++served.requests;
        }
      }
    });
    server.once('exit', (code) => { if (!url) reject(new Error('the server ended: ' + code)); });
  });
}

function chromiumArgs() {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                // WebGL in software (no GPU).
                '--enable-unsafe-swiftshader'];
  if (process.geteuid && process.geteuid() === 0) args.push('--no-sandbox');
  return args;
}

// Counts the page's pixel read-backs (each one stalls the GPU).
function countReadPixels() {
  window.vortanaReadPixels = 0;
  for (const C of [WebGLRenderingContext, WebGL2RenderingContext]) {
    const read = C.prototype.readPixels;
    C.prototype.readPixels = function (...args) {
      ++window.vortanaReadPixels;
      return read.apply(this, args);
    };
  }
}

async function launch(profile) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.VORTANA_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: chromiumArgs(),
    viewport: kViewport,
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  });
  await context.addInitScript(countReadPixels);
  return context;
}

// One read-only automation command answered by the running game.
async function inspect(page, command) {
  const line = await page.evaluate(
      (c) => Module.UTF8ToString(Module.ccall('vortana_inspect', 'number', ['string'], [c])),
      JSON.stringify(command));
  const answer = JSON.parse(line);
  if (!answer.ok) fail('inspect ' + command.cmd + ': ' + answer.error);
  return answer;
}

async function waitFor(what, probe, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    // A page navigating meanwhile answers on the next try.
    const value = await probe().catch((e) => {
      if (!/context was destroyed|navigation|Target closed/i.test(String(e))) throw e;
      return undefined;
    });
    if (value) return value;
    if (Date.now() > end) fail('timed out waiting for ' + what);
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function findObject(page, name) {
  const tree = await inspect(page, {cmd: 'tree'});
  return tree.objects.find((o) => o.name === name || o.path === name);
}

// Canvas units (y up) to page pixels, through the game's letterbox.
function toPage(point, viewport = kViewport) {
  const scale = Math.min(viewport.width / kCanvas.width, viewport.height / kCanvas.height);
  const ox = (viewport.width - kCanvas.width * scale) / 2;
  const oy = (viewport.height - kCanvas.height * scale) / 2;
  return {x: ox + point[0] * scale, y: oy + (kCanvas.height - point[1]) * scale};
}

async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p) => ({x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1})),
  });
}

async function tapObject(page, cdp, name, viewport = kViewport, offset = [0, 0]) {
  const object = await waitFor(name, () => findObject(page, name));
  const at = toPage([object.position[0] + offset[0], object.position[1] + offset[1]], viewport);
  await touch(cdp, 'touchStart', [at]);
  await page.waitForTimeout(80);
  await touch(cdp, 'touchEnd', []);
}

async function swipe(page, cdp, from, to, seconds) {
  const a = toPage(from), b = toPage(to);
  const steps = Math.max(2, Math.round(seconds * 60));
  await touch(cdp, 'touchStart', [a]);
  for (let i = 1; i <= steps; ++i) {
    const t = i / steps;
    await touch(cdp, 'touchMove', [{x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t}]);
    await page.waitForTimeout((seconds * 1000) / steps);
  }
  await touch(cdp, 'touchEnd', []);
}

async function shot(page, name) {
  if (shotDir) await page.screenshot({path: path.join(shotDir, name)});
}

// The game started in `page` (after a load, a reload or a hand-over).
async function started(page, seconds = 30) {
  return waitFor('the start-up screen', () => page.evaluate(() => window.vortanaStartedAt || 0),
                 seconds);
}

async function noticeText(page) {
  return page.evaluate(() => {
    const n = document.getElementById('notice');
    return n && !n.hidden ? n.textContent : '';
  });
}

async function open(context, url, page) {
  page = page || context.pages()[0] || (await context.newPage());
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  const bytes = {total: 0};
  page.on('response', async (r) => {
    const length = Number(r.headers()['content-length'] || 0);
    bytes.total += length;
  });
  const opened = Date.now();
  await page.goto(url);
  const startMs = await started(page);
  return {page, errors, bytes, startMs, wallMs: Date.now() - opened};
}

async function consentAnswer(page) {
  const prefs = (await inspect(page, {cmd: 'prefs'})).prefs;
  return prefs['KeyUserConsentVersion1.3.5'];
}

// Frames a second over `seconds`, and the game's own work per frame in ms (the rest
// of a frame is the browser drawing it).
async function frameRate(page, seconds) {
  return page.evaluate((ms) => new Promise((resolve) => {
    let frames = 0, busy = 0, t0 = 0;
    Module.preMainLoop = () => { t0 = performance.now(); };
    Module.postMainLoop = () => { busy += performance.now() - t0; ++frames; };
    const start = performance.now();
    setTimeout(() => {
      Module.preMainLoop = Module.postMainLoop = undefined;
      const elapsed = performance.now() - start;
      resolve({fps: Math.round((frames * 1000) / elapsed),
               gameMs: Math.round((busy / Math.max(1, frames)) * 10) / 10});
    }, ms);
  }), seconds * 1000);
}

// ------------------------------------------------------------ a screen reader's round
// A single round played through the accessibility tree alone, in a browser of its
// own: the buttons are found by their accessible names and pressed with the
// keyboard, and what happened is read from the live regions; axe-core finds no
// violation on the menu, in the round and in a dialog.

// The lines said since line `after` (the regions number them), polite and urgent.
async function linesSaid(page, after) {
  return page.evaluate((n) => Array.from(document.querySelectorAll('#announce p, #announce-now p'))
    .filter((p) => Number(p.dataset.n) > n)
    .sort((a, b) => Number(a.dataset.n) - Number(b.dataset.n))
    .map((p) => ({n: Number(p.dataset.n), text: p.textContent})), after);
}

// Waits for a line said after `mark.n` that matches `pattern`; moves the mark past it.
async function hear(page, mark, pattern, seconds = 30) {
  const line = await waitFor('the live region to say ' + pattern, async () =>
    (await linesSaid(page, mark.n)).find((l) => pattern.test(l.text)), seconds);
  mark.n = line.n;
  return line.text;
}

function pageButton(page, name) {
  return page.getByRole('button', {name, exact: true});
}

async function press(page, name, seconds = 30) {
  const button = pageButton(page, name);
  await button.waitFor({state: 'attached', timeout: seconds * 1000});
  await button.press('Enter');
}

async function noAxeViolations(page, where) {
  const source = process.env.VORTANA_AXE || require.resolve('axe-core/axe.min.js');
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.addScriptTag({path: source});
  const result = await page.evaluate(() => window.axe.run(document, {resultTypes: ['violations']}));
  if (result.violations.length) {
    fail('axe-core on ' + where + ': ' + result.violations.map((v) =>
      v.id + ' (' + v.nodes.map((n) => n.target.join(' ')).join(', ') + ')').join('; '));
  }
}

// A base letter as the keys show it: capital, without accents ("Ϊ" and "Ί" are "Ι").
function keyLetter(character) {
  return character.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toUpperCase();
}

async function readerRound(url, report) {
  const browser = await chromium.launch({executablePath: process.env.VORTANA_CHROMIUM || '/usr/bin/chromium',
                                         headless: true, args: chromiumArgs()});
  try {
    const context = await browser.newContext({viewport: kViewport, deviceScaleFactor: 2});
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(url);
    await started(page);
    const mark = {n: 0};
    await hear(page, mark, /^Αρχικό μενού/);
    await press(page, 'Συμφωνώ');
    await pageButton(page, 'ΕΝΑΣ ΠΑΙΚΤΗΣ').waitFor({state: 'attached', timeout: 10000});
    await noAxeViolations(page, 'the main menu');
    await press(page, 'ΕΝΑΣ ΠΑΙΚΤΗΣ');
    report.readerBoard = await hear(page, mark, /^Κατηγορία: /, 60);

    // Spins until a consonant is asked for, then calls the most frequent consonant left.
    const called = new Set();
    const consonants = ['Σ', 'Τ', 'Ν', 'Ρ', 'Κ', 'Π', 'Μ', 'Λ', 'Δ', 'Γ', 'Θ', 'Χ', 'Φ', 'Β', 'Ζ', 'Ξ', 'Ψ'];
    for (let spin = 0; ; ++spin) {
      if (spin === 8) fail('no consonant was asked for in 8 spins: ' + JSON.stringify(await linesSaid(page, 0)));
      await press(page, 'Γύρισε τον τροχό', 60);
      report.readerSpin = await hear(page, mark, /^Ο τροχός σταμάτησε/, 120);
      if (!/Διάλεξε σύμφωνο/.test(report.readerSpin)) continue;
      await page.waitForTimeout(800);  // the keyboard slides in, its keys with it
      await noAxeViolations(page, 'the round');
      const offered = await page.$$eval('#controls button', (list) => list.map((b) => b.textContent));
      const letter = consonants.find((c) => offered.includes(c) && !called.has(c));
      if (!letter) fail('no consonant key among ' + offered.join(' '));
      called.add(letter);
      await press(page, letter, 10);
      report.readerLetter = await hear(page, mark, new RegExp('^Το ' + letter + ' (υπάρχει|δεν υπάρχει)'), 60);
      break;
    }

    // The exit question: its text is said, its answers are the only buttons.
    await press(page, 'Έξοδος', 60);
    report.readerDialog = await hear(page, mark, /;/, 10);
    // The answers are published as the panel opens: both are waited for.
    await pageButton(page, 'Όχι').waitFor({state: 'attached', timeout: 5000});
    await pageButton(page, 'Ναι').waitFor({state: 'attached', timeout: 5000});
    const inDialog = await page.$$eval('#controls button', (list) => list.map((b) => b.textContent));
    if (inDialog.join('|') !== 'Ναι|Όχι') fail('the dialog offers ' + inDialog.join(', '));
    await noAxeViolations(page, 'a dialog');
    await press(page, 'Όχι');

    // Solves: what the player knows of the phrase, typed on the page's letter keys.
    await press(page, 'Λύσε τον γρίφο', 60);
    await hear(page, mark, /^Γράψε τη λύση/, 10);
    const state = (await inspect(page, {cmd: 'state', asset: 'SinglePlayerData'})).state;
    const used = new Set((state.UsedCharacters || []).map(keyLetter));
    const hidden = Array.from(state.Puzzle).map(keyLetter).filter((c) => /\p{L}/u.test(c) && !used.has(c));
    for (const letter of hidden) {
      await press(page, letter, 10);
      await page.waitForTimeout(700);  // the tile turns before the next letter
    }
    report.readerSolved = await hear(page, mark, /^Συγχαρητήρια/, 30);
    await press(page, 'Εντάξει', 10);
    await hear(page, mark, /^Ενισχύσεις/, 60);
    if (errors.length) fail('page errors: ' + errors.join('; '));
  } finally {
    await browser.close();
  }
}

// Build B: the built page with one file changed, stamped the way the build stamps it.
function otherBuild(root) {
  const web = path.join(root, 'web'), app = path.join(root, 'app');
  fs.cpSync(__dirname, web, {recursive: true});
  fs.cpSync(pageDir, app, {recursive: true});
  fs.appendFileSync(path.join(web, 'vortana.css'), '\n/* build B */\n');
  execFileSync('cmake', ['-DWEB=' + web, '-DAPP=' + app, '-P', path.join(__dirname, 'stamp.cmake')]);
  return app;
}

const buildOf = (page) => page.evaluate(() => document.documentElement.dataset.build);
const offlineCopies = (page) => page.evaluate(async () => {
  const names = (await caches.keys()).filter((n) => n.startsWith('vortana-'));
  const files = {};
  for (const name of names) files[name] = (await (await caches.open(name)).keys()).length;
  return files;
});

// An offline copy of build A, then build B served on the same address: a reload
// runs B, B's copy installs whole, A's is deleted, the saves are kept, and offline
// the page runs B.
async function newBuildReplacesOldCopy(report) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'vortana-builds-'));
  const profile = path.join(root, 'chromium');
  let a, b, context;
  try {
    const bDir = otherBuild(root);
    a = await serve();
    const port = new URL(a.url).port;
    context = await launch(profile);
    let {page} = await open(context, a.url);
    const buildA = await buildOf(page);
    await tapObject(page, await context.newCDPSession(page), 'AgreeButton');
    const answer = await waitFor('the stored answer', () => consentAnswer(page), 5);
    await waitFor('the save in IndexedDB', () => page.evaluate(() => !Module.vortanaSaving()), 5);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const copyA = await waitFor('the offline copy of build A', async () => {
      const copies = await offlineCopies(page);
      return copies['vortana-' + buildA] >= 8 && copies;
    }, 20);

    a.server.kill();
    await new Promise((r) => a.server.once('exit', r));
    b = await serve(bDir, port);
    await page.reload();
    await started(page);
    const buildB = await buildOf(page);
    if (buildB === buildA) fail('the reload ran the old build ' + buildA);
    const copyB = await waitFor('the offline copy of build B alone', async () => {
      const copies = await offlineCopies(page);
      return Object.keys(copies).length === 1 && copies['vortana-' + buildB] === copyA['vortana-' + buildA] && copies;
    }, 20);
    if ((await consentAnswer(page)) !== answer) fail('the saves were lost with the new build');

    b.server.kill();
    await page.reload();
    await started(page);
    if ((await buildOf(page)) !== buildB) fail('offline ran ' + (await buildOf(page)) + ', not ' + buildB);
    if ((await consentAnswer(page)) !== answer) fail('the saves were lost offline');
    report.newBuild = {from: buildA, to: buildB, files: copyB['vortana-' + buildB]};
  } finally {
    if (context) await context.close().catch(() => {});
    for (const s of [a, b]) if (s) s.server.kill();
    fs.rmSync(root, {recursive: true, force: true});
  }
}

async function main() {
  if (shotDir) fs.mkdirSync(shotDir, {recursive: true});
  const {server, url} = await serve();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vortana-chromium-'));
  let context;
  const report = {};
  try {
    context = await launch(profile);
    let run = await open(context, url);
    report.startupMs = Math.round(run.startMs);
    await run.page.waitForTimeout(300);  // the server's last lines
    report.firstVisitBytes = served.bytes;
    let {page} = run;
    const cdp = await context.newCDPSession(page);

    // The start-up screen, then the consent panel of a newcomer.
    await shot(page, 'web-startup.png');
    const first = await inspect(page, {cmd: 'tree'});
    if (!['StartUpLoadingScene', 'MainScene'].includes(first.scene)) fail('started on ' + first.scene);
    if (!first.objects.some((o) => o.visible)) fail('the start-up screen draws nothing');
    await waitFor('the consent panel', () => findObject(page, 'AgreeButton'));
    const agreeText = await findObject(page, 'Canvas/PrivacyPolicyPanel/Panel/ButtonBar/AgreeButton/Text');
    if (!agreeText || agreeText.text !== 'Συμφωνώ' || !agreeText.visible) fail('no "Συμφωνώ" on the panel');
    await page.waitForTimeout(600);  // the panel's entrance
    await shot(page, 'web-consent.png');
    if ((await consentAnswer(page)) !== undefined) fail('a newcomer already has a consent answer');

    const audio = () => page.evaluate(() =>
      (Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state) || 'none');
    report.soundBeforeTouch = await audio();
    await tapObject(page, cdp, 'AgreeButton');
    await waitFor('the sound after the first touch', async () => (await audio()) === 'running', 5);
    const answer = await waitFor('the stored answer', () => consentAnswer(page), 5);
    await waitFor('the save in IndexedDB', () => page.evaluate(() => !Module.vortanaSaving()), 5);

    // A second tab does not start the game while the first one owns the saves.
    const second = await context.newPage();
    await second.goto(url);
    await waitFor('the notice of the second tab', async () =>
      /άλλη καρτέλα/.test(await noticeText(second)), 10);
    if (await second.evaluate(() => typeof Module.ccall === 'function')) fail('the second tab started the game');
    await shot(second, 'web-second-tab.png');
    await second.close();

    // The offline copy is made once the game runs.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForTimeout(300);
    report.firstVisitWithOfflineCopyBytes = served.bytes;
    if (served.bytes > 1400 * 1000) fail('a first visit downloads ' + served.bytes + ' bytes');

    // A reload keeps the answer: no consent panel, the same value, no new history entry.
    const entries = await page.evaluate(() => history.length);
    run = await open(context, url);
    page = run.page;
    if ((await consentAnswer(page)) !== answer) fail('the answer was lost on reload');
    await page.reload();
    await started(page);
    if ((await page.evaluate(() => history.length)) !== entries) fail('a reload added a history entry');
    await page.waitForTimeout(1500);
    if (await findObject(page, 'AgreeButton')) fail('the consent panel came back after a reload');

    // So does a browser restart on the same profile.
    await context.close();
    context = await launch(profile);
    const bytesBefore = served.bytes;
    run = await open(context, url);
    page = run.page;
    await page.waitForTimeout(300);
    report.secondVisitBytes = served.bytes - bytesBefore;
    if (report.secondVisitBytes > 50 * 1024) fail('a second visit downloads ' + report.secondVisitBytes + ' bytes');
    if ((await consentAnswer(page)) !== answer) fail('the answer was lost on a browser restart');
    const cdp2 = await context.newCDPSession(page);
    await page.waitForTimeout(1000);
    await shot(page, 'web-menu.png');
    const button = await page.evaluate(() => {
      const b = document.getElementById('fullscreen').getBoundingClientRect();
      return {top: b.top, bottom: b.bottom};
    });
    const gameTop = (kViewport.height - kViewport.width / (kCanvas.width / kCanvas.height)) / 2;
    if (button.bottom > 0 && button.top < kViewport.height - gameTop) fail('the fullscreen button covers the game');

    // The back key on the menu asks before the page is left; "Όχι" stays.
    await page.goBack();
    await waitFor('the question before leaving', async () =>
      /αφήσεις το παιχνίδι/.test(await noticeText(page)), 5);
    await shot(page, 'web-leave-page.png');
    await page.tap('#notice-no');
    await waitFor('the question to go', async () => !(await noticeText(page)), 5);
    if (!page.url().startsWith(url)) fail('the page was left on "Όχι"');

    // A single-player game: the swipe spins the wheel.
    await tapObject(page, cdp2, 'PlaySingleButton');
    await waitFor('the single-player round', async () =>
      (await inspect(page, {cmd: 'tree'})).scene === 'SinglePlayer', 20);
    // The wheel rises into place; its swipe hint shows once it may be spun.
    await waitFor('the wheel to be ready', () => findObject(page, 'Canvas/MainWheel/SwipeIcon'), 30);
    await page.waitForTimeout(300);
    const wheel = await findObject(page, 'Canvas/MainWheel/Wheel');
    await shot(page, 'web-single.png');
    const state = async () =>
      JSON.stringify((await inspect(page, {cmd: 'state', asset: 'SinglePlayerData'})).state);
    const before = await state();
    report.round = await frameRate(page, 2);
    const c = wheel.position, r = wheel.size[0] / 2;
    // Slow enough that a slow frame rate still sees the finger move.
    await swipe(page, cdp2, [c[0] - r * 0.7, c[1] + r * 0.6], [c[0] + r * 0.7, c[1] + r * 0.6], 0.6);
    await waitFor('the swipe to spin the wheel (its hint goes)', async () =>
      !(await findObject(page, 'Canvas/MainWheel/SwipeIcon')), 10);
    const wheelArea = () => page.screenshot({clip: {x: 0, y: kViewport.height / 2,
                                                    width: kViewport.width,
                                                    height: kViewport.height / 2}});
    const a = await wheelArea();
    await page.waitForTimeout(150);
    if (a.equals(await wheelArea())) fail('the wheel did not turn on screen');
    await shot(page, 'web-spin.png');
    report.spin = await frameRate(page, 1);
    const reads = await page.evaluate(() => window.vortanaReadPixels);
    if (reads !== 0) fail(reads + ' pixel read-backs from the start-up to a spin');
    // The wheel comes to rest and the round moves on (however long the swipe's spin
    // lasts at this frame rate).
    // A bankrupt with nothing to lose leaves the state as it was: then the wheel is
    // offered again (its hint is back).
    await waitFor('the spin to end', async () => (await state()) !== before ||
      !!(await findObject(page, 'Canvas/MainWheel/SwipeIcon')), 120);
    await page.waitForTimeout(500);
    await shot(page, 'web-stopped.png');

    // The browser's back is the round's exit button: its question, then the menu.
    await page.goBack();
    await waitFor('the question on leaving', () => findObject(page, 'Canvas/Dialog/Panel/ButtonBar/ButtonA'), 5);
    await page.waitForTimeout(400);
    await shot(page, 'web-leave.png');
    await tapObject(page, cdp2, 'Canvas/Dialog/Panel/ButtonBar/ButtonA');
    await waitFor('the main menu', async () => (await inspect(page, {cmd: 'tree'})).scene === 'MainScene', 10);
    await waitFor('the save in IndexedDB', () => page.evaluate(() => !Module.vortanaSaving()), 5);
    const left = (await inspect(page, {cmd: 'state', asset: 'SinglePlayerData'})).state;
    if (!(await inspect(page, {cmd: 'files'})).files.includes('PlayerSM.txt')) fail('the game was not saved');

    // The second tab takes the saves over: the first one stops, the second finds its
    // saves and makes one of its own (the sound off), then the first takes them back.
    const other = await context.newPage();
    await other.goto(url);
    await waitFor('the notice of the second tab', async () => !!(await noticeText(other)), 10);
    await other.tap('#notice-yes');
    await started(other);
    await waitFor('the notice in the first tab', async () => /άλλη καρτέλα/.test(await noticeText(page)), 10);
    await shot(page, 'web-handed-over.png');
    if (!(await inspect(other, {cmd: 'files'})).files.includes('PlayerSM.txt')) fail('the second tab lost the game');
    if ((await consentAnswer(other)) !== answer) fail('the second tab lost the consent answer');
    const otherCdp = await context.newCDPSession(other);
    await tapObject(other, otherCdp, 'OptionsButton');
    await waitFor('the settings', () => findObject(other, 'SoundToggle'), 10);
    await page.waitForTimeout(300);
    const prefsBefore = JSON.stringify((await inspect(other, {cmd: 'prefs'})).prefs);
    await tapObject(other, otherCdp, 'SoundToggle');
    await waitFor('the sound setting saved', async () =>
      JSON.stringify((await inspect(other, {cmd: 'prefs'})).prefs) !== prefsBefore, 5);
    await waitFor('the save in IndexedDB', () => other.evaluate(() => !Module.vortanaSaving()), 5);
    const prefsSecond = JSON.stringify((await inspect(other, {cmd: 'prefs'})).prefs);
    await page.tap('#notice-yes');
    await started(page);
    await waitFor('the notice in the second tab', async () => /άλλη καρτέλα/.test(await noticeText(other)), 10);
    if (JSON.stringify((await inspect(page, {cmd: 'prefs'})).prefs) !== prefsSecond)
      fail('the setting of the second tab was lost');
    if (!(await inspect(page, {cmd: 'files'})).files.includes('PlayerSM.txt')) fail('the game was lost in the hand-over');
    await other.close();

    // A reload, then "Συνέχεια" goes on with the same round, spins and score.
    run = await open(context, url);
    page = run.page;
    const cdp3 = await context.newCDPSession(page);
    await tapObject(page, cdp3, 'PlaySingleButton');
    const choice = await waitFor('the continue question', async () => {
      const tree = await inspect(page, {cmd: 'tree'});
      return tree.objects.find((o) => o.path.endsWith('/Text') && o.text === 'Συνέχεια');
    }, 5);
    await page.waitForTimeout(300);
    await tapObject(page, cdp3, choice.path.replace(/\/Text$/, ''));
    await waitFor('the continued round', async () =>
      (await inspect(page, {cmd: 'tree'})).scene === 'SinglePlayer', 20);
    const continued = (await inspect(page, {cmd: 'state', asset: 'SinglePlayerData'})).state;
    for (const field of ['Round', 'Spins', 'GameScore', 'RoundScore']) {
      if (continued[field] !== left[field])
        fail(`the continued game differs in ${field}: ${continued[field]} != ${left[field]}`);
    }

    // Hidden mid-round (a phone may then discard the tab) and opened again: the same
    // round goes on, its puzzle, letters and scores; the kept round is used once.
    await waitFor('the wheel of the continued round', () => findObject(page, 'Canvas/MainWheel/SwipeIcon'), 30);
    const kept = (await inspect(page, {cmd: 'state', asset: 'SinglePlayerData'})).state;
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', {value: true, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await waitFor('the round kept in IndexedDB', async () =>
      (await inspect(page, {cmd: 'files'})).files.includes('RoundSnapshot.txt') &&
      page.evaluate(() => !Module.vortanaSaving()), 5);
    run = await open(context, url);
    page = run.page;
    const cdp5 = await context.newCDPSession(page);
    await tapObject(page, cdp5, 'PlaySingleButton');
    const again = await waitFor('the continue question', async () => {
      const tree = await inspect(page, {cmd: 'tree'});
      return tree.objects.find((o) => o.path.endsWith('/Text') && o.text === 'Συνέχεια');
    }, 5);
    await page.waitForTimeout(300);
    await tapObject(page, cdp5, again.path.replace(/\/Text$/, ''));
    await waitFor('the resumed round', () => findObject(page, 'Canvas/MainWheel/SwipeIcon'), 30);
    const resumed = (await inspect(page, {cmd: 'state', asset: 'SinglePlayerData'})).state;
    for (const field of ['Category', 'Puzzle', 'UsedCharacters', 'RoundScore', 'Spins', 'GameScore']) {
      if (JSON.stringify(resumed[field]) !== JSON.stringify(kept[field]))
        fail(`the resumed round differs in ${field}: ${JSON.stringify(resumed[field])} != ${JSON.stringify(kept[field])}`);
    }
    if ((await inspect(page, {cmd: 'files'})).files.includes('RoundSnapshot.txt')) fail('the kept round was not used up');

    // Fullscreen on request: the page's button, a tap.
    await page.tap('#fullscreen');
    await waitFor('fullscreen', () => page.evaluate(() => !!document.fullscreenElement), 5);
    await page.evaluate(() => document.exitFullscreen());

    // A phone held sideways: the notice to turn it over the dimmed game.
    await page.setViewportSize({width: kViewport.height, height: kViewport.width});
    await waitFor('the notice to turn the phone', () => page.evaluate(() =>
      getComputedStyle(document.getElementById('rotate')).display !== 'none'), 5);
    await shot(page, 'web-landscape.png');

    // The narrowest phone: a tap just below the round's ✕, off its face but in its
    // hit area, asks the question on leaving; "Όχι" stays in the round.
    const kNarrow = {width: 360, height: 640};
    await page.setViewportSize(kNarrow);
    await page.waitForTimeout(300);
    const exit = await findObject(page, 'Canvas/Hud/ExitButton');
    await tapObject(page, cdp5, exit.path, kNarrow, [0, -exit.size[1] / 2 - 4]);
    await waitFor('the question after a tap beside the ✕',
                  () => findObject(page, 'Canvas/Dialog/Panel/ButtonBar/ButtonC'), 5);
    await page.waitForTimeout(400);
    await tapObject(page, cdp5, 'Canvas/Dialog/Panel/ButtonBar/ButtonC', kNarrow);
    await waitFor('the question to go', async () =>
      !(await findObject(page, 'Canvas/Dialog/Panel/ButtonBar/ButtonC')), 5);
    await page.setViewportSize(kViewport);

    const errors = run.errors.filter((e) => !/favicon/.test(e));
    if (errors.length) fail('page errors: ' + errors.join('; '));

    await readerRound(url, report);

    // Without the Web Locks API the heartbeat in localStorage decides, the same way.
    const plain = await chromium.launch({executablePath: process.env.VORTANA_CHROMIUM || '/usr/bin/chromium',
                                         headless: true, args: chromiumArgs()});
    try {
      const tabs = await plain.newContext({viewport: kViewport, isMobile: true, hasTouch: true});
      await tabs.addInitScript(() => { delete Navigator.prototype.locks; });
      const one = await tabs.newPage();
      await one.goto(url);
      await started(one);
      const two = await tabs.newPage();
      await two.goto(url);
      await waitFor('the notice without Web Locks', async () => /άλλη καρτέλα/.test(await noticeText(two)), 10);
      if (await two.evaluate(() => typeof Module.ccall === 'function')) fail('two tabs run without Web Locks');
      await two.tap('#notice-yes');
      await started(two);
      await waitFor('the hand-over without Web Locks', async () => /άλλη καρτέλα/.test(await noticeText(one)), 10);
    } finally {
      await plain.close();
    }

    // Offline: the server is gone, a reload still plays a round.
    server.kill();
    await page.reload();
    await started(page);
    const cdp4 = await context.newCDPSession(page);
    await tapObject(page, cdp4, 'PlaySingleButton');
    const resume = await waitFor('the continue question', async () => {
      const tree = await inspect(page, {cmd: 'tree'});
      return tree.objects.find((o) => o.path.endsWith('/Text') && o.text === 'Συνέχεια');
    }, 5);
    await page.waitForTimeout(300);
    await tapObject(page, cdp4, resume.path.replace(/\/Text$/, ''));
    await waitFor('the wheel to be ready offline', () => findObject(page, 'Canvas/MainWheel/SwipeIcon'), 30);
    await page.waitForTimeout(300);
    const offlineBefore = await state();
    await swipe(page, cdp4, [c[0] - r * 0.7, c[1] + r * 0.6], [c[0] + r * 0.7, c[1] + r * 0.6], 0.6);
    await waitFor('the offline swipe to spin the wheel', async () =>
      !(await findObject(page, 'Canvas/MainWheel/SwipeIcon')), 10);
    await waitFor('the offline spin to end', async () => (await state()) !== offlineBefore ||
      !!(await findObject(page, 'Canvas/MainWheel/SwipeIcon')), 120);
    await shot(page, 'web-offline.png');
    await newBuildReplacesOldCopy(report);
    console.log('web smoke test passed: ' + JSON.stringify(report));
  } finally {
    if (context) await context.close().catch(() => {});
    server.kill();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

if (require.main === module) {
  main().catch((e) => {
    console.error('web smoke test FAILED: ' + e.message);
    process.exit(1);
  });
}
module.exports = {serve, readerRound};
