// The play screen's undo, redo, restart and hint in the browser: the buttons with touch and the
// mouse, the desktop's keys on the page, the browser's own shortcuts left to it, keyboard play
// with no pointer at all, and the wheel over the menu.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launch, openGame, shot, state, touchDrag, waitForState, where } from './harness.mjs';

const PHONE = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
const DESKTOP = { viewport: { width: 540, height: 960 }, deviceScaleFactor: 1 };
const PLAYING = ['WAITING_INPUT', 'DRAGGING'];
// Levels 1 to 3 solved: the game opens level 4 on its help screen. Its first right stripe is
// the yellow one down column 2: on the empty board it is the only stripe that keeps the level
// solvable (the red one first carries its own red to a dot that wants the mix), drawn either
// way round.
const AT_LEVEL_4 = { 'stripemix.level_completed_0': '1', 'stripemix.level_completed_1': '1', 'stripemix.level_completed_2': '1' };
const YELLOW = { from: [2, 4], to: [2, 0] };
const SOLVABLE_FIRST_STRIPES = ['lay 2 4 2 0', 'lay 2 0 2 4'];
const DONE = ['LEVEL_COMPLETED', 'LEVEL_COMPLETED_CONTINUE', 'LEVEL_STARTING'];

let env;
before(async () => { env = await launch(); });
after(async () => { await env?.close(); });

// A script for before the page loads (the page cannot see this file's variables, hence text).
const store = (items) => `if (localStorage.getItem('stripemix.start-count') === null)
  for (const [k, v] of Object.entries(${JSON.stringify(items)})) localStorage.setItem(k, v);`;
const stripes = (page) => page.evaluate(() => Module.ccall('stripemix_stripes', 'number', [], []));
const lastHint = (page) => page.evaluate(() => Module.ccall('stripemix_last_hint', 'string', [], []));
async function waitForStripes(page, n, what) {
  try {
    await page.waitForFunction((want) => Module.ccall('stripemix_stripes', 'number', [], []) === want, n, { timeout: 5000, polling: 50 });
  } catch {
    throw new Error(`${what}: ${await stripes(page)} stripes on the board, wanted ${n} (state ${await state(page)})`);
  }
}

// Every keydown on the page, after the game's handler has seen it: the key and whether its
// default was prevented (the modifiers' own keydowns left out).
function recordKeys() {
  window.keysSeen = [];
  window.addEventListener('keydown', (e) => {
    if (!['Control', 'Shift', 'Alt', 'Meta'].includes(e.key)) window.keysSeen.push([e.key, e.ctrlKey, e.shiftKey, e.defaultPrevented]);
  });
}

async function openLevelFour(contextOptions) {
  const game = await openGame(env, contextOptions, { beforeLoad: store(AT_LEVEL_4) });
  await waitForState(game.page, [...PLAYING, 'SHOW_HELP'], 20000);
  assert.equal(await game.page.evaluate(() => Module.ccall('stripemix_level', 'number', [], [])), 3);
  if ((await state(game.page)) === 'SHOW_HELP') {
    await game.page.waitForTimeout(1500);  // the camera arrives first
    const v = game.page.viewportSize();
    await game.page.mouse.click(v.width / 2, v.height / 2);
    await waitForState(game.page, PLAYING);
  }
  return game;
}

// Lays the stripe of each hint in turn, asking the next with H, until the level is solved: every
// hint must be a stripe the board takes that leaves the level solvable, so that following the
// hints alone finishes it.
async function followHints(game, first) {
  const { page } = game;
  let hint = first;
  for (let laid = 0; ; laid++) {
    const move = /^lay (\d+) (\d+) (\d+) (\d+)$/.exec(hint);
    assert.ok(move, `hint ${laid + 1} is a stripe to lay: "${hint}"`);
    const [fx, fy, tx, ty] = move.slice(1).map(Number);
    await touchDrag(game, await where(page, 'cell', fx, fy), await where(page, 'cell', tx, ty));
    await page.waitForFunction(([n, done]) => done.includes(Module.ccall('stripemix_state', 'string', [], [])) ||
      (Module.ccall('stripemix_stripes', 'number', [], []) === n && Module.ccall('stripemix_state', 'string', [], []) === 'WAITING_INPUT'),
    [laid + 1, DONE], { timeout: 5000, polling: 50 }).catch(async () => {
      throw new Error(`"${hint}" was not taken: ${await stripes(page)} stripes, state ${await state(page)}`);
    });
    if (DONE.includes(await state(page))) return laid + 1;
    await page.keyboard.press('h');
    await page.waitForFunction((before) => Module.ccall('stripemix_last_hint', 'string', [], []) !== before, hint, { timeout: 5000 });
    hint = await lastHint(page);
  }
}

async function layYellow(game) {
  const from = await where(game.page, 'cell', ...YELLOW.from);
  const to = await where(game.page, 'cell', ...YELLOW.to);
  await touchDrag(game, from, to);
  await waitForStripes(game.page, 1, 'the yellow stripe laid by touch');
  await waitForState(game.page, 'WAITING_INPUT');
}

describe('play controls in the browser', () => {
  test('touch: undo and redo by their buttons, then by Ctrl+Z and Ctrl+Shift+Z; R restarts, H hints', { timeout: 90000 }, async () => {
    const game = await openLevelFour(PHONE);
    const { page } = game;
    await layYellow(game);
    await shot(page, '20-controls-laid.png');

    const tapButton = async (name) => {
      const p = await where(page, name);
      await page.touchscreen.tap(p.x, p.y);
    };
    await tapButton('undo');
    await waitForStripes(page, 0, 'undo tapped');
    await shot(page, '21-controls-undone.png');
    await tapButton('redo');
    await waitForStripes(page, 1, 'redo tapped');

    await page.keyboard.press('Control+z');
    await waitForStripes(page, 0, 'Ctrl+Z');
    await page.keyboard.press('Control+Shift+Z');
    await waitForStripes(page, 1, 'Ctrl+Shift+Z');
    await page.keyboard.press('z');
    await waitForStripes(page, 0, 'Z');
    await page.keyboard.press('Control+y');
    await waitForStripes(page, 1, 'Ctrl+Y');

    await page.keyboard.press('r');
    await waitForStripes(page, 0, 'R');
    assert.equal(await lastHint(page), '', 'no hint asked for yet');
    await page.keyboard.press('h');
    await page.waitForFunction(() => Module.ccall('stripemix_last_hint', 'string', [], []) !== '', null, { timeout: 5000 });
    const hint = await lastHint(page);
    assert.ok(SOLVABLE_FIRST_STRIPES.includes(hint), `the hint "${hint}" is a stripe that keeps level 4 solvable`);
    assert.equal(await state(page), 'WAITING_INPUT', 'a hint only shows; the game still waits');
    assert.equal(await stripes(page), 0);
    await shot(page, '22-controls-hint.png');
    assert.equal(await followHints(game, hint), 2, 'the hints alone solve level 4 in its two stripes');
    assert.deepEqual(game.errors, []);
    assert.deepEqual(game.log.filter((l) => l.type === 'error'), []);
    await game.context.close();
  });

  test('mouse: the undo, restart and hint buttons by clicks', { timeout: 90000 }, async () => {
    const game = await openLevelFour(DESKTOP);
    const { page } = game;
    await layYellow(game);
    const click = async (name) => {
      const p = await where(page, name);
      await page.mouse.click(p.x, p.y);
    };
    await click('undo');
    await waitForStripes(page, 0, 'undo clicked');
    await click('redo');
    await waitForStripes(page, 1, 'redo clicked');
    await click('restart');
    await waitForStripes(page, 0, 'restart clicked');
    await click('hint');
    await page.waitForFunction(() => Module.ccall('stripemix_last_hint', 'string', [], []) !== '', null, { timeout: 5000 });
    assert.equal(await state(page), 'WAITING_INPUT');
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test("the game's keys are taken from the page; the browser's shortcuts are left to it", { timeout: 90000 }, async () => {
    const game = await openLevelFour(DESKTOP);
    const { page } = game;
    await page.evaluate(recordKeys);
    const theGames = ['z', 'Control+z', 'Control+Shift+Z', 'Control+y', 'y', 'r', 'h', 'ArrowLeft', 'Space', 'Escape'];
    const theBrowsers = ['Control+r', 'Control+w', 'Control+Shift+R', 'Control+h', 'F5', 'Alt+ArrowLeft', 'Tab'];
    for (const k of [...theGames, ...theBrowsers]) await page.keyboard.press(k);
    const seen = await page.evaluate(() => window.keysSeen);
    assert.equal(seen.length, theGames.length + theBrowsers.length, JSON.stringify(seen));
    seen.forEach(([key, ctrl, shift, prevented], i) => {
      const pressed = [...theGames, ...theBrowsers][i];
      assert.equal(prevented, i < theGames.length, `${pressed} (key ${key}, ctrl ${ctrl}, shift ${shift})`);
    });
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('keyboard play: level 1 from the menu by arrows, Enter and Space, with no pointer event', { timeout: 90000 }, async () => {
    const game = await openGame(env, DESKTOP);
    const { page } = game;
    await page.evaluate(() => {
      window.pointerEvents = 0;
      for (const name of ['pointerdown', 'mousedown', 'touchstart', 'click', 'wheel'])
        window.addEventListener(name, () => { window.pointerEvents += 1; }, true);
    });
    await waitForState(page, 'MENU');
    await page.keyboard.press('ArrowRight');  // the focus shows on the first disc
    await page.keyboard.press('Enter');
    await waitForState(page, 'SHOW_HELP');
    await page.keyboard.press('Enter');
    await waitForState(page, 'WAITING_INPUT');
    // The cursor shows, then comes onto the dot at (0, 1).
    for (let i = 0; i < 3; i++) await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Space');
    await waitForState(page, 'DRAGGING');
    await page.keyboard.press('ArrowRight');
    await page.waitForTimeout(400);
    await page.keyboard.press('Space');
    await waitForState(page, ['LEVEL_COMPLETED', 'LEVEL_COMPLETED_CONTINUE', 'LEVEL_STARTING']);
    assert.notEqual(await page.evaluate(() => localStorage.getItem('stripemix.level_completed_0')), null);
    await shot(page, '23-keyboard-solved.png');
    assert.equal(await page.evaluate(() => window.pointerEvents), 0);
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('the wheel over the canvas scrolls the menu and not the page', { timeout: 60000 }, async () => {
    const game = await openGame(env, DESKTOP);
    const { page } = game;
    await waitForState(page, 'MENU');
    await page.waitForTimeout(1500);  // the menu's opening slide
    const before = await where(page, 'disc', 0);
    await page.evaluate(() => {
      window.wheelsPrevented = [];
      window.addEventListener('wheel', (e) => window.wheelsPrevented.push(e.defaultPrevented));
    });
    await page.mouse.move(270, 480);
    await page.mouse.wheel(0, 400);
    await page.waitForTimeout(800);
    const after = await where(page, 'disc', 0);
    assert.ok(after.y < before.y - 20, `the menu moves up as the wheel turns down: ${before.y} then ${after.y}`);
    const prevented = await page.evaluate(() => window.wheelsPrevented);
    assert.ok(prevented.length > 0 && prevented.every(Boolean), JSON.stringify(prevented));
    assert.equal(await page.evaluate(() => window.scrollY), 0);
    await page.mouse.wheel(0, -400);
    await page.waitForTimeout(800);
    assert.ok((await where(page, 'disc', 0)).y > after.y + 20, 'and back down as it turns up');
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });
});
