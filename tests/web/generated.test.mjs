// Generated levels in the browser: the WebAssembly build makes the same levels as the desktop
// build for a table of seeds, "?code=" opens the level the code names with the dots and
// colours `stripemix-sim levels show` gives, and a damaged code shows the menu with a message.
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

// [size, difficulty, seed]: every size, every difficulty, small and large seeds; and levels
// dealt again for dots that looked alike (the colour difference in plain arithmetic decides
// there), one of them eased all the way down.
const SEEDS = [
  [4, 1, 0], [4, 5, 33554431], [5, 2, 7], [5, 4, 123456], [6, 3, 1], [6, 3, 2],
  [7, 1, 99], [7, 5, 31337], [8, 2, 2024], [8, 4, 65535], [9, 3, 424242], [9, 5, 8],
  [7, 5, 0], [6, 1, 2], [9, 5, 29], [9, 5, 328], [9, 5, 540],
];

function sim(...args) {
  assert.ok(existsSync(SIM), `the desktop tools are not built at ${SIM} (set STRIPEMIX_SIM)`);
  return JSON.parse(execFileSync(SIM, args, { encoding: 'utf8' }));
}

let env;
before(async () => { env = await launch(); });
after(async () => { await env?.close(); });

const openPage = (query) => openGame(env, PHONE, { query });

describe('generated levels on the web build', () => {
  test('the same parameters make the same level, byte for byte, as the desktop build', { timeout: 120000 }, async () => {
    const { context, page } = await openPage('');
    for (const [size, difficulty, seed] of SEEDS) {
      const desktop = sim('levels', 'generate', '--size', `${size}`, '--difficulty', `${difficulty}`, '--seed', `${seed}`, '--json');
      const web = await page.evaluate(([a, b, c]) => Module.ccall('stripemix_generated', 'string', ['number', 'number', 'number'], [a, b, c]), [size, difficulty, seed]);
      assert.equal(web, desktop.fingerprint, `size ${size}, difficulty ${difficulty}, seed ${seed}`);
    }
    await context.close();
  });

  test('?code= opens the board that levels show gives for the code: the same dots and colours', { timeout: 90000 }, async () => {
    const code = sim('levels', 'generate', '--size', '6', '--difficulty', '3', '--seed', '4711', '--json').code;
    const shown = sim('levels', 'show', code, '--json');
    const { context, page } = await openPage(`?code=${code}`);
    await waitForState(page, 'WAITING_INPUT', 20000);
    const fingerprint = await page.evaluate(() => Module.ccall('stripemix_level_fingerprint', 'string', [], []));
    assert.equal(fingerprint, shown.fingerprint);
    const image = await shot(page, 'generated-code.png');
    for (const start of shown.starts) {
      const p = await where(page, 'cell', start.cell[0], start.cell[1]);
      const wanted = start.shows.map((v) => Math.round(v * 255));
      assert.ok(close(image.at(p), wanted, 10), `dot ${start.label} at ${start.cell} shows ${image.at(p).slice(0, 3)}, wanted ${wanted}`);
    }
    await context.close();
  });

  test('a damaged code says why and shows the menu', { timeout: 60000 }, async () => {
    const code = sim('levels', 'generate', '--size', '6', '--difficulty', '3', '--seed', '4711', '--json').code;
    const damaged = code.slice(0, -1) + (code.endsWith('2') ? '3' : '2');
    const { context, page, log } = await openPage(`?code=${damaged}`);
    await waitForState(page, 'MENU', 20000);
    const errors = log.filter((l) => /Level code .* cannot be played: the code does not check out/.test(l.text));
    assert.equal(errors.length, 1, JSON.stringify(log));
    assert.equal(await state(page), 'MENU');
    await context.close();
  });
});
