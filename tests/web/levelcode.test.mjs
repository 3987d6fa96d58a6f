// Full-level codes in the browser: "?level=" opens the level a code carries with the dots and
// colours `stripemix-sim levels show` gives for it, a long one typed into the page's code field
// opens as typed (its case and every symbol kept), and a code whose level fails a check shows
// the menu with the check named.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { close, launch, shot, state, waitForState, where, openGame } from './harness.mjs';

const REPO = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const SIM = process.env.STRIPEMIX_SIM ?? join(REPO, 'build-test/src/app/sim/stripemix-sim');
const PHONE = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

function sim(...args) {
  assert.ok(existsSync(SIM), `the desktop tools are not built at ${SIM} (set STRIPEMIX_SIM)`);
  return execFileSync(SIM, args, { encoding: 'utf8' });
}

let env;
before(async () => { env = await launch(); });
after(async () => { await env?.close(); });

const openPage = (query) => openGame(env, PHONE, { query });

describe('full-level codes on the web build', () => {
  test('?level= opens the board that levels show gives for the code: the same dots and colours', { timeout: 90000 }, async () => {
    // A generated 7x7 level carried whole, so that the page makes nothing itself.
    const code = sim('levels', 'encode', '17Z7-9E7B').trim();
    const shown = JSON.parse(sim('levels', 'show', code, '--json'));
    const { context, page } = await openPage(`?level=${code}`);
    await waitForState(page, 'WAITING_INPUT', 20000);
    const fingerprint = await page.evaluate(() => Module.ccall('stripemix_level_fingerprint', 'string', [], []));
    assert.equal(fingerprint, shown.fingerprint);
    const image = await shot(page, 'level-code.png');
    for (const start of shown.starts) {
      const p = await where(page, 'cell', start.cell[0], start.cell[1]);
      const wanted = start.shows.map((v) => Math.round(v * 255));
      assert.ok(close(image.at(p), wanted, 10), `dot ${start.label} at ${start.cell} shows ${image.at(p).slice(0, 3)}, wanted ${wanted}`);
    }
    await context.close();
  });

  test('a full-level code typed into the page\'s field opens its level', { timeout: 90000 }, async () => {
    // A 9x9 level carried whole: longer than the field once took, in both cases, with '_'.
    const code = sim('levels', 'encode', '118H-72BQ').trim();
    assert.ok(code.length > 64 && /[a-z]/.test(code) && /[A-Z]/.test(code), code);
    const { context, page, log } = await openPage('');
    await waitForState(page, 'MENU', 20000);
    await page.waitForTimeout(300);
    await page.keyboard.press('o');
    const input = page.locator('#code-input');
    await input.waitFor({ state: 'visible', timeout: 5000 });
    await input.pressSequentially(code);
    await input.press('Enter');
    await waitForState(page, 'WAITING_INPUT', 20000);
    assert.ok(log.some((l) => l.text.startsWith(`Level code ${code}`)), JSON.stringify(log.slice(-5)));
    await context.close();
  });

  test('a level failing a check opens nowhere and the log names the check', { timeout: 60000 }, async () => {
    // Two red dots the solution leaves unjoined: a shortcut.
    const code = 'BBxg5yCDYAAAAA58';
    const { context, page, log } = await openPage(`?level=${code}`);
    await waitForState(page, 'MENU', 20000);
    const errors = log.filter((l) => /Level code .* cannot be played: its level fails the check "no shortcuts"/.test(l.text));
    assert.equal(errors.length, 1, JSON.stringify(log));
    assert.equal(await state(page), 'MENU');
    await context.close();
  });
});
