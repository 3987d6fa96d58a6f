// The web build in a real browser: the menu, the page compiling the game itself, a level
// played with touch and with the mouse, progress kept across a reload, the canvas following
// rotation, audio unlocked by a gesture, storage that refuses writes or reads.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  COMPLETED, UNLOCKED, close, discProbe, launch, lerp, notice, openGame, shot, state, touchDrag, waitForFirstFrame,
  waitForNotice, waitForPixel, waitForState, where,
} from './harness.mjs';

const PHONE = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
const DESKTOP = { viewport: { width: 540, height: 960 }, deviceScaleFactor: 1 };
const PLAYING = ['WAITING_INPUT', 'DRAGGING'];
const DONE = ['LEVEL_COMPLETED', 'LEVEL_COMPLETED_CONTINUE', 'LEVEL_STARTING'];
// Level 1 is one row: a dot at cell (0, 1), two empty cells, the far dot at (3, 1).
const STRIPE = { from: [0, 1], to: [3, 1] };
const STEPS = 12;
// Level 1's paint is pure yellow, which shows as (1, 1, 0).
const STRIPE_YELLOW = [255, 255, 0];

let env;
before(async () => { env = await launch(); });
after(async () => { await env?.close(); });

async function mouseDrag(game, from, to, { midway, beforeLift } = {}) {
  const { mouse } = game.page;
  await mouse.move(from.x, from.y);
  await mouse.down();
  for (let i = 1; i <= STEPS; i++) {
    await game.page.waitForTimeout(30);
    const p = lerp(from, to, i / STEPS);
    await mouse.move(p.x, p.y);
    if (i === STEPS / 2 && midway) await midway();
  }
  await game.page.waitForTimeout(60);
  if (beforeLift) await beforeLift();
  await mouse.up();
}

// Storage that will not keep progress says so on a card first; Esc takes it away.
async function dismissNotice(page, wanted) {
  assert.match(await waitForNotice(page), wanted);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => Module.ccall('stripemix_notice', 'string', [], []) === '');
  assert.equal(await notice(page), '');
}

const tap = (game, p, withTouch) => (withTouch ? game.page.touchscreen.tap(p.x, p.y) : game.page.mouse.click(p.x, p.y));

// From the menu of an empty store: disc 0 opens level 1 behind its help screen, a tap
// dismisses it, and the one stripe is drawn; returns when the level has completed.
async function playLevelOne(game, { withTouch, prefix }) {
  await waitForState(game.page, 'MENU');
  await waitForPixel(game.page, () => discProbe(game.page, 0), UNLOCKED, `${prefix}-menu.png`);
  const disc = await discProbe(game.page, 0);

  await tap(game, disc, withTouch);
  await waitForState(game.page, 'SHOW_HELP');
  await game.page.waitForTimeout(200);
  await shot(game.page, `${prefix}-help.png`);
  const middle = { x: game.page.viewportSize().width / 2, y: game.page.viewportSize().height / 2 };
  await tap(game, middle, withTouch);
  await waitForState(game.page, PLAYING);

  const from = await where(game.page, 'cell', ...STRIPE.from);
  const to = await where(game.page, 'cell', ...STRIPE.to);
  const between = await where(game.page, 'cell', 2, 1);
  const before = await shot(game.page, `${prefix}-level1.png`);
  assert.ok(!close(before.at(between), STRIPE_YELLOW, 40), 'no paint on the empty cell yet');
  const drag = withTouch ? touchDrag : mouseDrag;
  await drag(game, from, to, {
    midway: async () => { await game.page.waitForTimeout(60); await shot(game.page, `${prefix}-dragging.png`); },
    beforeLift: async () => assert.equal(await state(game.page), 'DRAGGING', 'the press on the dot started a stripe'),
  });
  await waitForState(game.page, DONE);
  const after = await shot(game.page, `${prefix}-completed.png`);
  assert.ok(close(after.at(between), STRIPE_YELLOW, 12), `the stripe lies between the dots in its colour: ${after.at(between)}`);
}

describe('web build', () => {
  test('the page shows "loading" until the first frame, asks nothing from outside, shows the menu', { timeout: 60000 }, async () => {
    const context = await env.browser.newContext(PHONE);
    const page = await context.newPage();
    const requests = [], errors = [];
    page.on('request', (r) => requests.push(r.url()));
    page.on('pageerror', (e) => errors.push(String(e)));
    let release;
    const held = new Promise((done) => { release = done; });
    await page.route('**/stripemix*.wasm', async (route) => { await held; await route.continue(); });
    await page.goto(env.url);
    assert.equal(await page.title(), 'Stripemix');
    assert.equal(await page.textContent('#status'), 'Loading…');
    assert.ok(await page.isVisible('#status'));
    release();
    await waitForFirstFrame(page);
    assert.equal(await page.isVisible('#status'), false);

    await waitForState(page, 'MENU');
    await waitForPixel(page, () => discProbe(page, 0), UNLOCKED, '01-menu.png');
    const outside = requests.filter((u) => !u.startsWith(env.url) && !u.startsWith('data:'));
    assert.deepEqual(outside, []);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('the page compiles the game itself: another type from the host still starts it, no wasm says so', { timeout: 60000 }, async () => {
    const context = await env.browser.newContext(PHONE);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    // A host without the wasm type: streaming compilation refuses it, the bytes are compiled.
    await page.route('**/stripemix*.wasm', async (route) => {
      const response = await route.fetch();
      await route.fulfill({ response, headers: { ...response.headers(), 'content-type': 'application/octet-stream' } });
    });
    await page.goto(env.url);
    await waitForFirstFrame(page);
    await waitForState(page, 'MENU');
    assert.deepEqual(errors, []);

    // No wasm at all: the page says so instead of loading for ever.
    await page.unroute('**/stripemix*.wasm');
    await page.route('**/stripemix*.wasm', (route) => route.fulfill({ status: 404, body: 'gone' }));
    await page.evaluate(() => navigator.serviceWorker?.getRegistrations().then((all) => Promise.all(all.map((r) => r.unregister()))));
    await page.reload();
    await page.waitForFunction(() => document.getElementById('status').textContent.includes('could not be loaded'));
    assert.ok(await page.isVisible('#status'));
    await context.close();
  });

  test('touch: level 1 is played and its completion survives a reload', { timeout: 90000 }, async () => {
    const game = await openGame(env, PHONE);
    await playLevelOne(game, { withTouch: true, prefix: '02-touch' });
    const stored = await game.page.evaluate(() => localStorage.getItem('stripemix.level_completed_0'));
    assert.notEqual(stored, null, 'the completion was written to localStorage at once');

    await game.page.reload();
    await waitForFirstFrame(game.page);
    // With level 1 done the game opens the next level; the menu button leads back.
    await waitForState(game.page, [...PLAYING, 'SHOW_HELP']);
    if ((await state(game.page)) === 'SHOW_HELP') {
      await game.page.touchscreen.tap(180, 320);
      await waitForState(game.page, PLAYING);
    }
    await shot(game.page, '03-reload-level2.png');
    const menuButton = await where(game.page, 'menu');
    await game.page.touchscreen.tap(menuButton.x, menuButton.y);
    await waitForState(game.page, 'MENU');
    await waitForPixel(game.page, () => discProbe(game.page, 0), COMPLETED, '04-reload-menu.png');
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('mouse: the same stripe drawn with the mouse completes level 1', { timeout: 90000 }, async () => {
    const game = await openGame(env, DESKTOP);
    await playLevelOne(game, { withTouch: false, prefix: '05-mouse' });
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('the canvas follows rotation at the device pixel ratio', { timeout: 60000 }, async () => {
    const game = await openGame(env, PHONE);
    const size = () => game.page.evaluate(() => {
      const c = document.getElementById('canvas');
      return [c.width, c.height];
    });
    await game.page.waitForFunction(() => document.getElementById('canvas').width === 720);
    assert.deepEqual(await size(), [720, 1280]);
    await game.page.setViewportSize({ width: 640, height: 360 });
    await game.page.waitForFunction(() => document.getElementById('canvas').width === 1280);
    assert.deepEqual(await size(), [1280, 720]);
    await waitForState(game.page, 'MENU');
    await waitForPixel(game.page, () => discProbe(game.page, 0), UNLOCKED, '06-landscape-menu.png');
    await game.context.close();
  });

  test('audio waits for a gesture, then runs; the sound toggle is stored', { timeout: 60000 }, async () => {
    // The strictest phone rule: audio starts suspended and may resume only while the end of a
    // touch, a click or a key press is being handled (not on a touch's start).
    const strictAudio = () => {
      let inGesture = false;
      for (const name of ['touchend', 'click', 'keydown', 'mouseup']) {
        window.addEventListener(name, () => {
          inGesture = true;
          setTimeout(() => { inGesture = false; }, 0);
        }, true);
      }
      const Real = window.AudioContext;
      window.AudioContext = class extends Real {
        constructor(...args) {
          super(...args);
          this.suspend();
        }
        resume() {
          return inGesture ? super.resume() : Promise.reject(new DOMException('no gesture yet', 'NotAllowedError'));
        }
      };
    };
    const game = await openGame(env, PHONE, { beforeLoad: strictAudio });
    const audioStates = () => game.page.evaluate(() => (Module.stripemixAudio ? [Module.stripemixAudio.context] : []).map((c) => c.state));
    await game.page.waitForFunction(() => (Module.stripemixAudio ? [Module.stripemixAudio.context] : []).every((c) => c.state === 'suspended'));
    await waitForState(game.page, 'MENU');
    const sound = await where(game.page, 'sound');
    await game.page.touchscreen.tap(sound.x, sound.y);
    await game.page.waitForFunction(() => (Module.stripemixAudio ? [Module.stripemixAudio.context] : []).every((c) => c.state === 'running'));
    assert.deepEqual(await audioStates(), ['running']);
    assert.equal(await game.page.evaluate(() => localStorage.getItem('stripemix.audio')), '0');
    await shot(game.page, '08-sound-off.png');
    await game.page.touchscreen.tap(sound.x, sound.y);
    await game.page.waitForFunction(() => localStorage.getItem('stripemix.audio') === '1');
    await game.context.close();
  });

  test('the paint marks toggle is stored and kept after a reload', { timeout: 60000 }, async () => {
    const game = await openGame(env, PHONE);
    await waitForState(game.page, 'MENU');
    const marks = await where(game.page, 'marks');
    await game.page.touchscreen.tap(marks.x, marks.y);
    await game.page.waitForFunction(() => localStorage.getItem('stripemix.paint-marks') === '1');
    await shot(game.page, '09-marks-on.png');

    await game.page.reload();
    await waitForFirstFrame(game.page);
    await waitForState(game.page, 'MENU');
    assert.equal(await game.page.evaluate(() => localStorage.getItem('stripemix.paint-marks')), '1');
    // The game read the stored setting: one tap now turns the marks off, not on.
    const again = await where(game.page, 'marks');
    await game.page.touchscreen.tap(again.x, again.y);
    await game.page.waitForFunction(() => localStorage.getItem('stripemix.paint-marks') === '0');
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('storage that refuses writes: one warning, play goes on, all is stored once it accepts', { timeout: 90000 }, async () => {
    const refuse = () => {
      window.realSetItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function () {
        throw new DOMException('the quota has been exceeded', 'QuotaExceededError');
      };
    };
    const game = await openGame(env, DESKTOP, { beforeLoad: refuse });
    await dismissNotice(game.page, /storage is full/);
    await playLevelOne(game, { withTouch: false, prefix: '07-full-storage' });
    const warnings = game.log.filter((l) => /Could not save preferences/.test(l.text));
    assert.equal(warnings.length, 1, `one warning, got: ${JSON.stringify(warnings)}`);
    assert.equal(warnings[0].type, 'warning');
    assert.match(warnings[0].text, /full/);
    assert.equal(await game.page.evaluate(() => localStorage.length), 0);

    // Room again: the next change (the sound toggle, from the keyboard) stores everything.
    await game.page.evaluate(() => { Storage.prototype.setItem = window.realSetItem; });
    await waitForState(game.page, PLAYING, 20000);
    await game.page.keyboard.press('Escape');
    await waitForState(game.page, 'MENU');
    await game.page.keyboard.press('m');
    await game.page.waitForFunction(() => localStorage.getItem('stripemix.audio') === '0');
    assert.notEqual(await game.page.evaluate(() => localStorage.getItem('stripemix.level_completed_0')), null);
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('storage the browser refuses altogether: one warning and the level still completes', { timeout: 90000 }, async () => {
    const blocked = () => {
      Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('site data is blocked', 'SecurityError'); },
      });
    };
    const game = await openGame(env, DESKTOP, { beforeLoad: blocked });
    await dismissNotice(game.page, /keeps its storage from the game/);
    await playLevelOne(game, { withTouch: false, prefix: '09-blocked-storage' });
    const warnings = game.log.filter((l) => l.type === 'warning' && /storage/.test(l.text));
    assert.equal(warnings.length, 1, `one warning, got: ${JSON.stringify(warnings)}`);
    assert.match(warnings[0].text, /refuses its storage/);
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  // Storage that writes but fails while it is read: what is stored is unknown, so nothing is
  // written over it, not even the start count.
  const failingReads = [
    ['key()', () => { Storage.prototype.key = () => { throw new DOMException('no', 'UnknownError'); }; }],
    ['getItem()', () => { Storage.prototype.getItem = () => { throw new DOMException('no', 'UnknownError'); }; }],
    ['length', () => {
      Object.defineProperty(Storage.prototype, 'length', { get() { throw new DOMException('no', 'UnknownError'); } });
    }],
  ];
  for (const [what, breakIt] of failingReads) {
    test(`storage whose ${what} throws: one warning, nothing stored is written over`, { timeout: 60000 }, async () => {
      const game = await openGame(env, DESKTOP);
      const progress = { 'stripemix.start-count': '5', 'stripemix.level_completed_0': '1', 'stripemix.audio': '1' };
      await game.page.evaluate((items) => {
        localStorage.clear();
        for (const [k, v] of Object.entries(items)) localStorage.setItem(k, v);
      }, progress);
      await game.page.addInitScript(breakIt);
      game.log.length = 0;
      await game.page.reload();
      await waitForFirstFrame(game.page);
      await waitForState(game.page, 'MENU');  // the completion is not known in this visit
      await dismissNotice(game.page, /keeps its storage from the game/);
      await game.page.keyboard.press('m');    // the sound toggle is kept in memory only
      await game.page.waitForTimeout(300);
      // Spreading the storage reads its items without the broken methods.
      assert.deepEqual(await game.page.evaluate(() => ({ ...localStorage })), progress);
      const warnings = game.log.filter((l) => l.type === 'warning');
      assert.equal(warnings.length, 1, JSON.stringify(game.log));
      assert.match(warnings[0].text, /refuses its storage.*left as it is/);
      assert.deepEqual(game.errors, []);
      await game.context.close();
    });
  }

  test('unreadable stored values are skipped with one warning; the rest and foreign keys are kept', { timeout: 60000 }, async () => {
    const game = await openGame(env, DESKTOP);
    await game.page.evaluate(() => {
      localStorage.clear();
      localStorage.setItem('stripemix.level_completed_0', '1');
      localStorage.setItem('stripemix.level_completed_1', 'yes');
      localStorage.setItem('another-site-key', 'left alone');
    });
    game.log.length = 0;
    await game.page.reload();
    await waitForFirstFrame(game.page);
    // Level 1 counts as done and level 2 does not: the game opens level 2.
    await waitForState(game.page, [...PLAYING, 'SHOW_HELP']);
    assert.equal(await game.page.evaluate(() => Module.ccall('stripemix_level', 'number', [], [])), 1);
    const damaged = game.log.filter((l) => /damaged/.test(l.text));
    assert.equal(damaged.length, 1, JSON.stringify(game.log));
    assert.match(damaged[0].text, /1 unreadable item\(s\) skipped/);
    assert.equal(await game.page.evaluate(() => localStorage.getItem('another-site-key')), 'left alone');
    await game.context.close();
  });
});
