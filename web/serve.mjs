// Serves a folder on 127.0.0.1 (the built page): node web/serve.mjs DIR [PORT].
// Files are sent gzip-compressed when the browser accepts it, as a web host would,
// with validators (ETag, Last-Modified). A request carrying the served build's stamp
// (?v=..., the page's data-build) names bytes that never change: it may be cached for
// a year. Everything else is revalidated on every use. With VORTANA_SERVE_LOG=1 each answer is printed as one
// JSON line {path, status, bytes} after the first line (the address).
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {createHash} from 'node:crypto';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';

const root = resolve(process.argv[2] ?? '.');
const port = Number(process.argv[3] ?? 8080);
const log = process.env.VORTANA_SERVE_LOG === '1';
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};
const kMaxPath = 512;
// path -> {mtimeMs, size, etag, gzip}: a file is read and hashed once per change.
const files = new Map();

async function load(path) {
  const info = await stat(path);
  if (!info.isFile()) throw Object.assign(new Error(), {code: 'EISDIR'});
  const known = files.get(path);
  if (known && known.mtimeMs === info.mtimeMs && known.size === info.size) return known;
  const body = await readFile(path);
  const entry = {
    mtimeMs: info.mtimeMs, size: info.size, body,
    modified: new Date(Math.floor(info.mtimeMs / 1000) * 1000),
    etag: '"' + createHash('sha256').update(body).digest('base64url').slice(0, 22) + '"',
    gzip: body.length > 1024 ? gzipSync(body, {level: 9}) : null,
  };
  files.set(path, entry);
  return entry;
}

// The stamp of the build served (empty when the page has none).
async function build() {
  try {
    const page = await load(join(root, 'index.html'));
    return /data-build="([0-9a-f]+)"/.exec(page.body.toString('utf8'))?.[1] ?? '';
  } catch {
    return '';
  }
}

function fresh(req, file) {
  const match = req.headers['if-none-match'];
  if (match) return match.split(',').some((t) => t.trim().replace(/^W\//, '') === file.etag);
  const since = Date.parse(req.headers['if-modified-since'] ?? '');
  return !Number.isNaN(since) && file.modified.getTime() <= since;
}

const server = createServer(async (req, res) => {
  let status = 200, bytes = 0, rel = '';
  try {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      status = 405;
      res.writeHead(status, {Allow: 'GET, HEAD'});
      res.end();
      return;
    }
    if ((req.url ?? '').length > kMaxPath) throw Object.assign(new Error(), {code: 'ENOENT'});
    const url = new URL(req.url, 'http://localhost');
    rel = normalize(decodeURIComponent(url.pathname)).replace(/^([/\\])+/, '');
    if (rel === '' || rel.endsWith(sep)) rel += 'index.html';
    const path = join(root, rel);
    if (path !== root && !path.startsWith(root + sep)) throw Object.assign(new Error(), {code: 'ENOENT'});
    const file = await load(path);
    const version = url.searchParams.get('v');
    const lasting = version !== null && version === (await build());
    const headers = {
      'Content-Type': types[extname(path)] ?? 'application/octet-stream',
      'Cache-Control': lasting ? 'public, max-age=31536000, immutable' : 'no-cache',
      'ETag': file.etag,
      'Last-Modified': file.modified.toUTCString(),
      'Vary': 'Accept-Encoding',
    };
    if (fresh(req, file)) {
      status = 304;
      res.writeHead(status, headers);
      res.end();
      return;
    }
    let out = file.body;
    if (file.gzip && /\bgzip\b/.test(req.headers['accept-encoding'] ?? '')) {
      out = file.gzip;
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = out.length;
    res.writeHead(status, headers);
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    bytes = out.length;
    res.end(out);
  } catch (err) {
    status = err.code === 'ENOENT' || err.code === 'EISDIR' || err instanceof URIError ? 404 : 500;
    res.writeHead(status);
    res.end();
  } finally {
    if (log) console.log(JSON.stringify({path: rel, status, bytes}));
  }
});
server.listen(port, '127.0.0.1', () => {
  if (process.env.VORTANA_SERVE_QUIET !== '1') console.log(`http://127.0.0.1:${server.address().port}/`);
});
