// The level editor and the page: the level the editor's replay builds on the desktop tools opens
// by its shared "?level=" link with every dot in the colour the editor showed it in, and the
// page's own editor opens from the menu by its key.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { close, launch, shot, waitForState, where, openGame } from './harness.mjs';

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
