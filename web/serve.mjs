// A small static file server for the web build, bound to 127.0.0.1 only. It sends the brotli or
// gzip copy the build made beside a file (FILE.br, FILE.gz, when not older than the file),
// otherwise gzips the file itself (off the request loop, so other requests go on meanwhile),
// in the coding the browser ranks highest (q=0 refuses one; the plain file when it takes no
// other). Each of the plain, brotli and gzip forms has its own entity tag, so a reload asks
// "still the same?" and gets a bodiless 304 when it is. A file and a copy the build made are
// streamed from disk as fast as the browser takes them, so a reader that stops reading holds
// a few pieces of it, not the whole; a gzip made here is kept once and shared by every reader.
// Serving a deployable folder (scripts/web --dist) it sends the .br or .gz made beside a file,
// lets the browser keep hashed files for good and has it ask again for the page and the worker.
import { createServer } from 'node:http';
import { existsSync } from 'node:fs';
import { constants, open, realpath } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pipeline } from 'node:stream/promises';
import { gzip } from 'node:zlib';
import { promisify } from 'node:util';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.cat': 'application/octet-stream',  // a language's messages
  '.ttf': 'font/ttf',
};

// "stripemix.0123456789ab.wasm": the name changes with the bytes, so it may be kept for good.
const HASHED = /\.[0-9a-f]{12}\.[a-z]+$/;
const cacheControl = (file) => (HASHED.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache');

// Compressed bodies, made again only when a file changes (a rebuild while serving). The work
// runs on zlib's own threads; requests for a file being compressed share the one result.
const compressed = new Map();
const gzipOffLoop = promisify(gzip);

function gzipped(file, handle, { mtimeMs, size }) {
  const known = compressed.get(file);
  if (known && known.mtimeMs === mtimeMs && known.size === size) return known.body;
  const made = handle.readFile().then((body) => gzipOffLoop(body, { level: 9 }));
  compressed.set(file, { mtimeMs, size, body: made });
  made.catch(() => {
    if (compressed.get(file)?.body === made) compressed.delete(file);
  });
  return made;
}

// The codings the server can send, best first when the browser ranks them alike.
const CODINGS = ['br', 'gzip', 'identity'];

// How much the Accept-Encoding header `text` wants each of CODINGS (0 = refused), by its
// q-values: a coding named has its own, the others that of "*"; with no "*" the rest are
// refused, except identity, which is then taken last (the least a q-value can be). No header
// at all: the plain file.
function codingWeights(text) {
  const weights = { br: 0, gzip: 0, identity: text === undefined ? 1 : 0.001 };
  if (text === undefined) return weights;
  const named = new Map();
  for (const part of text.split(',')) {
    const [coding, ...params] = part.trim().toLowerCase().split(';').map((t) => t.trim());
    if (!coding) continue;
    let q = 1;
    for (const param of params) {
      const found = /^q=([0-9.]+)$/.exec(param);
      if (found) q = Math.min(1, Math.max(0, Number(found[1]) || 0));
    }
    named.set(coding === 'x-gzip' ? 'gzip' : coding, q);
  }
  const any = named.get('*');
  for (const coding of CODINGS) {
    if (named.has(coding)) weights[coding] = named.get(coding);
    else if (any !== undefined) weights[coding] = any;
  }
  return weights;
}

// The codings to try for `accepted`, best first; identity always ends the list, because the
// plain file is sent when the browser takes nothing else.
function codingsToTry(accepted) {
  const weights = codingWeights(accepted);
  const ranked = CODINGS.filter((c) => c !== 'identity' && weights[c] > 0 && weights[c] >= weights.identity)
    .sort((a, b) => weights[b] - weights[a]);
  return [...ranked, 'identity'];
}

const base36 = (n) => Math.floor(n).toString(36);

// The entity tag of one form of a file: the plain file's size and time, the coding, and for a
// copy the build made, that copy's size and time too.
function entityTag(facts, coding, copy) {
  const plain = `${base36(facts.size)}-${base36(facts.mtimeMs)}`;
  if (coding === 'identity') return `"${plain}"`;
  return copy ? `"${plain}-${coding}-${base36(copy.size)}-${base36(copy.mtimeMs)}"` : `"${plain}-${coding}"`;
}

// Whether If-None-Match `header` names `tag` (compared weakly, as the header wants).
function matches(header, tag) {
  if (!header) return false;
  const bare = (t) => t.trim().replace(/^W\//, '');
  return header.split(',').some((t) => t.trim() === '*' || bare(t) === tag);
}

// The real path of `file` when it (after every symbolic link) is still inside the real served
// folder and still names a kind of file we send; null otherwise.
async function insideReal(base, file) {
  const [realBase, real] = await Promise.all([realpath(base), realpath(file)]);
  if (!real.startsWith(realBase + sep) || !(extname(real) in TYPES)) return null;
  return real;
}

// The compressed copy the build made beside `real` (a plain file, not a link, no older than
// the file it copies) as { handle, size, mtimeMs }, open for the caller to send and close;
// null when there is none.
async function companion(real, suffix, facts) {
  let handle;
  try {
    handle = await open(real + suffix, constants.O_RDONLY | constants.O_NOFOLLOW);
    const own = await handle.stat();
    if (own.isFile() && own.mtimeMs >= facts.mtimeMs) return { handle, size: own.size, mtimeMs: own.mtimeMs };
  } catch {
    // no copy, or none we may send
  }
  await handle?.close().catch(() => {});
  return null;
}

// The first `size` bytes of the open file `handle`, as fast as the browser takes them.
function streamed(handle, size, res) {
  if (size === 0) return new Promise((done) => res.end(done));
  return pipeline(handle.createReadStream({ start: 0, end: size - 1, autoClose: false }), res);
}

// Serves the files of `root` (the start page at "/") on 127.0.0.1:`port` (0 = any free port).
// Resolves to { server, url } once listening.
// The start page is index.html in a deployable folder, stripemix.html in a build folder.
export function startServer(root, { port = 0, index } = {}) {
  const base = resolve(root);
  const server = createServer(async (req, res) => {
    // No browser guesses a type other than the one named.
    res.setHeader('X-Content-Type-Options', 'nosniff');
    const sendError = (code, text) => {
      res.writeHead(code, { 'Content-Type': 'text/plain; charset=utf-8' });
      res.end(text + '\n');
    };
    if (req.method !== 'GET' && req.method !== 'HEAD') return sendError(405, 'method not allowed');
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    } catch {
      return sendError(400, 'bad request');
    }
    if (path === '/') path = '/' + (index ?? (existsSync(join(base, 'index.html')) ? 'index.html' : 'stripemix.html'));
    const file = normalize(join(base, path));
    // Only what a page of ours is made of, from inside the folder: no build files or the like.
    if (!file.startsWith(base + sep) || !(extname(file) in TYPES)) return sendError(404, 'not found');
    // The file is read, measured and sent from one open handle: a rebuild that removes or
    // replaces it meanwhile gives the old or the new file, or a 404, never a dead server.
    let handle;
    let copy = null;
    try {
      const real = await insideReal(base, file);
      if (!real) return sendError(404, 'not found');
      handle = await open(real, constants.O_RDONLY | constants.O_NOFOLLOW);
      const facts = await handle.stat();
      if (!facts.isFile()) return sendError(404, 'not found');
      const headers = { 'Content-Type': TYPES[extname(file)], 'Cache-Control': cacheControl(real),
                        Vary: 'Accept-Encoding' };
      // The best form the browser takes: a copy the build made, the file gzipped here when
      // there is no gzip copy, or the file as it is.
      let coding = 'identity';
      for (const wanted of codingsToTry(req.headers['accept-encoding'])) {
        if (wanted === 'identity') break;
        copy = await companion(real, wanted === 'br' ? '.br' : '.gz', facts);
        if (copy || wanted === 'gzip') {
          coding = wanted;
          break;
        }
      }
      headers.ETag = entityTag(facts, coding, copy);
      if (matches(req.headers['if-none-match'], headers.ETag)) {
        res.writeHead(304, headers);
        return res.end();
      }
      if (coding !== 'identity') headers['Content-Encoding'] = coding;
      const made = coding === 'gzip' && !copy ? await gzipped(real, handle, facts) : null;
      headers['Content-Length'] = made ? made.length : copy ? copy.size : facts.size;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') res.end();
      else if (made) res.end(made);
      else await streamed(copy ? copy.handle : handle, headers['Content-Length'], res);
    } catch {
      if (!res.headersSent) sendError(404, 'not found');
      else res.destroy();
    } finally {
      await copy?.handle.close().catch(() => {});
      await handle?.close().catch(() => {});
    }
  });
  return new Promise((resolvePromise, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const { port: bound } = server.address();
      resolvePromise({ server, url: `http://127.0.0.1:${bound}/` });
    });
  });
}

// node web/serve.mjs DIR [PORT]: without a port, 8080 when it is free, otherwise any free one.
if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  const [root, portText] = process.argv.slice(2);
  const port = Number(portText ?? 8080);
  if (!root || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: node web/serve.mjs DIR [PORT]');
    process.exit(2);
  }
  const serve = (p) => startServer(root, { port: p });
  const started = await serve(port).catch((e) =>
    e.code === 'EADDRINUSE' && portText === undefined ? serve(0) : Promise.reject(e));
  console.log(`Stripemix is served at ${started.url} (Ctrl+C stops)`);
}
