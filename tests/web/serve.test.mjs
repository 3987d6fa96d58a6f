// The web build's file server as a program of its own, on 127.0.0.1: what it answers, what it
// refuses, and that it stays up when a rebuild pulls a file away mid-request.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, readlinkSync, rmSync, symlinkSync, utimesSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { randomBytes } from 'node:crypto';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { unlink } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';

const SERVE = resolve(dirname(fileURLToPath(import.meta.url)), '../../web/serve.mjs');
const WAIT = 10000;  // ms; no request or start-up waits longer

// A served folder "site" beside an outside folder the server must never show.
const top = mkdtempSync(join(tmpdir(), 'stripemix-serve-'));
const site = join(top, 'site');
const outside = join(top, 'outside');
mkdirSync(site);
mkdirSync(outside);
writeFileSync(join(site, 'stripemix.html'), '<!doctype html><title>start</title>\n');
writeFileSync(join(site, 'game.js'), 'console.log("game");\n');
writeFileSync(join(site, 'CMakeCache.txt'), 'build settings\n');
writeFileSync(join(outside, 'secret.js'), 'secret\n');
symlinkSync(join(outside, 'secret.js'), join(site, 'escape.js'));
symlinkSync(outside, join(site, 'away'));
symlinkSync(join(site, 'game.js'), join(site, 'alias.js'));
symlinkSync(join(site, 'CMakeCache.txt'), join(site, 'cache.js'));

let child;
let url;

before(async () => {
  child = spawn(process.execPath, [SERVE, site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  url = await new Promise((done, fail) => {
    const timer = setTimeout(() => fail(new Error('the server did not start')), WAIT);
    let text = '';
    child.stdout.on('data', (chunk) => {
      text += chunk;
      const found = /served at (\S+)/.exec(text);
      if (found) {
        clearTimeout(timer);
        done(found[1]);
      }
    });
    child.once('exit', (code) => fail(new Error(`the server ended (${code}) before it listened`)));
  });
});

after(() => {
  child?.kill();
  rmSync(top, { recursive: true, force: true });
});

const get = (path, headers = {}) => fetch(new URL(path, url), { headers, signal: AbortSignal.timeout(WAIT) });

describe('answers', () => {
  test('every answer, found or not, forbids type guessing', async () => {
    for (const path of ['/', '/game.js', '/missing.js', '/CMakeCache.txt']) {
      const res = await get(path);
      await res.arrayBuffer();
      assert.equal(res.headers.get('x-content-type-options'), 'nosniff', path);
    }
  });

  test('symbolic links are followed only to files inside the folder that we send', async () => {
    const cases = [
      { path: '/alias.js', status: 200, body: 'console.log("game");\n' },
      { path: '/escape.js', status: 404 },
      { path: '/away/secret.js', status: 404 },
      { path: '/cache.js', status: 404 },
      { path: '/CMakeCache.txt', status: 404 },
    ];
    for (const c of cases) {
      const res = await get(c.path);
      const body = await res.text();
      assert.equal(res.status, c.status, c.path);
      if (c.body) assert.equal(body, c.body, c.path);
      else assert.doesNotMatch(body, /secret|build settings/, c.path);
    }
  });
});

describe('compressed copies and revalidation', () => {
  const body = 'console.log("stripes");\n'.repeat(200);
  const setUp = () => {
    writeFileSync(join(site, 'packed.js'), body);
    writeFileSync(join(site, 'packed.js.br'), brotliCompressSync(body));
    writeFileSync(join(site, 'packed.js.gz'), gzipSync(body));
    writeFileSync(join(site, 'stale.js.gz'), gzipSync('old build\n'));
    // The copy is older than the file it copies: a rebuild has not made it again yet.
    utimesSync(join(site, 'stale.js.gz'), new Date(2000, 0, 1), new Date(2000, 0, 1));
    writeFileSync(join(site, 'stale.js'), 'new build\n');
  };

  test('the form sent is the one the browser ranks highest; q=0 refuses; nothing taken, the plain file', async () => {
    setUp();
    // packed.js has both copies; game.js has none, so only gzip can be made for it here.
    const cases = [
      { accept: 'gzip, deflate, br', packed: 'br', bare: 'gzip' },
      { accept: 'gzip', packed: 'gzip', bare: 'gzip' },
      { accept: 'identity', packed: null, bare: null },
      { accept: '', packed: null, bare: null },
      { accept: 'br;q=0, gzip;q=0', packed: null, bare: null },
      { accept: 'br;q=0, gzip', packed: 'gzip', bare: 'gzip' },
      { accept: 'gzip;q=0.8, br;q=0.5', packed: 'gzip', bare: 'gzip' },
      { accept: 'br, gzip;q=0', packed: 'br', bare: null },
      { accept: 'br;q=0.2, gzip;q=0.1, identity;q=0.5', packed: null, bare: null },
      { accept: 'identity;q=0, br;q=0, gzip;q=0', packed: null, bare: null },
      { accept: '*', packed: 'br', bare: 'gzip' },
      { accept: 'br;q=0, *', packed: 'gzip', bare: 'gzip' },
      { accept: '*;q=0', packed: null, bare: null },
      { accept: 'GZIP; Q=0.9, Br; q=0', packed: 'gzip', bare: 'gzip' },
    ];
    for (const c of cases) {
      for (const [path, wanted, text] of [['/packed.js', c.packed, body], ['/game.js', c.bare, 'console.log("game");\n']]) {
        const res = await get(path, { 'Accept-Encoding': c.accept });
        assert.equal(await res.text(), text, `${path} for "${c.accept}"`);
        assert.equal(res.headers.get('content-encoding'), wanted, `${path} for "${c.accept}"`);
        assert.equal(res.headers.get('vary'), 'Accept-Encoding');
      }
    }
  });

  test('each form has its own entity tag, and a reload gets 304 only for the form it holds', async () => {
    setUp();
    const tags = {};
    for (const [accept, form] of [['br', 'br'], ['gzip', 'gzip'], ['identity', 'plain']]) {
      for (const path of ['/packed.js', '/game.js']) {
        const res = await get(path, { 'Accept-Encoding': accept });
        await res.arrayBuffer();
        assert.match(res.headers.get('etag'), /^"[^"]+"$/, 'a strong tag');
        tags[`${path} ${form}`] = res.headers.get('etag');
      }
    }
    // game.js has no brotli form: "br" got its plain file, with the plain file's tag.
    assert.equal(tags['/game.js br'], tags['/game.js plain']);
    delete tags['/game.js br'];
    assert.equal(new Set(Object.values(tags)).size, 5, JSON.stringify(tags));

    for (const [accept, held, status] of [
      ['br', tags['/packed.js br'], 304],
      ['gzip', tags['/packed.js gzip'], 304],
      ['identity', tags['/packed.js plain'], 304],
      ['gzip', tags['/packed.js br'], 200],
      ['br', tags['/packed.js gzip'], 200],
      ['identity', tags['/packed.js br'], 200],
      ['br', `W/${tags['/packed.js br']}`, 304],
      ['gzip', `"other", ${tags['/packed.js gzip']}`, 304],
    ]) {
      const res = await get('/packed.js', { 'Accept-Encoding': accept, 'If-None-Match': held });
      const got = await res.arrayBuffer();
      assert.equal(res.status, status, `${accept} holding ${held}`);
      assert.equal(res.headers.get('vary'), 'Accept-Encoding');
      const form = { br: 'br', gzip: 'gzip', identity: 'plain' }[accept];
      assert.equal(res.headers.get('etag'), tags[`/packed.js ${form}`], `${accept} holding ${held}`);
      if (status === 304) assert.equal(got.byteLength, 0);
    }
  });

  test('a copy older than its file is passed over', async () => {
    setUp();
    const res = await get('/stale.js', { 'Accept-Encoding': 'gzip' });
    assert.equal(await res.text(), 'new build\n');
  });

  test('a reload of an unchanged file gets 304 without a body, a changed file the new body', async () => {
    setUp();
    const first = await get('/packed.js');
    await first.arrayBuffer();
    const tag = first.headers.get('etag');
    assert.ok(tag);
    assert.match(first.headers.get('cache-control'), /no-cache/);
    const again = await get('/packed.js', { 'If-None-Match': tag });
    assert.equal(again.status, 304);
    assert.equal((await again.arrayBuffer()).byteLength, 0);
    writeFileSync(join(site, 'packed.js'), body + '// changed\n');
    const changed = await get('/packed.js', { 'If-None-Match': tag, 'Accept-Encoding': 'identity' });
    assert.equal(changed.status, 200);
    assert.match(await changed.text(), /changed/);
  });
});

// Whether the server process has `file` open now (Linux shows its descriptors in /proc).
function serverHasOpen(file) {
  const fds = join('/proc', String(child.pid), 'fd');
  try {
    return readdirSync(fds).some((fd) => {
      try {
        return readlinkSync(join(fds, fd)) === file;
      } catch {
        return false;
      }
    });
  } catch {
    return false;
  }
}

describe('a big file gzipped while serving', () => {
  test('other requests are answered while it is compressed', { timeout: 60000 }, async () => {
    // Text that compresses slowly, with no copies beside it: the server gzips it itself.
    const big = join(site, 'slow.js');
    writeFileSync(big, randomBytes(18 * 1024 * 1024).toString('base64'));
    try {
      const started = performance.now();
      let answeredAt = null;
      const answer = get('/slow.js', { 'Accept-Encoding': 'gzip' }).then((res) => {
        answeredAt = performance.now();
        return { res, took: answeredAt - started };
      });
      // Small requests one after another until the big one's answer begins: none asked before
      // then waits on it.
      const waits = [];
      while (answeredAt === null) {
        const asked = performance.now();
        const res = await get('/game.js', { 'Accept-Encoding': 'identity' });
        assert.equal(await res.text(), 'console.log("game");\n');
        waits.push({ asked, took: performance.now() - asked });
      }
      const { res, took } = await answer;
      const longest = Math.max(...waits.filter((w) => w.asked < answeredAt).map((w) => w.took));
      assert.equal(res.headers.get('content-encoding'), 'gzip');
      assert.ok((await res.arrayBuffer()).byteLength > 0);
      assert.ok(waits.length >= 3, `only ${waits.length} small answers while the big one took ${took} ms`);
      assert.ok(longest < took / 3, `a small request waited ${longest} ms of the big one's ${took} ms`);
    } finally {
      rmSync(big, { force: true });
    }
  });
});

describe('a rebuild while serving', () => {
  test('a file removed while it is being read gives an answer, and the server stays up', async () => {
    // Big enough that reading it takes many turns of the server's loop.
    const big = join(site, 'big.wasm');
    writeFileSync(big, Buffer.alloc(48 * 1024 * 1024, 'stripes '));
    const answer = get('/big.wasm', { 'Accept-Encoding': 'gzip' }).then(
      async (res) => ({ status: res.status, size: (await res.arrayBuffer()).byteLength }),
      (error) => ({ error }));
    // Remove it the moment the server has it open, before it has measured and sent it.
    let removedWhileOpen = false;
    const until = Date.now() + WAIT;
    while (Date.now() < until) {
      if (serverHasOpen(big)) {
        await unlink(big);
        removedWhileOpen = true;
        break;
      }
      await new Promise((r) => setImmediate(r));
    }
    assert.ok(removedWhileOpen, 'the server was never seen reading the file');
    const got = await answer;
    assert.equal(got.error, undefined, `the request failed: ${got.error}`);
    assert.ok([200, 404].includes(got.status), `status ${got.status}`);
    assert.equal(child.exitCode, null, 'the server ended');
    const res = await get('/');
    assert.equal(res.status, 200);
    assert.match(await res.text(), /<title>start<\/title>/);
  });
});

// The server's resident memory in bytes, as the kernel counts it.
function residentBytes(pid) {
  const status = readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(/VmRSS:\s+(\d+) kB/.exec(status)[1]) * 1024;
}

describe('readers that stop reading', () => {
  test('250 readers that never read hold the server to a bounded memory, and others are served', { timeout: 60000 }, async () => {
    // Bigger than what the kernel's socket buffers take in, for the plain file and for a copy
    // the build made; held whole for each reader, they would take some 750 MB.
    const big = join(site, 'slow.wasm');
    writeFileSync(big, randomBytes(3 * 1024 * 1024));
    writeFileSync(big + '.br', randomBytes(3 * 1024 * 1024));
    const readers = [];
    try {
      const { port } = new URL(url);
      const before = residentBytes(child.pid);
      for (let i = 0; i < 250; i++) {
        const coding = i % 2 ? 'br' : 'identity';
        readers.push(await new Promise((done, fail) => {
          const socket = connect(Number(port), '127.0.0.1', () => {
            socket.pause();  // reads nothing, ever
            socket.write(`GET /slow.wasm HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept-Encoding: ${coding}\r\n\r\n`);
            done(socket);
          });
          socket.once('error', fail);
        }));
      }
      // Long enough for each answer to have filled what the socket takes.
      await new Promise((r) => setTimeout(r, 2000));
      const res = await get('/game.js');
      assert.equal(res.status, 200);
      assert.equal(await res.text(), 'console.log("game");\n');
      const grown = residentBytes(child.pid) - before;
      assert.ok(grown < 100 * 1024 * 1024, `the server grew by ${Math.round(grown / 1048576)} MB`);
    } finally {
      for (const socket of readers) socket.destroy();
      rmSync(big, { force: true });
      rmSync(big + '.br', { force: true });
    }
  });
});
