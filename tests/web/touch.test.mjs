// Touch sizes and less motion on the page: on a touch phone both ways round and on a desktop
// size, every button of ours (the page's own and the game's) takes taps over 44 CSS pixels each
// way, a tap in a button's grown area outside its drawing works it; and with the system's
// reduced motion the menu stands at rest from its opening's first frames while the opening
// keeps its length.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launch, openGame, shot, state, waitForState } from './harness.mjs';

const LAYOUTS = [
  { name: 'phone upright', options: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true } },
  { name: 'phone on its side', options: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true } },
  { name: 'desktop', options: { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 } },
];
const SMALLEST = 44;
const OURS_IN_PLAY = ['undo', 'redo', 'restart', 'hint'];
const RULES_IN_PLAY = ['menu', 'prev', 'next'];
const SOLVED_FIRST = `if (localStorage.getItem('stripemix.start-count') === null)
  localStorage.setItem('stripemix.level_completed_0', '1');`;

let env;
before(async () => { env = await launch(); });
after(async () => { await env?.close(); });

async function areas(page, name) {
  const text = await page.evaluate((n) => Module.ccall('stripemix_button_areas', 'string', ['string'], [n]), name);
  if (!text) throw new Error(`${name} is not on the screen (state ${await state(page)})`);
  const v = text.split(' ').map(Number);
  return { drawn: { x: v[0], y: v[1], width: v[2], height: v[3] }, touch: { x: v[4], y: v[5], width: v[6], height: v[7] } };
}

// The part of a rectangle inside the viewport.
function shown(r, viewport) {
  const x = Math.max(r.x, 0), y = Math.max(r.y, 0);
  return { width: Math.min(r.x + r.width, viewport.width) - x, height: Math.min(r.y + r.height, viewport.height) - y };
}

const size = (r) => `${r.width.toFixed(1)} x ${r.height.toFixed(1)}`;

describe('touch sizes', () => {
  for (const layout of LAYOUTS) {
    test(`every button of ours takes taps over 44 CSS px: ${layout.name}`, { timeout: 90000 }, async () => {
      const viewport = layout.options.viewport;
      const menuGame = await openGame(env, layout.options);
      const { page } = menuGame;
      await waitForState(page, 'MENU', 20000);
      for (const id of ['copy-progress', 'paste-progress']) {
        const b = await page.evaluate((i) => {
          const r = document.getElementById(i).getBoundingClientRect();
          return { width: r.width, height: r.height };
        }, id);
        console.log(`${layout.name}: page button ${id} ${size(b)}`);
        assert.ok(b.width >= SMALLEST && b.height >= SMALLEST, `${id} is ${size(b)}`);
      }
      const marks = await areas(page, 'marks');
      const sound = await areas(page, 'sound');
      console.log(`${layout.name}: marks drawn ${size(marks.drawn)}, taps ${size(shown(marks.touch, viewport))}; ` +
        `sound drawn ${size(sound.drawn)}, taps ${size(shown(sound.touch, viewport))}`);
      const m = shown(marks.touch, viewport);
      assert.ok(m.width >= SMALLEST - 0.01 && m.height >= SMALLEST - 0.01, `marks takes taps over ${size(m)}`);
      await shot(page, `touch-${layout.name.replaceAll(' ', '-')}-menu.png`);
      assert.deepEqual(menuGame.errors, []);
      await menuGame.context.close();

      const playGame = await openGame(env, layout.options, { beforeLoad: SOLVED_FIRST });
      await waitForState(playGame.page, 'WAITING_INPUT', 20000);
      for (const name of [...OURS_IN_PLAY, ...RULES_IN_PLAY]) {
        const a = await areas(playGame.page, name);
        const t = shown(a.touch, viewport);
        console.log(`${layout.name}: ${name} drawn ${size(a.drawn)}, taps ${size(t)}`);
        assert.ok(a.touch.width >= a.drawn.width - 0.01 && a.touch.height >= a.drawn.height - 0.01, `${name}'s area holds its drawing`);
        if (OURS_IN_PLAY.includes(name))
          assert.ok(t.width >= SMALLEST - 0.01 && t.height >= SMALLEST - 0.01, `${name} takes taps over ${size(t)}`);
      }
      await shot(playGame.page, `touch-${layout.name.replaceAll(' ', '-')}-play.png`);
      assert.deepEqual(playGame.errors, []);
      await playGame.context.close();
    });
  }

  test('a tap in the hint button\'s area outside its drawing asks for a hint', { timeout: 60000 }, async () => {
    const game = await openGame(env, LAYOUTS[0].options, { beforeLoad: SOLVED_FIRST });
    const { page } = game;
    await waitForState(page, 'WAITING_INPUT', 20000);
    await page.waitForTimeout(300);
    const hint = await areas(page, 'hint');
    // Beside the drawing, in the grown area: between the drawing's right edge and the area's.
    const x = (hint.drawn.x + hint.drawn.width + hint.touch.x + hint.touch.width) / 2;
    const y = hint.drawn.y + hint.drawn.height / 2;
    assert.ok(x > hint.drawn.x + hint.drawn.width, 'the area reaches beyond the drawing');
    await page.touchscreen.tap(x, y);
    await page.waitForFunction(() => Module.ccall('stripemix_last_hint', 'string', [], []) !== '', null, { timeout: 5000 });
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });
});

// The menu's opening as the page sees it, one sample an animation frame: the game clock and
// disc 1's height, until the menu is open.
async function openingSamples(page) {
  return page.evaluate(() => new Promise((done) => {
    const samples = [];
    const look = () => {
      const where = Module.ccall('stripemix_where', 'string', ['string', 'number', 'number'], ['disc', 0, 0]);
      const clock = Module.ccall('stripemix_clock', 'number', [], []);
      const open = Module.ccall('stripemix_state', 'string', [], []) === 'MENU';
      samples.push({ clock, y: where ? Number(where.split(' ')[1]) : null, open });
      if (open || samples.length > 2000) done(samples); else requestAnimationFrame(look);
    };
    look();
  }));
}

describe('less motion', () => {
  test('the system\'s reduced motion shortens the menu\'s opening to a cut, not its length', { timeout: 90000 }, async () => {
    const settled = {};
    for (const reducedMotion of ['no-preference', 'reduce']) {
      const game = await openGame(env, { ...LAYOUTS[0].options, reducedMotion });
      const samples = await openingSamples(game.page);
      await game.page.waitForTimeout(200);
      const rest = (await openingSamples(game.page)).at(-1).y;
      // The game clock when disc 1 first stood at its resting height, and stayed there.
      let at = null;
      for (const s of samples) {
        if (s.y !== null && Math.abs(s.y - rest) < 0.5) { if (at === null) at = s.clock; } else at = null;
      }
      const openedAt = samples.at(-1).clock;
      console.log(`${reducedMotion}: disc 1 at rest from ${at?.toFixed(2)} s, the menu open at ${openedAt.toFixed(2)} s, ${samples.length} samples`);
      assert.ok(samples.at(-1).open, 'the menu opened');
      assert.ok(openedAt >= 1.25, `the opening took ${openedAt} s of game time`);
      settled[reducedMotion] = at;
      assert.deepEqual(game.errors, []);
      await game.context.close();
    }
    assert.ok(settled.reduce !== null && settled.reduce <= 0.3, `with reduced motion the menu stood still from ${settled.reduce} s`);
    assert.ok(settled['no-preference'] > 0.8, `with full motion the menu rose until ${settled['no-preference']} s`);
  });
});
