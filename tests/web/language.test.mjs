// The player's language on the page: a browser that asks for Russian gets the game and the
// page's own buttons in Russian; in an English browser the menu's language plate switches the
// game and the page at once, and the choice is there again after a reload.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';

import { launch, openGame, shot, waitForFirstFrame, waitForState, where } from './harness.mjs';

const PHONE = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

let env;
before(async () => { env = await launch(); });
after(async () => { await env?.close(); });

// What the game's catalogue gives for an English text in the language shown now.
const said = (page, english) => page.evaluate((e) => Module.ccall('stripemix_page_text', 'string', ['string'], [e]), english);

describe('the language on the page', () => {
  test('navigator.language ru: the game and the page speak Russian', { timeout: 60000 }, async () => {
    const game = await openGame(env, PHONE, {
      beforeLoad: () => {
        Object.defineProperty(navigator, 'language', { get: () => 'ru' });
        Object.defineProperty(navigator, 'languages', { get: () => ['ru'] });
      },
    });
    const { page } = game;
    await waitForState(page, 'MENU', 20000);
    assert.equal(await said(page, 'Puzzle of the day'), 'Головоломка дня');
    await page.waitForFunction(() => document.documentElement.lang === 'ru');
    await page.waitForTimeout(1500);  // the menu's opening slide
    assert.equal(await page.textContent('#copy-progress'), 'Копировать прогресс');
    assert.equal(await page.textContent('#paste-progress'), 'Вставить прогресс');
    await shot(page, 'language-ru-menu.png');
    assert.ok(game.log.some((l) => /First frame drawn/.test(l.text)), 'the log stays English');
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  // Languages whose letters come from a font of their own (cut to them, packed while shown),
  // and one whose alphabet is DejaVu's.
  const browsers = [
    { languages: ['ja-JP', 'ja'], lang: 'ja', day: '今日のパズル', copy: '進行状況をコピー' },
    { languages: ['zh-CN'], lang: 'zh-CN', day: '每日谜题', copy: '复制进度' },
    { languages: ['ko-KR', 'en'], lang: 'ko', day: '오늘의 퍼즐', copy: '진행 상황 복사' },
    { languages: ['uk'], lang: 'uk', day: 'Головоломка дня', copy: 'Копіювати прогрес' },
  ];
  for (const b of browsers) {
    test(`navigator.languages ${b.languages}: the game and the page speak ${b.lang}`, { timeout: 60000 }, async () => {
      const game = await openGame(env, PHONE, {
        beforeLoad: (languages) => {
          Object.defineProperty(navigator, 'language', { get: () => languages[0] });
          Object.defineProperty(navigator, 'languages', { get: () => languages });
        },
        beforeLoadArg: b.languages,
      });
      const { page } = game;
      await waitForState(page, 'MENU', 20000);
      assert.equal(await said(page, 'Puzzle of the day'), b.day);
      await page.waitForFunction((lang) => document.documentElement.lang === lang, b.lang);
      assert.equal(await page.textContent('#copy-progress'), b.copy);
      await page.waitForTimeout(1500);
      await shot(page, `language-${b.lang}-menu.png`);
      assert.ok(!game.log.some((l) => /atlas|font/i.test(l.text) && /cannot|too small/.test(l.text)),
        'the letters were packed');
      assert.deepEqual(game.errors, []);
      await game.context.close();
    });
  }

  test('the language plate switches at once and the choice outlives a reload', { timeout: 60000 }, async () => {
    const game = await openGame(env, { ...PHONE, locale: 'en-US' });
    const { page } = game;
    await waitForState(page, 'MENU', 20000);
    await page.waitForTimeout(1500);
    assert.equal(await page.textContent('#copy-progress'), 'Copy progress');
    assert.equal(await said(page, 'Endless'), 'Endless');
    const plate = await where(page, 'language');
    await page.touchscreen.tap(plate.x, plate.y);
    await page.waitForFunction(() => document.documentElement.lang === 'de');
    assert.equal(await page.textContent('#copy-progress'), 'Fortschritt kopieren');
    assert.equal(await said(page, 'Endless'), 'Endlos');
    await page.reload();
    await waitForState(page, 'MENU', 20000);
    await page.waitForFunction(() => document.documentElement.lang === 'de');
    assert.equal(await said(page, 'Endless'), 'Endlos');
    assert.equal(await page.textContent('#copy-progress'), 'Fortschritt kopieren');
    assert.deepEqual(game.errors, []);
    await game.context.close();
  });

  // The stored setting's number of a language: English is 1, then po/LINGUAS's order.
  const setting = (code) => 2 + readFileSync(new URL('../../po/LINGUAS', import.meta.url), 'utf8')
    .split('\n').map((l) => l.trim()).filter((l) => l && !l.startsWith('#')).indexOf(code);

  // Before the game runs the page speaks from its own small table: while the game's code is held
  // back, when it cannot be fetched, and in a browser without WebAssembly.
  const early = [
    { name: 'de-DE', languages: ['de-DE', 'en'], lang: 'de', loading: 'Wird geladen …',
      failed: 'Das Spiel konnte nicht geladen werden. Lade die Seite neu, um es noch einmal zu versuchen.',
      noWasm: 'Dieser Browser kann das Spiel nicht ausführen (kein WebAssembly).' },
    { name: 'zh-Hans-CN', languages: ['zh-Hans-CN', 'en'], lang: 'zh-CN', loading: '正在加载…',
      failed: '游戏无法加载。请刷新页面重试。', noWasm: '此浏览器无法运行游戏（不支持 WebAssembly）。' },
    { name: 'a stored choice of Japanese in an English browser', languages: ['en-US'], stored: setting('ja'),
      lang: 'ja', loading: '読み込み中…', failed: 'ゲームを読み込めませんでした。ページを再読み込みして、もう一度お試しください。',
      noWasm: 'このブラウザではゲームを実行できません（WebAssembly に対応していません）。' },
    { name: 'fr-CA, a region without its own catalogue', languages: ['fr-CA'], lang: 'fr', loading: 'Chargement…',
      failed: 'Le jeu n’a pas pu être chargé. Recharge la page pour réessayer.',
      noWasm: 'Ce navigateur ne peut pas faire tourner le jeu (pas de WebAssembly).' },
  ];
  for (const b of early) {
    test(`the page's first words before the game runs: ${b.name}`, { timeout: 60000 }, async () => {
      const context = await env.browser.newContext({ ...PHONE, serviceWorkers: 'block' });
      await context.addInitScript(({ languages, stored }) => {
        Object.defineProperty(navigator, 'language', { get: () => languages[0] });
        Object.defineProperty(navigator, 'languages', { get: () => languages });
        if (stored) localStorage.setItem('stripemix.language', String(stored));
      }, b);
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(String(e)));

      let release;
      const held = new Promise((done) => { release = done; });
      await page.route('**/stripemix*.wasm', async (route) => { await held; await route.continue(); });
      await page.goto(env.url);
      assert.equal(await page.textContent('#status'), b.loading);
      assert.equal(await page.getAttribute('html', 'lang'), b.lang);
      await shot(page, `early-${b.lang}-loading.png`);
      release();
      await waitForFirstFrame(page);
      assert.equal(await page.getAttribute('html', 'lang'), b.lang, 'the game chose the same language');
      assert.deepEqual(errors, []);

      await page.unroute('**/stripemix*.wasm');
      await page.route('**/stripemix*.wasm', (route) => route.fulfill({ status: 404, body: 'gone' }));
      await page.reload();
      await page.waitForFunction((text) => document.getElementById('status').textContent === text, b.failed);

      await page.unroute('**/stripemix*.wasm');
      await page.addInitScript(() => { delete window.WebAssembly; });
      await page.reload();
      await page.waitForFunction((text) => document.getElementById('status').textContent === text, b.noWasm);
      assert.ok(await page.isVisible('#status'));
      await context.close();
    });
  }
});
