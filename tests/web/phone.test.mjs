// The page as a phone app and for a screen reader: Back returns from a level to the menu and
// leaves from the menu, the live region says what the game does, the accessibility checker finds
// nothing in the menu, in play or over the editor, the statistics, My levels, a help screen and a
// notice, a pinch is left to the browser, and a refused stripe and a solved level vibrate while
// the sound is on.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { AxeBuilder } from '@axe-core/playwright';

import { launch, state, touchDrag, waitForFirstFrame, waitForState, where } from './harness.mjs';

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const PHONE_LANDSCAPE = { ...PHONE, viewport: { width: 844, height: 390 } };
const DESKTOP = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 };
const SIZES = [['phone portrait', PHONE], ['phone landscape', PHONE_LANDSCAPE], ['desktop', DESKTOP]];
const PLAYING = ['WAITING_INPUT', 'DRAGGING', 'SHOW_HELP'];
const MENU = ['MENU', 'LOAD_MENU'];
const AT_LEVEL_4 = { 'stripemix.level_completed_0': '1', 'stripemix.level_completed_1': '1', 'stripemix.level_completed_2': '1' };
const BEFORE = 'data:text/html,<title>before</title>the page before the game';
// A progress code with one made level in it ("level 1"), as the desktop's --export-progress
// writes it.
const KEPT_LEVEL = 'SMX2.0..ec77e5b1c23fad3f:221294663:221294663:bGV2ZWwgMQ:QkNNWWM0QlFUQUFBQUFLRg.c0bc74f9';

let env;
before(async () => { env = await launch(); });
after(async () => { await env?.close(); });

// Before the page loads: the stored items (once), every sentence the live region is given, and
// every vibration asked for.
function watchPage(items) {
  if (location.protocol === 'data:') return;  // the page before the game
  if (localStorage.getItem('stripemix.start-count') === null)
    for (const [k, v] of Object.entries(items)) localStorage.setItem(k, v);
  window.spokenTexts = [];
  window.vibrations = [];
  navigator.vibrate = (ms) => { window.vibrations.push(ms); return true; };
  document.addEventListener('DOMContentLoaded', () => {
    const region = document.getElementById('spoken');
    new MutationObserver(() => window.spokenTexts.push(region.textContent.trim()))
      .observe(region, { childList: true, characterData: true, subtree: true });
  });
}

// The game on a page that has a page before it in its history.
async function open(contextOptions, items = {}) {
  const context = await env.browser.newContext(contextOptions);
  const page = await context.newPage();
  const game = { context, page, errors: [] };
  page.on('pageerror', (e) => game.errors.push(String(e)));
  await page.addInitScript(watchPage, items);
  await page.goto(BEFORE);
  await page.goto(env.url);
  await waitForFirstFrame(page);
  return game;
}

const spoken = (page) => page.evaluate(() => window.spokenTexts);
const vibrations = (page) => page.evaluate(() => window.vibrations);

async function waitForSpoken(page, wanted, timeout = 10000) {
  try {
    await page.waitForFunction((w) => window.spokenTexts.some((t) => t.includes(w)), wanted, { timeout, polling: 50 });
  } catch {
    throw new Error(`the live region never said "${wanted}"; it said ${JSON.stringify(await spoken(page))}`);
  }
}

async function press(game, contextOptions, p) {
  if (contextOptions.hasTouch) await game.page.touchscreen.tap(p.x, p.y);
  else await game.page.mouse.click(p.x, p.y);
}

// Taps or clicks `what` (a disc, a menu entry) once the menu has settled.
async function openFromMenu(game, contextOptions, what, a) {
  await waitForState(game.page, 'MENU', 20000);
  await game.page.waitForTimeout(300);
  await press(game, contextOptions, await where(game.page, what, a));
  await waitForState(game.page, ['LEVEL_STARTING', ...PLAYING]);
  // The entry of the level is pushed after the frame that opened it.
  await game.page.waitForFunction(() => history.state?.stripemixPlay === true, null, { timeout: 5000 });
}

async function leaveHelp(game, contextOptions) {
  await waitForState(game.page, PLAYING, 15000);
  if ((await state(game.page)) !== 'SHOW_HELP') return;
  await game.page.waitForTimeout(1500);  // the camera arrives first
  const v = game.page.viewportSize();
  await press(game, contextOptions, { x: v.width / 2, y: v.height / 2 });
  await waitForState(game.page, ['WAITING_INPUT']);
}

describe('Back on the page', () => {
  for (const [name, size] of SIZES) {
    test(`${name}: Back from a level returns to the menu, from the menu it leaves`, { timeout: 90000 }, async () => {
      const game = await open(size);
      const { page } = game;
      await openFromMenu(game, size, 'disc', 0);
      await page.goBack();
      await waitForState(page, MENU);
      assert.equal(new URL(page.url()).origin, new URL(env.url).origin, 'still on the game');
      await waitForState(page, 'MENU');
      await page.goBack();
      await page.waitForURL((u) => u.protocol === 'data:', { timeout: 10000 });
      assert.deepEqual(game.errors, []);
      await game.context.close();
    });
  }

  test('phone: Back from the day\'s puzzle; the menu button drops the level\'s entry, so one Back leaves', { timeout: 90000 }, async () => {
    const game = await open(PHONE);
    const { page } = game;
    await openFromMenu(game, PHONE, 'daily');
    await page.goBack();
    await waitForState(page, MENU);

    await openFromMenu(game, PHONE, 'disc', 0);
    await leaveHelp(game, PHONE);
    await press(game, PHONE, await where(page, 'menu'));
    await waitForState(page, 'MENU');
    await page.waitForFunction(() => history.state?.stripemixPlay !== true, null, { timeout: 5000 });
    await page.goBack();
    await page.waitForURL((u) => u.protocol === 'data:', { timeout: 10000 });
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });
});

describe('what a screen reader hears', () => {
  // Level 4: the red dot's stripe straight across first brings red where the mix is wanted.
  const RED = { from: [0, 2], to: [4, 2] };
  const YELLOW = { from: [2, 4], to: [2, 0] };
  const drag = async (game, m) => touchDrag(game, await where(game.page, 'cell', ...m.from), await where(game.page, 'cell', ...m.to));

  const PHONES = SIZES.slice(0, 2);
  for (const [name, size] of PHONES) test(`${name}: the level, refusals with what they lacked, laying, undo, redo, the hint, the solved level; each refusal and the solve vibrate`, { timeout: 120000 }, async () => {
    const game = await open(size, AT_LEVEL_4);
    const { page } = game;
    await waitForSpoken(page, 'Level 4: 5 rows by 5 columns, 4 dots.');
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { role: c.getAttribute('role'), name: c.getAttribute('aria-label') };
    });
    assert.equal(canvas.role, 'application');
    assert.match(canvas.name, /^Stripemix/);
    await leaveHelp(game, size);

    // The first refusal of a run brings its help screen; each says what the paint lacked.
    await drag(game, RED);
    await waitForSpoken(page, 'Refused: needs more yellow.');
    await leaveHelp(game, size);
    await drag(game, RED);
    await waitForSpoken(page, 'Refused: needs more yellow.');
    await waitForState(page, 'WAITING_INPUT');

    await drag(game, YELLOW);
    await waitForSpoken(page, 'Stripe laid from row 5, column 3 to row 1, column 3, yellow (red 0.27, yellow 1, blue 0). Stripes laid: 1 of 2.');
    await waitForState(page, 'WAITING_INPUT');
    await press(game, size, await where(page, 'undo'));
    await waitForSpoken(page, 'Undone. Taken back: the stripe from row 5, column 3 to row 1, column 3. Stripes laid: 0 of 2.');
    await press(game, size, await where(page, 'redo'));
    await waitForSpoken(page, 'Redone. Laid again: the stripe from row 5, column 3 to row 1, column 3. Stripes laid: 1 of 2.');
    await press(game, size, await where(page, 'hint'));
    await waitForSpoken(page, 'Hint: a stripe from row 3, column 1 to row 3, column 5.');
    assert.deepEqual(await vibrations(page), [40, 40], 'one short buzz a refusal, none for the rest');

    await drag(game, RED);
    await waitForSpoken(page, 'Level solved!');
    assert.deepEqual(await vibrations(page), [40, 40, 80]);
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('phone with the sound off: a refusal and a solve say so but do not vibrate; Back from the level it opened in', { timeout: 90000 }, async () => {
    const game = await open(PHONE, { ...AT_LEVEL_4, 'stripemix.audio': '0' });
    const { page } = game;
    await leaveHelp(game, PHONE);
    await drag(game, RED);
    await waitForSpoken(page, 'Refused: needs more yellow.');
    await leaveHelp(game, PHONE);
    await drag(game, YELLOW);
    await waitForState(page, 'WAITING_INPUT');
    await drag(game, RED);
    await waitForSpoken(page, 'Level solved!');
    assert.deepEqual(await vibrations(page), []);
    // The game opened in a level, not the menu; once touched, Back still returns to the menu.
    await page.goBack();
    await waitForState(page, MENU);
    assert.equal(new URL(page.url()).origin, new URL(env.url).origin, 'still on the game');
    await game.context.close();
  });

  test('desktop: the board as text lists the whole board; a picked dot says where it reaches; two picked by keys lay their stripe; the game\'s keys work from the list', { timeout: 90000 }, async () => {
    const game = await open(DESKTOP, AT_LEVEL_4);
    const { page } = game;
    await leaveHelp(game, DESKTOP);
    // Reached by Tab alone, past the canvas, the page's button opens the list over the board.
    for (let i = 0; i < 6 && await page.evaluate(() => document.activeElement?.id) !== 'board-text-open'; i++)
      await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'board-text-open');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.activeElement?.id === 'board-dots');
    const lines = () => page.evaluate(() => [...document.querySelectorAll('#board-dots li')].map((li) => li.textContent));
    const listed = await lines();
    assert.equal(listed.filter((t) => / dot, /.test(t)).length, 4, listed.join(' | '));
    assert.equal(listed.filter((t) => /: a hole\.$/.test(t)).length, 16, listed.join(' | '));
    assert.ok(listed.includes('Row 3, column 1: start dot, red (red 1, yellow 0.15, blue 0.15). A stripe can start here.'), listed.join(' | '));
    assert.ok(listed.some((t) => /^Row 3, column 5: target dot, .*, not reached yet\./.test(t)), listed.join(' | '));

    const goTo = async (text) => {
      for (let i = 0; i < 2 * listed.length; i++) {
        const active = await page.evaluate(() => document.querySelector('#board-dots li[aria-selected="true"]').textContent);
        if (active.startsWith(text)) return;
        await page.keyboard.press('ArrowDown');
      }
      throw new Error(`no line "${text}" in the list`);
    };
    // Two dots in neither one row nor one column: refused with the reason, nothing drawn.
    await goTo('Row 1, column 3');
    await page.keyboard.press('Enter');
    await waitForSpoken(page, 'Stripe from row 1, column 3. To row 5, column 3: brings yellow (red 0.27, yellow 1, blue 0), a match.');
    await goTo('Row 3, column 1');
    await page.keyboard.press('Enter');
    await waitForSpoken(page, 'Those dots are not in one row or column.');
    await page.keyboard.press('Escape');
    await goTo('Row 5, column 3');
    await page.keyboard.press('Enter');
    await goTo('Row 1, column 3');
    await page.keyboard.press('Enter');
    await waitForSpoken(page, 'Stripe laid from row 5, column 3 to row 1, column 3, yellow (red 0.27, yellow 1, blue 0). Stripes laid: 1 of 2.');
    assert.equal(await page.evaluate(() => Module.ccall('stripemix_stripes', 'number', [], [])), 1);
    await page.waitForFunction(() => [...document.querySelectorAll('#board-dots li')].some((li) => /^Row 1, column 3: target dot, .*, reached\./.test(li.textContent)));
    await page.waitForFunction(() => [...document.querySelectorAll('#board-dots li')].some((li) => li.textContent === 'Stripe 1: from row 5, column 3 to row 1, column 3, yellow (red 0.27, yellow 1, blue 0).'));
    // Undo, redo and the hint from the list.
    await page.keyboard.press('z');
    await waitForSpoken(page, 'Undone. Taken back: the stripe from row 5, column 3 to row 1, column 3. Stripes laid: 0 of 2.');
    await page.keyboard.press('y');
    await waitForSpoken(page, 'Redone. Laid again: the stripe from row 5, column 3 to row 1, column 3. Stripes laid: 1 of 2.');
    await page.keyboard.press('h');
    await waitForSpoken(page, 'Hint: a stripe from row 3, column 1 to row 3, column 5.');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'board-dots');
    // Esc with no dot picked goes to the menu, and the keys go back to the game.
    await page.keyboard.press('Escape');
    await waitForSpoken(page, 'Level menu.');
    assert.equal(await page.evaluate(() => document.getElementById('board-text').hidden), true);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'canvas');
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('desktop: the menu and its focused entry by keys', { timeout: 60000 }, async () => {
    const game = await open(DESKTOP);
    const { page } = game;
    await waitForSpoken(page, 'Level menu.');
    await waitForState(page, 'MENU', 20000);
    await page.keyboard.press('ArrowRight');
    await waitForSpoken(page, 'Level 1, open');
    await page.keyboard.press('ArrowRight');
    await waitForSpoken(page, 'Level 2, locked');
    await page.keyboard.press('Home');
    await waitForSpoken(page, 'Sound: on');
    await game.context.close();
  });
});

describe('accessibility and zoom', () => {
  for (const [name, size] of SIZES) {
    test(`${name}: no violations in the menu, the list over it, the code form, in play and the list over the board`, { timeout: 90000 }, async () => {
      const game = await open(size);
      const { page } = game;
      await waitForState(page, 'MENU', 20000);
      const inMenu = await new AxeBuilder({ page }).analyze();
      assert.deepEqual(inMenu.violations.map((v) => `${v.id}: ${v.help}`), [], 'the menu');
      // The board-as-text list opened over the menu (no board: its one line says so).
      const openList = async () => {
        await page.focus('#board-text-open');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.activeElement?.id === 'board-dots');
      };
      const closeList = () => page.evaluate(() => document.getElementById('board-text-close').click());
      await openList();
      const listInMenu = await new AxeBuilder({ page }).analyze();
      assert.deepEqual(listInMenu.violations.map((v) => `${v.id}: ${v.help}`), [], 'the list over the menu');
      await closeList();
      // The code form.
      await press(game, size, await where(page, 'enter-code'));
      await page.waitForFunction(() => document.activeElement?.id === 'code-input');
      const codeForm = await new AxeBuilder({ page }).analyze();
      assert.deepEqual(codeForm.violations.map((v) => `${v.id}: ${v.help}`), [], 'the code form');
      await page.keyboard.press('Escape');
      await openFromMenu(game, size, 'disc', 0);
      await waitForState(page, PLAYING);
      const inPlay = await new AxeBuilder({ page }).analyze();
      assert.deepEqual(inPlay.violations.map((v) => `${v.id}: ${v.help}`), [], 'in play');
      await openList();
      const listInPlay = await new AxeBuilder({ page }).analyze();
      assert.deepEqual(listInPlay.violations.map((v) => `${v.id}: ${v.help}`), [], 'the list in play');
      await game.context.close();
    });
  }

  // The screens drawn on the canvas change what the page says, not its elements: each is checked
  // as it shows, opened as a player opens it.
  for (const [name, size] of [SIZES[0], SIZES[2]]) {
    test(`${name}: no violations over the editor, the statistics, My levels, a help screen and a notice`, { timeout: 120000 }, async () => {
      const showing = (page, screen) => page.waitForFunction(
        (s) => Module.ccall('stripemix_layout', 'string', [], []).includes(`"screen":"${s}"`), screen, { timeout: 15000 });
      const check = async (page, what) => {
        const found = await new AxeBuilder({ page }).analyze();
        assert.deepEqual(found.violations.map((v) => `${v.id}: ${v.help}`), [], what);
      };
      const game = await open(size);
      const { page } = game;
      for (const [entry, screen] of [['make-level', 'editor'], ['statistics', 'statistics']]) {
        await waitForState(page, 'MENU', 20000);
        await page.waitForTimeout(300);
        await press(game, size, await where(page, entry));
        await showing(page, screen);
        await check(page, screen);
        await page.keyboard.press('Escape');
        await page.waitForFunction(
          (s) => !Module.ccall('stripemix_layout', 'string', [], []).includes(`"screen":"${s}"`), screen, { timeout: 15000 });
      }
      // My levels shows once a level is kept: one carried in by a progress code.
      const imported = await page.evaluate((code) => Module.ccall('stripemix_import_progress', 'string', ['string'], [code]), KEPT_LEVEL);
      await page.waitForFunction(() => Module.ccall('stripemix_where', 'string', ['string', 'number', 'number'], ['my-levels', 0, 0]) !== '', null, { timeout: 15000 })
        .catch(() => assert.fail(`no My levels in the menu after the import (${imported})`));
      await press(game, size, await where(page, 'my-levels'));
      await showing(page, 'my-levels');
      await check(page, 'my levels');
      await page.keyboard.press('Escape');
      await openFromMenu(game, size, 'disc', 0);
      await waitForState(page, 'SHOW_HELP', 15000);
      await showing(page, 'help');
      await check(page, 'a help screen');
      await game.page.goto(`${env.url}?code=NOT-A-CODE`);
      await waitForFirstFrame(page);
      await showing(page, 'notice');
      await check(page, 'a notice');
      await game.context.close();
    });
  }

  test('phone: a second finger on the canvas is left to the browser\'s pinch zoom; one finger is the game\'s', { timeout: 60000 }, async () => {
    const game = await open(PHONE);
    const { page } = game;
    await waitForState(page, 'MENU', 20000);
    await page.evaluate(() => {
      window.touchesSeen = [];
      for (const type of ['touchstart', 'touchmove', 'touchend'])
        document.addEventListener(type, (e) => window.touchesSeen.push(`${type} ${e.touches.length} ${e.defaultPrevented}`));
    });
    const cdp = await game.context.newCDPSession(page);
    const finger = (id, x, y) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [finger(1, 150, 400)] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [finger(1, 150, 440)] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [finger(1, 150, 440), finger(2, 250, 400)] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [finger(1, 140, 460), finger(2, 260, 380)] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForTimeout(200);
    const seen = await page.evaluate(() => window.touchesSeen);
    assert.deepEqual(seen.slice(0, 4), ['touchstart 1 false', 'touchmove 1 true', 'touchstart 2 false', 'touchmove 2 false'], seen.join(', '));
    await game.context.close();
  });
});
