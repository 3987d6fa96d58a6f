// The page carries English alone: another language's messages and font are files beside it,
// fetched when the language is chosen (or when the browser asks for it at start), once, and
// kept by the offline worker; a file that cannot be had leaves the language as it was, with a
// card saying so.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launch, notice, openGame, shot, waitForState, where } from './harness.mjs';

const PHONE = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

let env;
before(async () => { env = await launch(); });
after(async () => { await env?.close(); });

const said = (page, english) => page.evaluate((e) => Module.ccall('stripemix_page_text', 'string', ['string'], [e]), english);
// The languages' files a page asked for ("ja.cat", "ja.ttf"), in order.
const languageFiles = (requests) => requests.map((u) => /\/lang-([a-zA-Z_]+)\.[0-9a-f]{12}\.(cat|ttf)$/.exec(u))
  .filter(Boolean).map((m) => `${m[1]}.${m[2]}`);
const speaks = (languages) => ({
  beforeLoad: (list) => {
    Object.defineProperty(navigator, 'language', { get: () => list[0] });
    Object.defineProperty(navigator, 'languages', { get: () => list });
  },
  beforeLoadArg: languages,
});

// Taps the menu's language plate until the page shows `lang`, waiting for each language on the
// way to show (each one's files come first).
async function chooseLanguage(page, lang) {
  for (let taps = 0; taps < 20; taps++) {
    const before = await page.evaluate(() => document.documentElement.lang);
    if (before === lang) return;
    const plate = await where(page, 'language');
    await page.touchscreen.tap(plate.x, plate.y);
    await page.waitForFunction((b) => document.documentElement.lang !== b, before, { timeout: 20000 });
  }
  throw new Error(`the plate never came to ${lang}`);
}

describe('the languages\' files', () => {
  test('an English browser fetches no language; a Japanese one fetches only Japanese, before its first frame', { timeout: 60000 }, async () => {
    const english = await openGame(env, { ...PHONE, locale: 'en-US' });
    await waitForState(english.page, 'MENU', 20000);
    await english.page.waitForTimeout(1000);
    assert.deepEqual(languageFiles(english.requests), []);
    await english.context.close();

    const japanese = await openGame(env, PHONE, speaks(['ja-JP', 'ja']));
    // The first frame drawn is already Japanese: the page waited for the files.
    assert.equal(await said(japanese.page, 'Endless'), 'エンドレス');
    await waitForState(japanese.page, 'MENU', 20000);
    // (A first visit's worker takes the page over meanwhile and has them once more, to keep.)
    assert.deepEqual([...new Set(languageFiles(japanese.requests))].sort(), ['ja.cat', 'ja.ttf']);
    assert.deepEqual(japanese.errors, []);
    await japanese.context.close();
  });

  test('choosing Japanese fetches its files once; offline after that the page still opens in Japanese', { timeout: 180000 }, async () => {
    const game = await openGame(env, { ...PHONE, locale: 'en-US' });
    const { page } = game;
    await waitForState(page, 'MENU', 20000);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
    await page.waitForTimeout(1500);  // the menu's opening slide
    await chooseLanguage(page, 'ja');
    assert.equal(await said(page, 'Endless'), 'エンドレス');
    await page.waitForTimeout(500);
    const image = await shot(page, 'language-files-ja-chosen.png');
    assert.ok(image.width > 0);
    const fetched = languageFiles(game.requests);
    assert.equal(fetched.filter((f) => f === 'ja.cat').length, 1, fetched.join(' '));
    assert.equal(fetched.filter((f) => f === 'ja.ttf').length, 1, fetched.join(' '));
    // Those of the languages on the way, no others: not Chinese or Korean, after Japanese.
    assert.ok(!fetched.some((f) => /^(zh_CN|ko)\./.test(f)), fetched.join(' '));

    await game.context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => typeof window.stripemixFirstFrameAt === 'number', null, { timeout: 30000 });
    await waitForState(page, 'MENU', 20000);
    assert.equal(await said(page, 'Endless'), 'エンドレス');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
    assert.equal(await notice(page), '');
    await page.waitForTimeout(1500);
    await shot(page, 'language-files-ja-offline.png');
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('a language whose files cannot be had: a card says so, the language stays, the next choice goes on', { timeout: 90000 }, async () => {
    const game = await openGame(env, { ...PHONE, locale: 'en-US' });
    const { page } = game;
    await waitForState(page, 'MENU', 20000);
    await page.waitForTimeout(1500);
    // German's files do not come, as when the network is gone (the worker's own fetches are past
    // the reach of a route, so the page's fetch fails itself).
    await page.evaluate(() => {
      const real = window.fetch;
      window.fetch = (url, options) => (/lang-de\./.test(String(url))
        ? Promise.reject(new TypeError('Failed to fetch')) : real(url, options));
    });
    const plate = await where(page, 'language');
    await page.touchscreen.tap(plate.x, plate.y);
    await page.waitForFunction(() => Module.ccall('stripemix_notice', 'string', [], []) !== '', null, { timeout: 20000 });
    assert.equal(await notice(page), 'The language could not be loaded. Check the connection and try again.');
    assert.equal(await said(page, 'Endless'), 'Endless');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.ok(game.log.some((l) => /lang-de\..*could not be fetched|could not be fetched.*lang-de/.test(l.text)),
      'the log says which file and why');
    await shot(page, 'language-files-failed.png');

    // The card goes with a tap; the plate then moves on to the language after the one that
    // failed, and that one comes.
    const card = await where(page, 'notice');
    await page.touchscreen.tap(card.x, card.y);
    await page.waitForFunction(() => Module.ccall('stripemix_notice', 'string', [], []) === '');
    await page.touchscreen.tap(plate.x, plate.y);
    await page.waitForFunction(() => document.documentElement.lang === 'fr', null, { timeout: 20000 });
    assert.equal(await said(page, 'Endless'), 'Sans fin');
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  test('a damaged file is refused: the page opens in English with the card', { timeout: 60000 }, async () => {
    const game = await openGame(env, PHONE, {
      beforeLoad: () => {
        Object.defineProperty(navigator, 'language', { get: () => 'ru' });
        Object.defineProperty(navigator, 'languages', { get: () => ['ru'] });
        // Russian's messages arrive cut short: a count of messages the bytes cannot hold.
        const real = window.fetch;
        window.fetch = (url, options) => (/lang-ru\.[0-9a-f]{12}\.cat$/.test(String(url))
          ? Promise.resolve(new Response('stripemix-catalogue 1\nru\u0000999999\u0000'))
          : real(url, options));
      },
    });
    const { page } = game;
    await waitForState(page, 'MENU', 20000);
    assert.equal(await said(page, 'Endless'), 'Endless');
    await page.waitForFunction(() => Module.ccall('stripemix_notice', 'string', [], []) !== '', null, { timeout: 20000 });
    assert.equal(await notice(page), 'The language could not be loaded. Check the connection and try again.');
    assert.ok(game.log.some((l) => /ru cannot be shown: its messages cannot be read/.test(l.text)),
      game.log.map((l) => l.text).join('\n'));
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });
});
