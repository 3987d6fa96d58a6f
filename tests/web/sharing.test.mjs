// Sharing and codes on the page, on a touch phone upright and on its side and on a desktop
// window: the address carries "?code=" while a generated level shows (replaced, not pushed),
// Share copies the link where the browser has no share sheet and hands it to the sheet where it
// has one, a code typed into the page's field opens its level and a bad one says why on the
// game's card, and a solved endless level brings its card with Next (and the accessibility
// checker finds nothing while it shows).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { AxeBuilder } from '@axe-core/playwright';

import {
  launch, notice, openGame, shot, state, touchDrag, waitForNotice, waitForState, where,
} from './harness.mjs';

const SCREENS = [
  { name: 'phone upright', options: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true } },
  { name: 'phone on its side', options: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true } },
  { name: 'desktop', options: { viewport: { width: 1280, height: 800 } } },
];

// An easy 4 x 4 endless level (seed 0) and its three stripes, [column, row] to [column, row].
const ENDLESS = 'endless_size=4 endless_difficulty=1 endless_seed=0';
const ENDLESS_CODE = '10Z7-9E7Q';
const ENDLESS_STRIPES = [[[1, 2], [1, 0]], [[2, 0], [2, 2]], [[0, 1], [3, 1]]];
const DAMAGED = '1F8Q-T923';

// Stored settings before the game reads them; without a share sheet the clipboard is a stub
// that keeps what it is given (the headless browser's own asks for a permission).
function setUp({ items = '', sheet = false } = {}) {
  return `(() => {
    if (localStorage.getItem('stripemix.start-count') === null)
      for (const pair of ${JSON.stringify(items)}.split(' ').filter(Boolean)) {
        const [k, v] = pair.split('=');
        localStorage.setItem('stripemix.' + k, v);
      }
    window.copied = [];
    window.shared = [];
    const clipboard = { writeText: (t) => { window.copied.push(t); return Promise.resolve(); },
                        readText: () => Promise.resolve('') };
    Object.defineProperty(navigator, 'clipboard', { value: clipboard, configurable: true });
    if (${sheet}) navigator.share = (data) => { window.shared.push(data); return Promise.resolve(); };
    else delete Navigator.prototype.share;
  })();`;
}

async function press(game, touch, p) {
  if (touch) {
    await touchDrag(game, p, p, { steps: 2 });
  } else {
    await game.page.mouse.click(p.x, p.y);
  }
}

async function tapButton(game, touch, name) {
  await press(game, touch, await where(game.page, name));
}

async function waitForMenu(page) {
  await waitForState(page, 'MENU', 20000);
  await page.waitForTimeout(300);
}

const search = (page) => page.evaluate(() => window.location.search);
const solvedCard = (page) => page.evaluate(() => Module.ccall('stripemix_solved_card', 'string', [], []));
const codeOf = (log) => log.filter((l) => /^Level code /.test(l.text)).map((l) => l.text.slice(11));

let env;
before(async () => { env = await launch(); });
after(async () => { await env?.close(); });

for (const screen of SCREENS) {
  const touch = !!screen.options.hasTouch;
  const tag = screen.name.replace(/ /g, '-');
  describe(`sharing and codes, ${screen.name}`, () => {
    test('the address carries the code of the level in play, replaced at each endless step', { timeout: 90000 }, async () => {
      const game = await openGame(env, screen.options, { beforeLoad: setUp({ items: ENDLESS }) });
      const { page } = game;
      await waitForMenu(page);
      assert.equal(await search(page), '');
      await tapButton(game, touch, 'endless');
      await waitForState(page, 'WAITING_INPUT', 20000);
      await page.waitForFunction(() => window.location.search !== '', null, { timeout: 5000 });
      assert.equal(await search(page), `?code=${ENDLESS_CODE}`);
      // Leaving the menu may add the one entry Back returns by; the endless steps add none.
      const entries = await page.evaluate(() => history.length);
      await tapButton(game, touch, 'skip');
      await page.waitForFunction((c) => !window.location.search.includes(c), ENDLESS_CODE, { timeout: 10000 });
      await waitForState(page, 'WAITING_INPUT', 20000);
      const codes = codeOf(game.log);
      assert.equal(codes.length, 2, JSON.stringify(codes));
      assert.equal(await search(page), `?code=${codes[1]}`);
      assert.equal(await page.evaluate(() => history.length), entries, 'an endless step adds no history entry');
      // The address opens the same level in a new page.
      const again = await openGame(env, screen.options, { beforeLoad: setUp() });
      await again.page.goto(env.url + (await search(page)));
      await waitForState(again.page, 'WAITING_INPUT', 20000);
      assert.deepEqual(codeOf(again.log).slice(-1), [codes[1]]);
      await again.context.close();
      // Back in the menu the code goes from the address.
      await tapButton(game, touch, 'menu');
      await waitForMenu(page);
      assert.equal(await search(page), '');
      await game.context.close();
    });

    test('Share copies the link without a share sheet and hands it to one where there is', { timeout: 90000 }, async () => {
      for (const sheet of [false, true]) {
        const game = await openGame(env, screen.options, { beforeLoad: setUp({ items: ENDLESS, sheet }) });
        const { page } = game;
        await waitForMenu(page);
        await tapButton(game, touch, 'endless');
        await waitForState(page, 'WAITING_INPUT', 20000);
        await tapButton(game, touch, 'share');
        const link = new URL(env.url);
        link.searchParams.set('code', ENDLESS_CODE);
        if (sheet) {
          await page.waitForFunction(() => window.shared.length > 0, null, { timeout: 5000 });
          assert.deepEqual((await page.evaluate(() => window.shared)).map((d) => d.url), [link.href]);
          assert.deepEqual(await page.evaluate(() => window.copied), []);
          assert.equal(await notice(page), '');
        } else {
          await page.waitForFunction(() => window.copied.length > 0, null, { timeout: 5000 });
          assert.deepEqual(await page.evaluate(() => window.copied), [link.href]);
          assert.match(await waitForNotice(page), new RegExp(`The link to level ${ENDLESS_CODE} is copied`));
          await shot(page, `share-copied-${tag}.png`);
        }
        await game.context.close();
      }
    });

    test('a code typed into the page opens its level, a bad one says why', { timeout: 90000 }, async () => {
      const game = await openGame(env, screen.options, { beforeLoad: setUp() });
      const { page } = game;
      await waitForMenu(page);
      await tapButton(game, touch, 'enter-code');
      const input = page.locator('#code-input');
      await input.waitFor({ state: 'visible', timeout: 5000 });
      await shot(page, `code-entry-${tag}.png`);
      await input.fill(DAMAGED);
      await input.press('Enter');
      assert.match(await waitForNotice(page), /The level code 1F8Q-T923 cannot be played: the code does not check out/);
      assert.equal(await page.locator('#code-entry').isVisible(), false);
      await tapButton(game, touch, 'notice');
      await waitForMenu(page);
      // Letters typed there are the field's, not the game's keys ("m" is the sound toggle).
      const soundBefore = await page.evaluate(() => localStorage.getItem('stripemix.audio'));
      await tapButton(game, touch, 'enter-code');
      await input.waitFor({ state: 'visible', timeout: 5000 });
      await input.pressSequentially('1nb4 kabm');
      await input.press('Backspace');
      await input.pressSequentially('p');
      assert.equal(await page.evaluate(() => localStorage.getItem('stripemix.audio')), soundBefore);
      await page.locator('#code-open').click();
      await waitForState(page, 'WAITING_INPUT', 20000);
      assert.deepEqual(codeOf(game.log).slice(-1), ['1NB4-KABP']);
      assert.equal(await search(page), '?code=1NB4-KABP');
      await game.context.close();
    });

    test('a solved endless level brings its card; Next takes it away over the next level', { timeout: 90000 }, async () => {
      const game = await openGame(env, screen.options, { beforeLoad: setUp({ items: ENDLESS }) });
      const { page } = game;
      await waitForMenu(page);
      await tapButton(game, touch, 'endless');
      await waitForState(page, 'WAITING_INPUT', 20000);
      for (const [from, to] of ENDLESS_STRIPES) {
        const a = await where(page, 'cell', from[0], from[1]);
        const b = await where(page, 'cell', to[0], to[1]);
        if (touch) {
          await touchDrag(game, a, b);
        } else {
          await page.mouse.move(a.x, a.y);
          await page.mouse.down();
          await page.mouse.move(b.x, b.y, { steps: 12 });
          await page.mouse.up();
        }
        await page.waitForTimeout(200);
      }
      await page.waitForFunction(() => Module.ccall('stripemix_solved_card', 'string', [], []) !== '', null, { timeout: 15000 });
      const card = await solvedCard(page);
      assert.match(card, /^Endless 4 x 4, easy: 1 solved \| Time \d+:\d\d {3}Mistakes 0 {3}Hints 0 \| Level code 10Z7-9E7Q$/);
      await waitForState(page, 'WAITING_INPUT', 20000);
      await page.waitForTimeout(500);
      await shot(page, `solved-card-${tag}.png`);
      const found = await new AxeBuilder({ page }).analyze();
      assert.deepEqual(found.violations.map((v) => `${v.id}: ${v.help}`), [], 'the solved card');
      assert.equal(await page.evaluate(() => localStorage.getItem('stripemix.endless_solved_4_1')), '1');
      await tapButton(game, touch, 'solved-next');
      await page.waitForFunction(() => Module.ccall('stripemix_solved_card', 'string', [], []) === '', null, { timeout: 5000 });
      assert.equal(await state(page), 'WAITING_INPUT');
      await game.context.close();
    });
  });
}
