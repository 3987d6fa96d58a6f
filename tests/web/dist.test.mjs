// The deployable folder (web/dist.mjs) made from a small stand-in build, and how the file server
// sends it: the exact files, hashed names wired into the page and the worker, compressed copies,
// cache lifetimes, and a folder of other files left alone.
import assert from 'node:assert/strict';
import { copyFileSync, cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { after, before, describe, test } from 'node:test';

import { ICONS, makeDist } from '../../web/dist.mjs';
import { startServer } from '../../web/serve.mjs';

const WEB = resolve(dirname(fileURLToPath(import.meta.url)), '../../web');
const top = mkdtempSync(join(tmpdir(), 'stripemix-dist-'));
const build = join(top, 'build');
const dist = join(top, 'dist');

// A build folder as the web build leaves it, with stand-in bytes; the js compresses well.
mkdirSync(join(build, 'icons'), { recursive: true });
// The page as the build writes it, with the version in place.
writeFileSync(join(build, 'stripemix.html'), readFileSync(join(WEB, 'index.html'), 'utf8').replaceAll('@STRIPEMIX_VERSION@', '9.8.7'));
writeFileSync(join(build, 'stripemix.js'), 'var game = "the game";\n'.repeat(400));
writeFileSync(join(build, 'stripemix.wasm'), Buffer.from([0, 97, 115, 109, 1, 0, 0, 0, ...Array(2000).fill(7)]));
ICONS.forEach((name, i) => writeFileSync(join(build, 'icons', name), Buffer.from([137, 80, 78, 71, i])));

let server;
before(async () => {
  makeDist(build, dist);
  server = await startServer(dist);
});
after(async () => {
  await new Promise((done) => server?.server.close(done));
  rmSync(top, { recursive: true, force: true });
});

const names = () => readdirSync(dist).sort();
const hashedName = (pattern) => names().find((n) => pattern.test(n));

describe('the deployable folder', () => {
  test('holds exactly the page, the hashed files, the manifest, the worker and their compressed copies', () => {
    const js = hashedName(/^stripemix\.[0-9a-f]{12}\.js$/);
    const wasm = hashedName(/^stripemix\.[0-9a-f]{12}\.wasm$/);
    assert.ok(js && wasm, names().join(' '));
    const plain = names().filter((n) => !/\.(gz|br)$/.test(n));
    assert.equal(plain.length, 12, plain.join(' '));
    assert.ok(['index.html', 'manifest.webmanifest', 'sw.js', 'LICENSES.txt'].every((n) => plain.includes(n)));
    // The game's licence and the fonts' travel with the page.
    const licences = readFileSync(join(dist, 'LICENSES.txt'), 'utf8');
    assert.match(licences, /^MIT License/);
    assert.match(licences, /License: bitstream-vera/);
    const icons = plain.filter((n) => /^(icon-(any-)?(192|512)|favicon-32|apple-touch-icon-180)\.[0-9a-f]{12}\.png$/.test(n));
    assert.equal(icons.length, 6, plain.join(' '));
    // The js shrinks, so it has both copies, each the same bytes once unpacked; the tiny icons not.
    const bytes = readFileSync(join(dist, js));
    assert.deepEqual(gunzipSync(readFileSync(join(dist, `${js}.gz`))), bytes);
    assert.deepEqual(brotliDecompressSync(readFileSync(join(dist, `${js}.br`))), bytes);
    assert.ok(!names().some((n) => /^icon-.*\.(gz|br)$/.test(n)));

    const page = readFileSync(join(dist, 'index.html'), 'utf8');
    assert.ok(page.includes(`src="${js}"`));
    assert.ok(page.includes(`"stripemix.wasm":"${wasm}"`));
    // The tab's icon and the home screen's by their hashed names.
    assert.match(page, /<link rel="icon" type="image\/png" sizes="32x32" href="favicon-32\.[0-9a-f]{12}\.png">/);
    assert.match(page, /<link rel="apple-touch-icon" sizes="180x180" href="apple-touch-icon-180\.[0-9a-f]{12}\.png">/);
    const worker = readFileSync(join(dist, 'sw.js'), 'utf8');
    const files = JSON.parse(/const FILES = (.*);/.exec(worker)[1]);
    assert.deepEqual(files.sort(), ['./', js, wasm, 'manifest.webmanifest', ...icons].sort());
    assert.doesNotMatch(worker, /@BUILD@|@FILES@/);
  });

  test('another build makes another worker cache name; the same bytes make the same', () => {
    const buildName = (dir) => /const BUILD = '([0-9a-f]+)'/.exec(readFileSync(join(dir, 'sw.js'), 'utf8'))[1];
    const again = join(top, 'again');
    makeDist(build, again);
    assert.equal(buildName(again), buildName(dist));
    makeDist(build, again, { buildTag: 'other' });
    assert.notEqual(buildName(again), buildName(dist));
  });

  test('the manifest and the page\'s about line carry the version the build wrote into the page', () => {
    const manifest = JSON.parse(readFileSync(join(dist, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.version, '9.8.7');
    assert.match(readFileSync(join(dist, 'index.html'), 'utf8'), /<span id="version">Stripemix 9\.8\.7<\/span>/);
    // A page that was copied, not built, has no version to give.
    const raw = join(top, 'raw');
    mkdirSync(join(raw, 'icons'), { recursive: true });
    for (const name of ['stripemix.js', 'stripemix.wasm', ...ICONS.map((n) => `icons/${n}`)]) copyFileSync(join(build, name), join(raw, name));
    copyFileSync(join(WEB, 'index.html'), join(raw, 'stripemix.html'));
    assert.throws(() => makeDist(raw, join(top, 'raw-dist')), /carries no version/);
  });

  test('the languages\' files go under hashed names the page knows, kept by the worker only once fetched', () => {
    const withLanguages = join(top, 'with-languages');
    const out = join(top, 'with-languages-dist');
    cpSync(build, withLanguages, { recursive: true });
    mkdirSync(join(withLanguages, 'lang'));
    writeFileSync(join(withLanguages, 'lang', 'ja.cat'), 'stripemix-catalogue 1\nja\u00000\u0000');
    writeFileSync(join(withLanguages, 'lang', 'ja.ttf'), Buffer.from([0, 1, 0, 0, 9, 9]));
    writeFileSync(join(withLanguages, 'lang', 'pt_BR.cat'), 'stripemix-catalogue 1\npt_BR\u00000\u0000');
    writeFileSync(join(withLanguages, 'lang', 'notes.txt'), 'not a language\n');
    makeDist(withLanguages, out);
    const files = readdirSync(out);
    const named = (pattern) => files.find((n) => pattern.test(n));
    const cat = named(/^lang-ja\.[0-9a-f]{12}\.cat$/), ttf = named(/^lang-ja\.[0-9a-f]{12}\.ttf$/);
    const pt = named(/^lang-pt_BR\.[0-9a-f]{12}\.cat$/);
    assert.ok(cat && ttf && pt, files.join(' '));
    assert.ok(!files.some((n) => /notes/.test(n)), 'only languages\' files go');
    const page = readFileSync(join(out, 'index.html'), 'utf8');
    for (const [file, hashed] of [['lang/ja.cat', cat], ['lang/ja.ttf', ttf], ['lang/pt_BR.cat', pt]])
      assert.ok(page.includes(`"${file}":"${hashed}"`), file);
    const worker = readFileSync(join(out, 'sw.js'), 'utf8');
    const installed = JSON.parse(/const FILES = (.*);/.exec(worker)[1]);
    const kept = JSON.parse(/const KEPT_WHEN_FETCHED = (.*);/.exec(worker)[1]);
    assert.deepEqual(kept.sort(), [cat, ttf, pt].sort());
    assert.ok(!installed.some((n) => n.startsWith('lang-')), 'the install fetches no language');
    assert.doesNotMatch(worker, /@KEPT_WHEN_FETCHED@/);
  });

  test('a folder holding other files is refused and keeps them', () => {
    const mine = join(top, 'mine');
    mkdirSync(mine);
    writeFileSync(join(mine, 'notes.txt'), 'keep me\n');
    assert.throws(() => makeDist(build, mine), /holds other files/);
    assert.equal(readFileSync(join(mine, 'notes.txt'), 'utf8'), 'keep me\n');
  });
});

describe('the server on the deployable folder', () => {
  const get = (path, encoding) => fetch(new URL(path, server.url), { headers: { 'Accept-Encoding': encoding } });

  test('the page and the worker are asked for again; hashed files are kept for good', async () => {
    const cases = [
      ['/', 'no-cache', /^text\/html/],
      ['/sw.js', 'no-cache', /^text\/javascript/],
      ['/manifest.webmanifest', 'no-cache', /^application\/manifest\+json/],
      [`/${hashedName(/\.wasm$/)}`, 'public, max-age=31536000, immutable', /^application\/wasm/],
    ];
    for (const [path, cache, type] of cases) {
      const res = await get(path, 'identity');
      assert.equal(res.status, 200, path);
      assert.equal(res.headers.get('cache-control'), cache, path);
      assert.match(res.headers.get('content-type'), type, path);
    }
    assert.match(await (await get('/', 'identity')).text(), /<title>Stripemix<\/title>/);
  });

  test('the compressed copy the browser takes is sent, the plain file otherwise', async () => {
    const js = hashedName(/^stripemix\.[0-9a-f]{12}\.js$/);
    const plain = readFileSync(join(dist, js), 'utf8');
    for (const [accepted, sent] of [['gzip, deflate, br', 'br'], ['gzip', 'gzip'], ['identity', null]]) {
      const res = await get(`/${js}`, accepted);
      assert.equal(res.headers.get('content-encoding'), sent, accepted);
      assert.equal(await res.text(), plain, accepted);
    }
    // The copies themselves are not files a page asks for.
    assert.equal((await get(`/${js}.br`, 'identity')).status, 404);
    assert.ok(existsSync(join(dist, `${js}.br`)));
  });
});
