// The offline worker's install: it keeps a build only with a page that names that build's
// files, and it takes the page from the server itself, not from a cache on the way, so that a
// new build never goes offline with an old page that cannot start without its own files.
import assert from 'node:assert/strict';
import { copyFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { makeDist } from '../../web/dist.mjs';
import { startServer } from '../../web/serve.mjs';
import { BUILD, DIST, launch, waitForFirstFrame, waitForState } from './harness.mjs';

const PORTRAIT = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 1 };
const top = mkdtempSync(join(tmpdir(), 'stripemix-worker-'));

// The next build: the same game with other script bytes, so its hashed js has another name.
const nextBuild = join(top, 'next-build');
const nextDist = join(top, 'next-dist');
mkdirSync(nextBuild);
for (const name of ['stripemix.html', 'stripemix.wasm', 'icons', 'lang']) cpSync(join(BUILD, name), join(nextBuild, name), { recursive: true });
writeFileSync(join(nextBuild, 'stripemix.js'), readFileSync(join(BUILD, 'stripemix.js'), 'utf8') + '\n// the next build\n');
makeDist(nextBuild, nextDist, { buildTag: 'next' });

const scriptOf = (dist) => readdirSync(dist).find((n) => /^stripemix\.[0-9a-f]{12}\.js$/.test(n));
const cacheOf = (dist) => `stripemix-${/const BUILD = '([0-9a-f]+)'/.exec(readFileSync(join(dist, 'sw.js'), 'utf8'))[1]}`;
const FIRST = { script: scriptOf(DIST), cache: cacheOf(DIST) };
const NEXT = { script: scriptOf(nextDist), cache: cacheOf(nextDist) };

// Fills `site` with the folder `dist` (emptied first).
function serveBuild(site, dist) {
  rmSync(site, { recursive: true, force: true });
  cpSync(dist, site, { recursive: true });
}

// The page of `dist` in `site`, with its compressed copies (written after it, so they are not
// older than it).
function putPage(site, dist) {
  for (const name of ['index.html', 'index.html.gz', 'index.html.br']) copyFileSync(join(dist, name), join(site, name));
}

// Registers the worker again (a new install when none is in place) and waits for the worker to
// be activated or to give up: 'activated' or 'redundant'.
const installOutcome = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.register('sw.js');
  const worker = registration.installing || registration.waiting || registration.active;
  if (!worker) return 'none';
  const settled = () => worker.state === 'activated' || worker.state === 'redundant';
  if (settled()) return worker.state;
  await new Promise((done) => worker.addEventListener('statechange', () => settled() && done()));
  return worker.state;
});

const cacheNames = (page) => page.evaluate(() => caches.keys());
const cachedPage = (page, name) => page.evaluate(async (n) => {
  const answer = await (await caches.open(n)).match('./');
  return answer ? answer.text() : null;
}, name);

async function waitForCaches(page, wanted, timeout = 20000) {
  let names = [];
  for (const until = Date.now() + timeout; Date.now() < until; await page.waitForTimeout(100)) {
    names = await cacheNames(page);
    if (JSON.stringify(names) === JSON.stringify(wanted)) return;
  }
  throw new Error(`caches ${JSON.stringify(names)}, wanted ${JSON.stringify(wanted)}`);
}

let env;
before(async () => {
  assert.notEqual(FIRST.script, NEXT.script, 'the two builds have scripts of their own');
  env = await launch(DIST);
});
after(async () => {
  await env?.close();
  rmSync(top, { recursive: true, force: true });
});

describe('the offline worker installs only a whole build', () => {
  test('a host still serving the old page: the new worker keeps nothing until the page is the new one', { timeout: 90000 }, async () => {
    // The new build's files and worker are up, the page is not yet replaced.
    const site = join(top, 'half-updated');
    serveBuild(site, DIST);
    cpSync(nextDist, site, { recursive: true });
    putPage(site, DIST);
    const local = await startServer(site);
    const context = await env.browser.newContext(PORTRAIT);
    try {
      const page = await context.newPage();
      await page.goto(local.url);
      await waitForFirstFrame(page);
      assert.equal(await installOutcome(page), 'redundant', 'the install gave up');
      assert.deepEqual(await cacheNames(page), [], 'nothing kept');
      assert.equal(await page.evaluate(() => navigator.serviceWorker.controller), null);

      // The upload finishes: the next visit installs the new build with its own page.
      putPage(site, nextDist);
      await page.reload();
      await waitForFirstFrame(page);
      assert.equal(await installOutcome(page), 'activated');
      assert.deepEqual(await cacheNames(page), [NEXT.cache]);
      assert.ok((await cachedPage(page, NEXT.cache)).includes(NEXT.script), 'the kept page names the kept script');
    } finally {
      await context.close();
      await new Promise((done) => local.server.close(done));
    }
  });

  test('a host letting caches keep its page for an hour: the new build goes offline with its own page', { timeout: 120000 }, async () => {
    // A plain static host: every file with a lifetime of an hour, no revalidation.
    const site = join(top, 'hour');
    serveBuild(site, DIST);
    const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                    '.webmanifest': 'application/manifest+json', '.png': 'image/png' };
    const server = createServer((req, res) => {
      const path = new URL(req.url, 'http://127.0.0.1').pathname;
      const name = path === '/' ? 'index.html' : path.slice(1);
      try {
        if (name.includes('/') || !(extname(name) in TYPES)) throw new Error('not ours');
        const body = readFileSync(join(site, name));
        res.writeHead(200, { 'Content-Type': TYPES[extname(name)], 'Cache-Control': 'max-age=3600' });
        res.end(body);
      } catch {
        res.writeHead(404);
        res.end();
      }
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    const url = `http://127.0.0.1:${server.address().port}/`;
    const context = await env.browser.newContext(PORTRAIT);
    try {
      const page = await context.newPage();
      await page.goto(url);
      await waitForFirstFrame(page);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
      await waitForCaches(page, [FIRST.cache]);

      // The next build is put up; the browser still holds the first page, fresh for an hour.
      serveBuild(site, nextDist);
      await page.goto(`${url}?again`);
      await waitForFirstFrame(page);
      await waitForCaches(page, [NEXT.cache]);
      const kept = await cachedPage(page, NEXT.cache);
      assert.ok(kept.includes(NEXT.script) && !kept.includes(FIRST.script), 'the new build is kept with its own page');

      await context.setOffline(true);
      await page.goto(url);
      await waitForFirstFrame(page);
      assert.equal(await page.getAttribute('meta[name=stripemix-build]', 'content'), 'next');
      await waitForState(page, 'MENU');
    } finally {
      await context.close();
      await new Promise((done) => server.close(done));
    }
  });

  test('an update keeps the languages the page has shown: offline after it, the page still opens in Japanese', { timeout: 120000 }, async () => {
    const site = join(top, 'languages');
    serveBuild(site, DIST);
    const local = await startServer(site);
    const context = await env.browser.newContext(PORTRAIT);
    // A Japanese browser, but for the visit that finds the update: it shows English and fetches
    // no language, so only the new worker's install can keep Japanese.
    await context.addInitScript(() => {
      const language = location.search === '?english' ? 'en' : 'ja';
      Object.defineProperty(navigator, 'language', { get: () => language });
      Object.defineProperty(navigator, 'languages', { get: () => [language] });
    });
    const kept = (page, cache) => page.evaluate(async (n) => (await (await caches.open(n)).keys())
      .map((r) => new URL(r.url).pathname).filter((p) => /\/lang-ja\./.test(p)).length, cache);
    try {
      const page = await context.newPage();
      await page.goto(local.url);
      await waitForFirstFrame(page);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
      await waitForCaches(page, [FIRST.cache]);
      // Japanese came before the worker took the page over: it is fetched again through it.
      for (const until = Date.now() + 20000; await kept(page, FIRST.cache) < 2; await page.waitForTimeout(100))
        assert.ok(Date.now() < until, 'the worker kept Japanese');

      serveBuild(site, nextDist);
      await page.goto(`${local.url}?english`);
      await waitForFirstFrame(page);
      await waitForCaches(page, [NEXT.cache]);
      assert.equal(await kept(page, NEXT.cache), 2, 'the new build keeps its own files of Japanese');

      await context.setOffline(true);
      await page.goto(local.url);
      await waitForFirstFrame(page);
      assert.equal(await page.getAttribute('meta[name=stripemix-build]', 'content'), 'next');
      await waitForState(page, 'MENU');
      assert.equal(await page.evaluate(() => Module.ccall('stripemix_page_text', 'string', ['string'], ['Endless'])), 'エンドレス');
      assert.equal(await page.evaluate(() => Module.ccall('stripemix_notice', 'string', [], [])), '');
    } finally {
      await context.close();
      await new Promise((done) => local.server.close(done));
    }
  });
});
