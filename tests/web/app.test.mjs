// The web build as a phone app: installable (a valid manifest, icons, the worker controlling the
// page), offline after the first visit, a new build taken at the next start with the old cache
// gone, a lost WebGL context given back, a hidden tab paused and resumed, and the progress code
// moving between the browser and the desktop program.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { makeDist } from '../../web/dist.mjs';
import { BUILD, DIST, launch, openGame, shot, state, waitForFirstFrame, waitForState, where } from './harness.mjs';
import { decodePng } from './png.mjs';

const PORTRAIT = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 1 };
const PLAYING = ['WAITING_INPUT', 'DRAGGING'];
const DONE = ['LEVEL_COMPLETED', 'LEVEL_COMPLETED_CONTINUE', 'LEVEL_STARTING'];
const DESKTOP_GAME = process.env.STRIPEMIX_DESKTOP ?? resolve(BUILD, '../build-test/src/app/game/stripemix');

// A copy of the deployable folder that a test may replace with another build while it is served.
const site = mkdtempSync(join(tmpdir(), 'stripemix-site-'));
let env;
before(async () => {
  cpSync(DIST, site, { recursive: true });
  env = await launch(site);
});
after(async () => {
  await env?.close();
  rmSync(site, { recursive: true, force: true });
});

const level = (page) => page.evaluate(() => Module.ccall('stripemix_level', 'number', [], []));
const clock = (page) => page.evaluate(() => Module.ccall('stripemix_clock', 'number', [], []));
const cacheNames = (page) => page.evaluate(() => caches.keys());
const stored = (page) => page.evaluate(() => ({ ...localStorage }));

async function waitForWorker(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
}

// From the menu: disc 0 opens level 1, a click takes its help screen away, the stripe is drawn.
async function playLevelOne(page) {
  await waitForState(page, 'MENU');
  await page.waitForTimeout(1500);  // the menu's opening slide
  const disc = await where(page, 'disc', 0);
  await page.mouse.click(disc.x, disc.y);
  await waitForState(page, 'SHOW_HELP');
  await page.waitForTimeout(200);
  await page.mouse.click(180, 320);
  await waitForState(page, PLAYING);
  await drawStripe(page);
  await waitForState(page, DONE);
}

async function drawStripe(page) {
  const from = await where(page, 'cell', 0, 1);
  const to = await where(page, 'cell', 3, 1);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= 12; i++) {
    await page.waitForTimeout(30);
    await page.mouse.move(from.x + ((to.x - from.x) * i) / 12, from.y + ((to.y - from.y) * i) / 12);
  }
  await page.waitForTimeout(60);
  await page.mouse.up();
}

async function openLevelOneBoard(page) {
  await waitForState(page, 'MENU');
  await page.waitForTimeout(1500);
  const disc = await where(page, 'disc', 0);
  await page.mouse.click(disc.x, disc.y);
  await waitForState(page, 'SHOW_HELP');
  await page.waitForTimeout(200);
  await page.mouse.click(180, 320);
  await waitForState(page, PLAYING);
  await page.waitForTimeout(500);  // the board at rest
}

// The share of pixels whose channels differ by more than a few steps.
function differingShare(a, b) {
  assert.equal(a.width, b.width);
  let differ = 0;
  for (let y = 0; y < a.height; y++)
    for (let x = 0; x < a.width; x++) {
      const p = a.pixel(x, y), q = b.pixel(x, y);
      if ([0, 1, 2].some((c) => Math.abs(p[c] - q[c]) > 3)) differ++;
    }
  return differ / (a.width * a.height);
}

describe('web build as an app', () => {
  test('installable: the manifest is valid, its icons are the game\'s, the worker controls the page', { timeout: 60000 }, async () => {
    const watchPersist = () => {
      window.persistAsked = 0;
      if (!navigator.storage) return;
      navigator.storage.persist = () => { window.persistAsked++; return Promise.resolve(false); };
    };
    const game = await openGame(env, PORTRAIT, { beforeLoad: watchPersist });
    const { page } = game;
    assert.equal(await page.evaluate(() => window.persistAsked), 1, 'storage is asked to persist');
    const manifestUrl = await page.evaluate(() => document.querySelector('link[rel=manifest]').href);
    const response = await page.request.get(manifestUrl);
    assert.match(response.headers()['content-type'], /^application\/manifest\+json/);
    const manifest = await response.json();
    assert.equal(manifest.name, 'Stripemix');
    assert.equal(manifest.display, 'standalone');
    // An installed app turns with the device: a tablet held sideways stays sideways.
    assert.equal(manifest.orientation, 'any');
    assert.equal(new URL(manifest.start_url, manifestUrl).href, env.url);
    assert.equal(manifest.theme_color, await page.getAttribute('meta[name=theme-color]', 'content'));
    const sizes = [];
    for (const icon of manifest.icons) {
      const got = await page.request.get(new URL(icon.src, manifestUrl).href);
      assert.equal(got.status(), 200, icon.src);
      assert.equal(got.headers()['content-type'], 'image/png');
      assert.match(got.headers()['cache-control'], /immutable/, 'a hashed icon is kept for good');
      const image = decodePng(await got.body());
      assert.equal(`${image.width}x${image.height}`, icon.sizes);
      // The red dot at its place; the page's blue to the corner of a square one for launchers
      // that mask it, nothing in the corner of the rounded one that shows as it is.
      const red = image.pixel(Math.round(image.width * 0.7), Math.round(image.height * 0.36));
      assert.ok(red[0] > 200 && red[1] < 60 && red[2] < 60, `red dot: ${red}`);
      if (icon.purpose === 'maskable') assert.deepEqual(image.pixel(2, 2), [48, 76, 120, 255], icon.src);
      else assert.equal(image.pixel(2, 2)[3], 0, icon.src);
      sizes.push(`${icon.purpose} ${image.width}`);
    }
    assert.deepEqual(sizes.sort(), ['any 192', 'any 512', 'maskable 192', 'maskable 512']);
    assert.equal(new URL(manifest.id, manifestUrl).href, env.url, 'the app\'s id is its start address');
    // The splash and the bands around the canvas in the board's dark grey.
    assert.equal(manifest.background_color, '#1e1e1e');
    assert.equal(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), 'rgb(30, 30, 30)');
    // The tab's icon and the home screen's are the game's own pictures.
    for (const [rel, size] of [['icon', 32], ['apple-touch-icon', 180]]) {
      const href = await page.evaluate((r) => document.querySelector(`link[rel="${r}"]`).href, rel);
      const got = await page.request.get(href);
      assert.equal(got.headers()['content-type'], 'image/png', rel);
      const image = decodePng(await got.body());
      assert.equal(image.width, size, rel);
      const red = image.pixel(Math.round(size * 0.7), Math.round(size * 0.36));
      assert.ok(red[0] > 200 && red[1] < 60, `${rel} red dot: ${red}`);
    }

    await waitForWorker(page);
    const scope = await page.evaluate(async () => (await navigator.serviceWorker.ready).scope);
    assert.equal(scope, env.url);
    // The page and the worker are asked for again each time; the hashed files are kept.
    for (const [path, wanted] of [['', /no-cache/], ['sw.js', /no-cache/], ['manifest.webmanifest', /no-cache/]])
      assert.match((await page.request.get(env.url + path)).headers()['cache-control'], wanted, path);
    const wasm = await page.evaluate(() => stripemixFiles['stripemix.wasm']);
    const wasmAnswer = await page.request.get(env.url + wasm, { headers: { 'Accept-Encoding': 'br' } });
    assert.match(wasmAnswer.headers()['cache-control'], /max-age=31536000, immutable/);

    // The worker's cache holds every icon the manifest and the page name, so an install or the
    // tab offline has them.
    const cachedIcons = await page.evaluate(async () => {
      const cache = await caches.open((await caches.keys()).find((n) => n.startsWith('stripemix-')));
      return (await cache.keys()).map((r) => r.url).filter((u) => u.endsWith('.png'));
    });
    const named = [...manifest.icons.map((i) => new URL(i.src, manifestUrl).href),
      ...await page.evaluate(() => [...document.querySelectorAll('link[rel$=icon]')].map((l) => l.href))];
    assert.deepEqual(cachedIcons.sort(), [...new Set(named)].sort());

    // No browser gesture on the canvas but a pinch, which zooms the page: no scrolling or
    // double-tap zoom, no selection, no long-press menu; and it keeps clear of notches.
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const style = getComputedStyle(c);
      const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      c.dispatchEvent(menu);
      const rule = [...document.styleSheets[0].cssRules].find((r) => r.selectorText === '#canvas');
      return {
        touchAction: style.touchAction, userSelect: style.userSelect, menuPrevented: menu.defaultPrevented,
        overscroll: getComputedStyle(document.body).overscrollBehaviorY, rule: rule.cssText,
        viewport: document.querySelector('meta[name=viewport]').content,
      };
    });
    assert.equal(canvas.touchAction, 'pinch-zoom');
    assert.equal(canvas.userSelect, 'none');
    assert.equal(canvas.menuPrevented, true);
    assert.equal(canvas.overscroll, 'none');
    for (const side of ['top', 'bottom', 'left', 'right']) assert.match(canvas.rule, new RegExp(`safe-area-inset-${side}`));
    assert.match(canvas.viewport, /viewport-fit=cover/);
    assert.doesNotMatch(canvas.viewport, /user-scalable=no|maximum-scale/);
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('the Install entry shows only once the browser offers an install, and goes when used', { timeout: 60000 }, async () => {
    const game = await openGame(env, PORTRAIT);
    const { page } = game;
    await waitForState(page, 'MENU');
    const entry = page.locator('#install-app');
    assert.equal(await entry.isVisible(), false, 'no entry before the browser offers an install');
    // The browser's offer, stubbed: an event whose prompt() is counted.
    await page.evaluate(() => {
      window.installPrompts = 0;
      const offer = new Event('beforeinstallprompt', { cancelable: true });
      offer.prompt = () => { window.installPrompts++; return Promise.resolve(); };
      offer.userChoice = Promise.resolve({ outcome: 'accepted', platform: 'web' });
      window.dispatchEvent(offer);
      window.installOfferKept = offer.defaultPrevented;
    });
    assert.equal(await page.evaluate(() => window.installOfferKept), true, 'the page keeps the offer for its own entry');
    assert.equal(await entry.isVisible(), true, 'the entry shows on the menu line');
    assert.equal((await entry.textContent()).trim(), 'Install');
    await entry.click();
    assert.equal(await page.evaluate(() => window.installPrompts), 1, 'the entry asks the browser to install');
    assert.equal(await entry.isVisible(), false, 'the entry goes once used');
    // Offered again, then installed from the browser's own menu: gone without a tap.
    await page.evaluate(() => {
      const offer = new Event('beforeinstallprompt', { cancelable: true });
      offer.prompt = () => Promise.resolve();
      window.dispatchEvent(offer);
    });
    assert.equal(await entry.isVisible(), true);
    await page.evaluate(() => window.dispatchEvent(new Event('appinstalled')));
    assert.equal(await entry.isVisible(), false, 'the entry goes once the app is installed');
    await game.context.close();
  });

  test('offline: after one visit the page starts with no network, level 1 plays, progress is kept', { timeout: 120000 }, async () => {
    const game = await openGame(env, PORTRAIT);
    const { page, context } = game;
    await waitForWorker(page);
    await playLevelOne(page);

    await context.setOffline(true);
    const fromWorker = [];
    page.on('response', (r) => fromWorker.push([new URL(r.url()).pathname, r.fromServiceWorker()]));
    await page.reload();
    await waitForFirstFrame(page);
    // Level 1 is solved, so the game opens level 2.
    await waitForState(page, [...PLAYING, 'SHOW_HELP']);
    assert.equal(await level(page), 1);
    assert.ok(fromWorker.length >= 3, JSON.stringify(fromWorker));
    assert.deepEqual(fromWorker.filter(([, worker]) => !worker), [], 'everything came from the worker');

    // Back to the menu and level 1 again, still offline.
    await page.keyboard.press('Escape');
    await playLevelOne(page);
    await shot(page, '20-offline-level1.png');
    assert.notEqual((await stored(page))['stripemix.level_completed_0'], undefined);
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('a new build served: the next start runs it and the old cache is gone', { timeout: 120000 }, async () => {
    const game = await openGame(env, PORTRAIT);
    const { page, context } = game;
    await waitForWorker(page);
    const [first] = await cacheNames(page);
    assert.ok(first?.startsWith('stripemix-'), `caches: ${await cacheNames(page)}`);
    assert.equal(await page.getAttribute('meta[name=stripemix-build]', 'content'), '');

    const next = mkdtempSync(join(tmpdir(), 'stripemix-next-'));
    try {
      makeDist(BUILD, next, { buildTag: 'next' });
      for (const name of readdirSync(site)) rmSync(join(site, name));
      cpSync(next, site, { recursive: true });
      await page.reload();
      await waitForFirstFrame(page);
      assert.equal(await page.getAttribute('meta[name=stripemix-build]', 'content'), 'next');
      // The new worker caches the new build, then drops the old one.
      let names = [];
      for (const until = Date.now() + 20000; Date.now() < until; await page.waitForTimeout(100)) {
        names = await cacheNames(page);
        if (names.length === 1 && names[0] !== first) break;
      }
      assert.equal(names.length, 1, `caches: ${names}`);
      assert.notEqual(names[0], first);

      // And the new build is the one kept for offline play.
      await context.setOffline(true);
      await page.reload();
      await waitForFirstFrame(page);
      assert.equal(await page.getAttribute('meta[name=stripemix-build]', 'content'), 'next');
      await waitForState(page, 'MENU');
    } finally {
      // The first build back for the other tests.
      for (const name of readdirSync(site)) rmSync(join(site, name));
      cpSync(DIST, site, { recursive: true });
      rmSync(next, { recursive: true, force: true });
    }
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('a WebGL context lost and given back mid-level: the same frame, and the board still plays', { timeout: 90000 }, async () => {
    const game = await openGame(env, PORTRAIT);
    const { page } = game;
    await openLevelOneBoard(page);
    const before = await shot(page, '21-before-context-loss.png');
    await page.evaluate(() => {
      window.loseContext = document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context');
      window.loseContext.loseContext();
    });
    await page.waitForFunction(() => document.getElementById('canvas').getContext('webgl').isContextLost());
    const heldAt = await clock(page);
    await page.waitForTimeout(300);
    assert.equal(await clock(page), heldAt, 'no frames while there is nothing to draw on');
    await page.evaluate(() => window.loseContext.restoreContext());
    await page.waitForFunction(() => !document.getElementById('canvas').getContext('webgl').isContextLost());
    await page.waitForTimeout(300);
    const again = await shot(page, '22-after-context-restore.png');
    assert.ok(differingShare(before, again) < 0.001, `share of pixels changed: ${differingShare(before, again)}`);
    assert.ok(game.log.some((l) => /graphics made again/.test(l.text)), JSON.stringify(game.log.slice(-5)));
    assert.equal(await state(page), 'WAITING_INPUT');

    await drawStripe(page);
    await waitForState(page, DONE);
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('a still board asks for no frames; the pointer wakes it with the time it slept', { timeout: 60000 }, async () => {
    const game = await openGame(env, PORTRAIT);
    const { page } = game;
    await openLevelOneBoard(page);
    await page.waitForFunction(() => Module.stripemixAsleep === true, null, { timeout: 5000 });
    // Every animation frame asked for from here on is counted.
    await page.evaluate(() => {
      window.framesAsked = 0;
      const ask = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (f) => { window.framesAsked++; return ask(f); };
    });
    const asleepAt = await clock(page);
    await page.waitForTimeout(1000);
    assert.equal(await clock(page), asleepAt, 'no steps while still');
    assert.equal(await page.evaluate(() => window.framesAsked), 0, 'no animation frames while still');

    await page.mouse.move(20, 20);
    await page.waitForFunction((t) => Module.ccall('stripemix_clock', 'number', [], []) > t, asleepAt);
    const wokeAt = await clock(page);
    assert.ok(wokeAt - asleepAt >= 0.9, `the seconds slept reach the clock: ${wokeAt - asleepAt} s`);
    assert.equal(await state(page), 'WAITING_INPUT');
    await drawStripe(page);
    await waitForState(page, DONE);
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('a hidden tab pauses (its report), holds the clock and the audio, and resumes on return', { timeout: 60000 }, async () => {
    const game = await openGame(env, PORTRAIT);
    const { page } = game;
    await openLevelOneBoard(page);
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const pauseReports = () => game.log.filter((l) => /^Report: game exit paused/.test(l.text)).length;
    const audio = () => page.evaluate(() => (Module.stripemixAudio ? [Module.stripemixAudio.context] : []).map((c) => c.state));
    assert.equal(pauseReports(), 0);

    await setHidden(true);
    await page.waitForFunction(() => (Module.stripemixAudio ? [Module.stripemixAudio.context] : []).every((c) => c.state === 'suspended'));
    const heldAt = await clock(page);
    await page.waitForTimeout(500);
    assert.equal(await clock(page), heldAt, 'the game clock holds while hidden');
    assert.equal(pauseReports(), 1, 'the pause report');
    assert.deepEqual(await audio(), ['suspended']);

    await setHidden(false);
    await page.waitForFunction((t) => Module.ccall('stripemix_clock', 'number', [], []) > t, heldAt);
    const resumedAt = await clock(page);
    assert.ok(resumedAt - heldAt < 0.2, `no jump on return: ${resumedAt - heldAt} s`);
    assert.equal(pauseReports(), 2, 'the resume report');
    assert.equal(await state(page), 'WAITING_INPUT');
    await drawStripe(page);
    await waitForState(page, DONE);
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('a resize in the middle of a drag lets the stripe go with no mistake', { timeout: 60000 }, async () => {
    const game = await openGame(env, PORTRAIT);
    const { page } = game;
    await openLevelOneBoard(page);
    const from = await where(page, 'cell', 0, 1);
    const to = await where(page, 'cell', 2, 1);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    for (let i = 1; i <= 6; i++) {
      await page.waitForTimeout(30);
      await page.mouse.move(from.x + ((to.x - from.x) * i) / 6, from.y);
    }
    assert.equal(await state(page), 'DRAGGING');
    await page.setViewportSize({ width: 640, height: 360 });
    await waitForState(page, 'WAITING_INPUT');
    await page.mouse.up();
    await page.setViewportSize({ width: 360, height: 640 });
    await page.waitForTimeout(300);
    assert.ok(!game.log.some((l) => /Color difference/.test(l.text)), 'the stripe was not judged');
    await drawStripe(page);
    await waitForState(page, DONE);
    await game.context.close();
  });

  describe('the progress code between the browser and the desktop program', () => {
    const desktop = existsSync(DESKTOP_GAME);
    const prefsDir = mkdtempSync(join(tmpdir(), 'stripemix-prefs-'));
    after(() => rmSync(prefsDir, { recursive: true, force: true }));
    const runDesktop = (...args) => spawnSync(DESKTOP_GAME, args, { encoding: 'utf8', env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=1' } });

    // A page whose menu shows the progress buttons, the clipboard open to it.
    async function menuPage(items) {
      const game = await openGame(env, PORTRAIT);
      await game.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: env.url });
      game.page.on('dialog', (d) => d.dismiss());
      await game.page.evaluate((its) => {
        localStorage.clear();
        for (const [k, v] of Object.entries(its)) localStorage.setItem(k, v);
      }, items);
      await game.page.reload();
      await waitForFirstFrame(game.page);
      if ((await state(game.page)) !== 'MENU') {
        await waitForState(game.page, [...PLAYING, 'SHOW_HELP', 'MENU']);
        await game.page.keyboard.press('Escape');
      }
      await waitForState(game.page, 'MENU');
      await game.page.waitForSelector('#copy-progress', { state: 'visible' });
      return game;
    }

    test('exported in the browser, imported by the desktop program, and back', { skip: !desktop && `no desktop program at ${DESKTOP_GAME}`, timeout: 90000 }, async () => {
      const game = await menuPage({ 'stripemix.level_completed_0': '1', 'stripemix.level_completed_1': '1', 'stripemix.level_completed_2': '1', 'stripemix.audio': '0' });
      const { page } = game;
      await page.click('#copy-progress');
      await page.waitForFunction(() => document.getElementById('progress-note').textContent === 'Progress copied.');
      const code = await page.evaluate(() => navigator.clipboard.readText());
      assert.match(code, /^SMX1\./);

      const prefs = join(prefsDir, 'prefs.txt');
      const imported = runDesktop('--prefs', prefs, '--import-progress', code);
      assert.equal(imported.status, 0, imported.stderr);
      assert.match(imported.stdout, /Progress imported: 3 of \d+ levels solved/);
      const lines = readFileSync(prefs, 'utf8').trim().split('\n').sort();
      assert.deepEqual(lines, ['audio 0', 'level_completed_0 1', 'level_completed_1 1', 'level_completed_2 1']);

      // Level 6 solved on the desktop, the code taken back to a fresh browser.
      writeFileSync(prefs, readFileSync(prefs, 'utf8') + 'level_completed_5 1\n');
      const exported = runDesktop('--prefs', prefs, '--export-progress');
      assert.equal(exported.status, 0, exported.stderr);
      await game.context.close();

      const fresh = await menuPage({});
      await fresh.page.evaluate((c) => navigator.clipboard.writeText(c), exported.stdout.trim());
      await fresh.page.click('#paste-progress');
      await fresh.page.waitForFunction(() => document.getElementById('progress-note').textContent === 'Progress pasted.');
      const after = await stored(fresh.page);
      for (const levelI of [0, 1, 2, 5]) assert.equal(after[`stripemix.level_completed_${levelI}`], '1', `level ${levelI + 1}`);
      assert.equal(after['stripemix.level_completed_3'], undefined);
      assert.equal(after['stripemix.audio'], '0');
      await waitForState(fresh.page, 'MENU');
      await fresh.page.waitForTimeout(1500);
      await shot(fresh.page, '23-progress-pasted-menu.png');
      assert.deepEqual(fresh.errors, []);
      await fresh.context.close();
    });

    test('a corrupted code is refused with a message and changes nothing, in both', { timeout: 60000 }, async () => {
      const game = await menuPage({ 'stripemix.level_completed_0': '1', 'stripemix.audio': '1' });
      const { page } = game;
      const good = await page.evaluate(() => Module.ccall('stripemix_export_progress', 'string', [], []));
      const bad = good.replace(/^(SMX1\.)(.)/, (_, head, digit) => head + (digit === '1' ? '3' : '1'));
      const before = await stored(page);
      await page.evaluate((c) => navigator.clipboard.writeText(c), bad);
      await page.click('#paste-progress');
      await page.waitForFunction(() => /Nothing was changed/.test(document.getElementById('progress-note').textContent));
      assert.match(await page.textContent('#progress-note'), /not a good progress code/);
      assert.deepEqual(await stored(page), before);
      assert.deepEqual(game.errors, []);
      await game.context.close();

      if (!desktop) return;
      const prefs = join(prefsDir, 'kept.txt');
      writeFileSync(prefs, 'level_completed_4 1\n');
      const refused = runDesktop('--prefs', prefs, '--import-progress', bad);
      assert.equal(refused.status, 1);
      assert.match(refused.stderr, /not a good progress code.*Nothing was changed/);
      assert.equal(readFileSync(prefs, 'utf8'), 'level_completed_4 1\n');
    });
  });
});

