// The level editor and the page: the level the editor's replay builds on the desktop tools opens
// by its shared "?level=" link with every dot in the colour the editor showed it in; a level made
// in the page's own editor and shared there opens from the link its Share copied; and the
// editor opens from the menu by its key.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { close, launch, shot, waitForNotice, waitForState, where, openGame } from './harness.mjs';

const REPO = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const SIM = process.env.STRIPEMIX_SIM ?? join(REPO, 'build-test/src/app/sim/stripemix-sim');
const REPLAY = join(REPO, 'tests/replays/editor_make_test_save_relaunch.replay');
const PHONE = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

// The link the editor shared and its dots as the editor showed them, from the replay's run.
function madeLevel() {
  assert.ok(existsSync(SIM), `the desktop tools are not built at ${SIM} (set STRIPEMIX_SIM)`);
  const dir = mkdtempSync(join(tmpdir(), 'editor-'));
  try {
    const out = execFileSync(SIM, ['replay', REPLAY, '--prefs', join(dir, 'prefs')], { encoding: 'utf8' });
    const link = out.match(/Share level code ([A-Za-z0-9_-]+): copied/);
    assert.ok(link, 'the replay shares no code');
    const dump = out.split('\n').find((l) => l.includes(' dump {') && l.includes('"editor"'));
    assert.ok(dump, 'the replay dumps no editor');
    const editor = JSON.parse(dump.slice(dump.indexOf('{'))).editor;
    const dots = [
      ...editor.dots.map((d) => ({ cell: d.cell, shows: d.shows, what: 'start' })),
      ...editor.stripes.map((s) => ({ cell: s.to, shows: s.shows, what: 'target' })),
    ];
    return { link: `?level=${link[1]}`, dots };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

let env;
before(async () => { env = await launch(); });
after(async () => { await env?.close(); });

const openPage = (query) => openGame(env, PHONE, { query });

describe('the level editor on the web build', () => {
  test('the shared link opens the board the editor made: each dot in its colour', { timeout: 90000 }, async () => {
    const { link, dots } = madeLevel();
    assert.equal(dots.length, 4);
    const { context, page } = await openPage(link);
    await waitForState(page, 'WAITING_INPUT', 20000);
    const image = await shot(page, 'editor-level.png');
    for (const dot of dots) {
      const p = await where(page, 'cell', dot.cell[0], dot.cell[1]);
      const wanted = dot.shows.map((v) => Math.round(v * 255));
      assert.ok(close(image.at(p), wanted, 10),
        `${dot.what} dot at ${dot.cell} shows ${image.at(p).slice(0, 3)}, wanted ${wanted}`);
    }
    await context.close();
  });

  test('a level made in the page\'s editor and shared opens from the link Share copied', { timeout: 90000 }, async () => {
    // No share sheet: Share copies the link, into a stub that keeps it.
    const noSheet = () => {
      window.copied = [];
      const clipboard = { writeText: (t) => { window.copied.push(t); return Promise.resolve(); },
                          readText: () => Promise.resolve('') };
      Object.defineProperty(navigator, 'clipboard', { value: clipboard, configurable: true });
      delete Navigator.prototype.share;
    };
    const DESKTOP = { viewport: { width: 540, height: 960 } };
    const maker = await openGame(env, DESKTOP, { beforeLoad: noSheet });
    const { page } = maker;
    await waitForState(page, 'MENU', 20000);
    await page.waitForTimeout(300);
    await page.keyboard.press('e');
    await page.waitForTimeout(300);
    const click = async (what, a, b) => {
      const p = await where(page, what, a, b);
      await page.mouse.click(p.x, p.y);
      await page.waitForTimeout(80);
    };
    const drag = async (from, to) => {
      const a = await where(page, 'cell', ...from), b = await where(page, 'cell', ...to);
      await page.mouse.move(a.x, a.y);
      await page.mouse.down();
      await page.mouse.move(b.x, b.y, { steps: 10 });
      await page.mouse.up();
      await page.waitForTimeout(80);
    };
    // Three rows; a red dot (the dot tool's first tap puts it, the second lets go of it) and a
    // blue one painted from the palette; a red stripe along row 1 and a blue one across it.
    await click('editor-rows-less');
    await click('editor-rows-less');
    await click('cell', 0, 1);
    await click('cell', 0, 1);
    await click('cell', 2, 0);
    await click('editor-paint-5');
    await drag([0, 1], [4, 1]);
    await drag([2, 0], [2, 2]);
    await click('editor-share');
    await page.waitForFunction(() => window.copied.length > 0, null, { timeout: 5000 });
    const link = new URL(await page.evaluate(() => window.copied[0]));
    const code = link.searchParams.get('level');
    assert.ok(code && code.length >= 16, `the copied link ${link.href} carries no full-level code`);
    await waitForNotice(page);
    await shot(page, 'editor-shared.png');
    await maker.context.close();

    const { context, page: opened, log } = await openPage(link.search);
    await waitForState(opened, 'WAITING_INPUT', 20000);
    assert.ok(log.some((l) => l.text.startsWith(`Level code ${code}`)), JSON.stringify(log));
    const image = await shot(opened, 'editor-shared-opened.png');
    for (const [cell, wanted] of [[[0, 1], [255, 0, 0]], [[2, 0], [42, 128, 204]]]) {
      const p = await where(opened, 'cell', cell[0], cell[1]);
      assert.ok(close(image.at(p), wanted, 10), `dot at ${cell} shows ${image.at(p).slice(0, 3)}, wanted ${wanted}`);
    }
    await context.close();
  });

  test('E in the menu opens the editor, Escape goes back', { timeout: 60000 }, async () => {
    const { context, page, log } = await openPage('');
    await waitForState(page, 'MENU', 20000);
    await page.keyboard.press('e');
    await page.waitForTimeout(300);
    assert.ok(log.some((l) => l.text.includes('Editor: open')), JSON.stringify(log));
    await shot(page, 'editor-page.png');
    await page.keyboard.press('Escape');
    await page.waitForTimeout(300);
    assert.ok(log.some((l) => l.text.includes('Editor: close')), JSON.stringify(log));
    await context.close();
  });
});
