// What the player must know, on the page: a "?code=" link that cannot be played and storage that
// will not keep progress each show a card on the canvas, once, that a tap or a key takes away
// and that reaches nothing under it; a lost WebGL context shows a line over the canvas while the
// game waits, gone once the context is back.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launch, notice, openGame, shot, state, waitForFirstFrame, waitForNotice, waitForState, where } from './harness.mjs';

const PHONE = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
const DESKTOP = { viewport: { width: 540, height: 960 }, deviceScaleFactor: 1 };
const PLAYING = ['WAITING_INPUT', 'DRAGGING'];
const DAMAGED_CODE = '1F8Q-T923';  // one character off a good code

// The smallest channel of a screenshot's pixel at a point in CSS pixels: white is 255.
const brightness = (image, p) => Math.min(...image.at(p).slice(0, 3));

let env;
before(async () => { env = await launch(); });
after(async () => { await env?.close(); });

// A point on the card's light face, left of its text.
async function cardFace(page) {
  const centre = await where(page, 'notice');
  const width = page.viewportSize().width;
  return { x: centre.x - width * 0.39, y: centre.y };
}

async function openAt(query, contextOptions, beforeLoad) {
  const context = await env.browser.newContext(contextOptions);
  const page = await context.newPage();
  const game = { context, page, log: [], errors: [] };
  page.on('console', (m) => game.log.push({ type: m.type(), text: m.text() }));
  page.on('pageerror', (e) => game.errors.push(String(e)));
  if (beforeLoad) await page.addInitScript(beforeLoad);
  await page.goto(env.url + query);
  await waitForFirstFrame(page);
  return game;
}

describe('notices on the page', () => {
  test('a ?code= link that cannot be played: the menu with a card saying why; a tap takes it away and opens nothing', { timeout: 60000 }, async () => {
    const game = await openAt(`?code=${DAMAGED_CODE}`, PHONE);
    const { page } = game;
    await waitForState(page, 'MENU', 20000);
    const text = await waitForNotice(page);
    assert.match(text, /^The level code 1F8Q-T923 cannot be played: the code does not check out/);
    assert.ok(game.log.some((l) => /Level code '1F8Q-T923' cannot be played/.test(l.text)), 'the log line as before');
    await page.waitForTimeout(1500);  // the menu's opening slide
    const face = await cardFace(page);
    const image = await shot(page, 'notice-bad-code.png');
    assert.ok(brightness(image, face) > 230, 'the card\'s light face on the canvas');
    assert.equal(await page.locator('#progress').isVisible(), false, 'the page\'s progress buttons wait too');

    // The tap lands on level 1's disc, under the card: the card goes, the level stays shut.
    const disc = await where(page, 'disc', 0);
    await page.touchscreen.tap(disc.x, disc.y);
    await page.waitForFunction(() => Module.ccall('stripemix_notice', 'string', [], []) === '');
    await page.waitForTimeout(300);
    assert.equal(await state(page), 'MENU');
    assert.ok(game.log.some((l) => l.text === 'Notice dismissed'));
    const gone = await shot(page, 'notice-bad-code-dismissed.png');
    assert.ok(brightness(gone, face) < 200, 'the card is gone from the canvas');
    assert.equal(await page.locator('#progress').isVisible(), true);
    await page.touchscreen.tap(disc.x, disc.y);
    await waitForState(page, 'SHOW_HELP');
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  // Every code in a link that cannot be played gets its card, the code shown as the link held
  // it (a control character as a blank, never cut at a NUL), and the log line stays one line.
  const badLinks = [
    ['?code=%00', /^The level code\s+cannot be played: a level code has only letters and digits, and the byte 0x00 is not one of them/],
    ['?code=1CZ7%009E72', /^The level code 1CZ7 9E72 cannot be played: .*the byte 0x00 is not one of them/],
    ['?code=1CZ7%0A9E72', /^The level code 1CZ7 9E72 cannot be played: .*the byte 0x0A is not one of them/],
    ['?code=%1B%5B31m', /^The level code\s+\[31m cannot be played: .*the byte 0x1B is not one of them/],
    ['?code=%E2%80%AE1CZ7', /^The level code\s+1CZ7 cannot be played: .*'U\+202E' is not one of them/],
    ['?level=B%07CMYc4BQTAAAAAKF', /^The level code B CMYc4BQTAAAAAKF cannot be played: .*the byte 0x07 is not one of them/],
    ['?code=%20', /^The level code\s+cannot be played: a level code has 8 letters and digits/],
  ];
  for (const [query, says] of badLinks) {
    test(`a link ${query} that cannot be played: the menu and its card`, { timeout: 60000 }, async () => {
      const game = await openAt(query, DESKTOP);
      const { page } = game;
      await waitForState(page, 'MENU', 20000);
      assert.match(await waitForNotice(page), says);
      const line = game.log.find((l) => /Level code '/.test(l.text));
      assert.ok(line, 'the log line');
      assert.ok(!/[\x00-\x1f\x7f\u202e]/.test(line.text), `the log line holds a control character: ${JSON.stringify(line.text)}`);
      assert.deepEqual(game.errors, []);
      await game.context.close();
    });
  }

  // Storage that will not keep progress: its card at start, once, whatever fails after.
  const refusals = [
    ['full (setItem throws QuotaExceededError)', /storage is full/, () => {
      Storage.prototype.setItem = function () { throw new DOMException('the quota has been exceeded', 'QuotaExceededError'); };
    }],
    ['refusing writes (setItem throws SecurityError)', /refused to store progress/, () => {
      Storage.prototype.setItem = function () { throw new DOMException('no writes here', 'SecurityError'); };
    }],
    ['refused altogether (localStorage throws)', /keeps its storage from the game/, () => {
      Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('site data is blocked', 'SecurityError'); } });
    }],
  ];
  for (const [what, wanted, breakIt] of refusals) {
    test(`storage ${what}: a card says progress lasts only while the page is open; a key takes it away, for good`, { timeout: 60000 }, async () => {
      const game = await openAt('', DESKTOP, breakIt);
      const { page } = game;
      const text = await waitForNotice(page);
      assert.match(text, wanted);
      assert.match(text, /lasts only while this page is open/);
      await waitForState(page, 'MENU');
      await page.waitForTimeout(1500);
      await shot(page, `notice-storage-${what.split(' ')[0]}.png`);
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => Module.ccall('stripemix_notice', 'string', [], []) === '');
      // More changes that are not kept (the sound toggle, twice) bring no second card.
      await page.keyboard.press('m');
      await page.keyboard.press('m');
      await page.waitForTimeout(500);
      assert.equal(await notice(page), '');
      assert.equal(game.log.filter((l) => /^Notice: /.test(l.text)).length, 1, JSON.stringify(game.log));
      assert.deepEqual(game.errors, []);
      await game.context.close();
    });
  }

  test('storage that keeps everything: no card', { timeout: 60000 }, async () => {
    const game = await openGame(env, DESKTOP);
    await waitForState(game.page, 'MENU');
    await game.page.waitForTimeout(500);
    assert.equal(await notice(game.page), '');
    assert.ok(!game.log.some((l) => /^Notice/.test(l.text)));
    await game.context.close();
  });

  test('a lost WebGL context: a line over the canvas while the game waits, gone when it is back', { timeout: 60000 }, async () => {
    const game = await openGame(env, DESKTOP);
    const { page } = game;
    await waitForState(page, 'MENU');
    const line = page.locator('#graphics-note');
    assert.equal(await line.isVisible(), false, 'no line while the game draws');
    await page.evaluate(() => {
      window.loseContext = document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context');
      window.loseContext.loseContext();
    });
    await line.waitFor({ state: 'visible', timeout: 5000 });
    assert.match(await line.textContent(), /graphics were lost: it waits for the browser to give them back/);
    await shot(page, 'notice-context-lost.png');
    await page.evaluate(() => window.loseContext.restoreContext());
    await line.waitFor({ state: 'hidden', timeout: 5000 });
    assert.equal(await line.textContent(), '');
    await page.waitForTimeout(300);
    await shot(page, 'notice-context-restored.png');
    assert.equal(await state(page), 'MENU');
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });
});
