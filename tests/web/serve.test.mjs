// The web build's file server as a program of its own, on 127.0.0.1: what it answers, what it
// refuses, and that it stays up when a rebuild pulls a file away mid-request.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readlinkSync, rmSync, symlinkSync, utimesSync, writeFileSync } from 'node:fs';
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

  test('the copy the build made is sent in the best encoding the browser takes', async () => {
    setUp();
    const cases = [
      { accept: 'gzip, deflate, br', encoding: 'br' },
      { accept: 'gzip', encoding: 'gzip' },
      { accept: 'identity', encoding: null },
    ];
    for (const c of cases) {
      const res = await get('/packed.js', { 'Accept-Encoding': c.accept });
      assert.equal(await res.text(), body, c.accept);
      assert.equal(res.headers.get('content-encoding'), c.encoding, c.accept);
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
