// The menu on a phone page: its five columns whole after the browser's bars take some height,
// its discs scrolled up out of sight under the page's progress buttons and the toggles (the
// pixels there stay the background's), and those buttons with their note kept through a paste.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launch, openGame, shot, waitForState, where } from './harness.mjs';

const PHONE = { viewport: { width: 390, height: 800 }, deviceScaleFactor: 1 };

let env;
before(async () => { env = await launch(); });
after(async () => { await env?.close(); });

async function menuAtRest(page) {
  await waitForState(page, 'MENU');
  await page.waitForTimeout(1500);  // the menu's opening slide
}

async function box(page, id) {
  return page.evaluate((i) => {
    const b = document.getElementById(i).getBoundingClientRect();
    return { left: b.left, top: b.top, right: b.right, bottom: b.bottom, shown: b.width > 0 };
  }, id);
}

describe('the menu on a phone page', () => {
  test('the five columns stay whole when the browser bars take height', { timeout: 60000 }, async () => {
    const game = await openGame(env, PHONE);
    const { page } = game;
    await menuAtRest(page);
    for (const height of [740, 780]) {
      await page.setViewportSize({ width: 390, height });
      await page.waitForTimeout(400);
      const first = await where(page, 'disc', 0), last = await where(page, 'disc', 4);
      const radius = (last.x - first.x) / 4 / 3;  // discs are a third of their spacing across
      assert.ok(first.x - radius >= -0.5, `390x${height}: disc 1 reaches ${first.x - radius}`);
      assert.ok(last.x + radius <= 390.5, `390x${height}: disc 5 reaches ${last.x + radius}`);
    }
    await shot(page, 'layout-390x780-menu.png');
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('discs scrolled up leave only the background under the page buttons and toggles', { timeout: 60000 }, async () => {
    const game = await openGame(env, PHONE);
    const { page } = game;
    await menuAtRest(page);
    const buttons = await box(page, 'progress');
    assert.ok(buttons.shown, 'the progress buttons show with the menu');
    const band = Math.ceil(buttons.bottom) + 2;
    const rest = await shot(page, 'layout-menu-at-rest.png');

    // The finger takes the first row up under the buttons, holds still, and lifts.
    const start = await where(page, 'disc', 0);
    const lift = start.y - (buttons.top + buttons.bottom) / 2;
    await page.mouse.move(200, 600);
    await page.mouse.down();
    await page.mouse.move(200, 600 - lift, { steps: 20 });
    await page.waitForTimeout(300);
    await page.mouse.up();
    await page.waitForTimeout(500);
    const disc = await where(page, 'disc', 0);
    assert.ok(disc.y > buttons.top && disc.y < buttons.bottom, `disc 1 at ${disc.y}, the buttons ${buttons.top} to ${buttons.bottom}`);
    const scrolled = await shot(page, 'layout-menu-scrolled.png');

    let differing = 0;
    for (let y = 0; y < band; y++)
      for (let x = 0; x < 390; x++) {
        const a = rest.at({ x, y }), b = scrolled.at({ x, y });
        if (a.slice(0, 3).some((v, i) => Math.abs(v - b[i]) > 2)) differing++;
      }
    assert.equal(differing, 0, `pixels over the top ${band} rows that are not as at rest`);
    // The discs do show below it.
    const below = await where(page, 'disc', 10);
    assert.ok(below.y > band && below.y < 800);
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('after a paste the buttons and the note stay while the menu comes back', { timeout: 60000 }, async () => {
    const game = await openGame(env, PHONE);
    const { page } = game;
    await game.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: env.url });
    page.on('dialog', (d) => d.dismiss());
    await menuAtRest(page);
    const code = await page.evaluate(() => Module.ccall('stripemix_export_progress', 'string', [], []));
    await page.evaluate((c) => navigator.clipboard.writeText(c), code);
    await page.click('#paste-progress');
    await page.waitForFunction(() => document.getElementById('progress-note').textContent === 'Progress pasted.');
    // Sampled every frame or so through the menu's opening and a little after.
    const seen = await page.evaluate(() => new Promise((done) => {
      const samples = [];
      const until = performance.now() + 1800;
      const look = () => {
        const shown = document.getElementById('paste-progress').getBoundingClientRect().width > 0;
        samples.push(`${shown ? 'shown' : 'hidden'}: ${document.getElementById('progress-note').textContent}`);
        if (performance.now() < until) requestAnimationFrame(look); else done(samples);
      };
      look();
    }));
    assert.ok(seen.length > 20, `${seen.length} samples`);
    assert.deepEqual([...new Set(seen)], ['shown: Progress pasted.']);
    await waitForState(page, 'MENU');
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });
});
