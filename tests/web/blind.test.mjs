// A player who hears the page and reads its text, with the keyboard alone: a level opened from
// the menu by its spoken focus, the board-as-text list opened by its key, each stripe asked of
// the hint and laid by picking its two dots in the list, each heard laid, to the solved level
// and, for the day's puzzle, the solved card's figures. In German every sentence heard is
// German.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launch, openGame, state, waitForState } from './harness.mjs';

const DESKTOP = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 };
const LEVELS = 90;

let env;
before(async () => { env = await launch(); });
after(async () => { await env?.close(); });

// Every sentence the live region is given; the whole catalogue solved, so every level opens.
function watchSpeech() {
  if (localStorage.getItem('stripemix.start-count') === null)
    for (let i = 0; i < 90; i++) localStorage.setItem(`stripemix.level_completed_${i}`, '1');
  window.spokenTexts = [];
  document.addEventListener('DOMContentLoaded', () => {
    const region = document.getElementById('spoken');
    new MutationObserver(() => window.spokenTexts.push(region.textContent.trim()))
      .observe(region, { childList: true, characterData: true, subtree: true });
  });
}

const heard = (page) => page.evaluate(() => window.spokenTexts);

// The first sentence from the `from`th on that matches `pattern`.
async function hear(page, pattern, from = 0, timeout = 20000) {
  try {
    const at = await page.waitForFunction(([source, flags, start]) => {
      const re = new RegExp(source, flags);
      const i = window.spokenTexts.findIndex((t, k) => k >= start && re.test(t));
      return i >= 0 ? i : false;
    }, [pattern.source, pattern.flags, from], { timeout, polling: 50 });
    const i = await at.jsonValue();
    return { index: i, match: (await heard(page))[i].match(pattern) };
  } catch {
    throw new Error(`never heard ${pattern}; heard ${JSON.stringify((await heard(page)).slice(from))}`);
  }
}

async function key(page, name, times = 1) {
  for (let i = 0; i < times; i++) await page.keyboard.press(name);
}

// In the menu by keys: End reaches the last level, Left steps back to level `n`, heard as
// "Level n, <state>".
async function openLevel(page, n, stateWord = 'solved') {
  await waitForState(page, 'MENU', 20000);
  await page.focus('#canvas');
  const from = (await heard(page)).length;
  await key(page, 'End');
  await key(page, 'ArrowLeft', LEVELS - n);
  await hear(page, new RegExp(`^Level ${n}, ${stateWord}$`), from);
  await key(page, 'Enter');
}

// Home reaches the menu's first button; the arrows step on to the day's puzzle.
async function openDaily(page) {
  await waitForState(page, 'MENU', 20000);
  await page.focus('#canvas');
  const from = (await heard(page)).length;
  await key(page, 'Home');
  for (let i = 0; i < 8; i++) {
    const said = await heard(page);
    if (said.slice(from).at(-1) === 'Puzzle of the day') break;
    await key(page, 'ArrowRight');
    await page.waitForTimeout(60);
  }
  await hear(page, /^Puzzle of the day$/, from);
  await key(page, 'Enter');
}

// Enter goes on from a help screen.
async function pastHelp(page) {
  await waitForState(page, ['WAITING_INPUT', 'SHOW_HELP'], 20000);
  while ((await state(page)) === 'SHOW_HELP') {
    await key(page, 'Enter');
    await page.waitForTimeout(200);
  }
  await waitForState(page, 'WAITING_INPUT');
}

// The list's option that begins with `start` made the active one by Down presses.
async function goTo(page, start) {
  const [lines, active] = await page.evaluate(() => {
    const items = [...document.querySelectorAll('#board-dots li')];
    return [items.map((li) => li.textContent), items.findIndex((li) => li.getAttribute('aria-selected') === 'true')];
  });
  const target = lines.findIndex((t) => t.startsWith(start + ':'));
  assert.ok(target >= 0, `no line "${start}" in ${lines.join(' | ')}`);
  await key(page, 'ArrowDown', (target - active + lines.length) % lines.length);
  const now = await page.evaluate(() => document.querySelector('#board-dots li[aria-selected="true"]').textContent);
  assert.ok(now.startsWith(start + ':'), now);
}

// Hint, pick, pick, heard laid, until the level is solved; the number of stripes laid.
async function solveFromTheList(page) {
  await key(page, 'b');  // the board as text
  await page.waitForFunction(() => document.activeElement?.id === 'board-dots');
  let laid = 0;
  for (let turn = 0; turn < 40; turn++) {
    const from = (await heard(page)).length;
    await key(page, 'h');
    const hint = await hear(page, /Hint: a stripe from (row \d+, column \d+) to (row \d+, column \d+)\./, from);
    const [, a, b] = hint.match;
    const cap = (s) => s[0].toUpperCase() + s.slice(1);
    await goTo(page, cap(a));
    await key(page, 'Enter');
    await goTo(page, cap(b));
    await key(page, 'Enter');
    const stripe = await hear(page, new RegExp(`Stripe laid from ${a} to ${b}, `), hint.index + 1);
    laid += 1;
    if (/Level solved!/.test((await heard(page))[stripe.index])) return laid;
    await waitForState(page, 'WAITING_INPUT');
  }
  throw new Error('the level was never solved');
}

describe('a blind player', () => {
  for (const level of [4, 30, 84]) {
    test(`level ${level}: opened by keys, solved from the list by keys alone`, { timeout: 240000 }, async () => {
      const game = await openGame(env, DESKTOP, { beforeLoad: watchSpeech });
      const { page } = game;
      await openLevel(page, level);
      await hear(page, new RegExp(`^Level ${level}: \\d+ rows by \\d+ columns, \\d+ dots\\.`));
      await pastHelp(page);
      const laid = await solveFromTheList(page);
      const needed = await page.evaluate(() => Module.ccall('stripemix_stripes', 'number', [], []));
      assert.equal(laid, needed, 'every stripe on the board was heard laid');
      assert.deepEqual(game.errors, []);
      await game.context.close();
    });
  }

  test('the day\'s puzzle: solved from the list, and the solved card\'s figures heard', { timeout: 240000 }, async () => {
    const game = await openGame(env, DESKTOP, { beforeLoad: watchSpeech });
    const { page } = game;
    await openDaily(page);
    await hear(page, /^Puzzle of the day: \d+ rows by \d+ columns, \d+ dots\./);
    await pastHelp(page);
    const from = (await heard(page)).length;
    const laid = await solveFromTheList(page);
    assert.ok(laid > 0);
    const card = await page.waitForFunction(() => Module.ccall('stripemix_solved_card', 'string', [], []) || false, null, { timeout: 20000 });
    const lines = (await card.jsonValue()).split(' | ');
    const said = (await heard(page)).slice(from).join(' ');
    for (const line of lines) assert.ok(said.includes(line), `the card's "${line}" was not heard: ${said}`);
    assert.match(said, new RegExp(`\\b${laid} hints?\\b|hints?:? ${laid}\\b`, 'i'), `the hints used are among the figures: ${said}`);
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('in German every sentence heard is German', { timeout: 240000 }, async () => {
    const game = await openGame(env, { ...DESKTOP, locale: 'de-DE' }, { beforeLoad: watchSpeech });
    const { page } = game;
    await openLevel(page, 4, 'gelöst');
    await hear(page, /^Level 4: 5 Zeilen mal 5 Spalten, 4 Punkte\./);
    await pastHelp(page);
    await key(page, 'b');
    await page.waitForFunction(() => document.activeElement?.id === 'board-dots');
    await key(page, 'h');
    await hear(page, /^Tipp: ein Streifen von Zeile \d+, Spalte \d+ nach Zeile \d+, Spalte \d+\.$/);
    await key(page, 'z');
    await key(page, 'Escape');
    await hear(page, /Levelmenü/, (await heard(page)).length - 1);
    const lines = await page.evaluate(() => window.spokenTexts);
    // English words of the sentences: none of them in what was heard.
    const english = /\b(row|column|stripe|dot|laid|menu|solved|open|locked|Hint|Level \d+: \d+ rows)\b/i;
    for (const line of lines) assert.doesNotMatch(line, english, line);
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });
});
