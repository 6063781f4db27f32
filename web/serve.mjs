// Serves a folder on 127.0.0.1 (the built page): node web/serve.mjs DIR [PORT].
// Files are sent gzip-compressed when the browser accepts it, as a web host would.
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';

const root = resolve(process.argv[2] ?? '.');
const port = Number(process.argv[3] ?? 8080);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};
const compressed = new Map();  // path -> gzip bytes

const server = createServer(async (req, res) => {
  try {
    const url = new URL(req.url, 'http://localhost');
    let rel = normalize(decodeURIComponent(url.pathname)).replace(/^([/\\])+/, '');
    if (rel === '' || rel.endsWith(sep)) rel += 'index.html';
    const path = join(root, rel);
    if (path !== root && !path.startsWith(root + sep)) throw Object.assign(new Error(), {code: 'ENOENT'});
    const body = await readFile(path);
    const headers = {'Content-Type': types[extname(path)] ?? 'application/octet-stream',
                     'Cache-Control': 'no-cache'};
    let out = body;
    if (/\bgzip\b/.test(req.headers['accept-encoding'] ?? '') && body.length > 1024) {
      if (!compressed.has(path) || compressed.get(path).size !== body.length)
        compressed.set(path, {size: body.length, bytes: gzipSync(body, {level: 9})});
      out = compressed.get(path).bytes;
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = out.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : out);
  } catch (err) {
    res.writeHead(err.code === 'ENOENT' || err.code === 'EISDIR' ? 404 : 500);
    res.end();
  }
});
server.listen(port, '127.0.0.1', () => {
  if (process.env.VORTANA_SERVE_QUIET !== '1') console.log(`http://127.0.0.1:${server.address().port}/`);
});
