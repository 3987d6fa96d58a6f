// Measures what a language the page does not carry costs at start, in headless chromium: the
// time from navigation to the first drawn frame for a browser asking for English (nothing more
// to fetch) and for each language named, loaded in turn in one browser, and the bytes of the
// language's files as the local server sends them. Run after scripts/web --build-only:
// node bench/web_language_start.mjs [RUNS] [LANGUAGE...]   (default: 7 runs, de-DE ja-JP)
import { launch, openGame } from '../tests/web/harness.mjs';

const [runsArg, ...asked] = process.argv.slice(2);
const runs = Number(runsArg ?? 7);
const languages = ['en-US', ...(asked.length > 0 ? asked : ['de-DE', 'ja-JP'])];
const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true };
const env = await launch();
const times = Object.fromEntries(languages.map((l) => [l, []]));
const files = {};
for (let i = 0; i < runs; i++) {
  for (const language of languages) {
    const game = await openGame(env, { ...phone, locale: language }, {
      beforeLoad: (l) => {
        Object.defineProperty(navigator, 'language', { get: () => l });
        Object.defineProperty(navigator, 'languages', { get: () => [l] });
      },
      beforeLoadArg: language,
    });
    times[language].push(await game.page.evaluate(() => window.stripemixFirstFrameAt));
    files[language] = await game.page.evaluate(() => performance.getEntriesByType('resource')
      .filter((r) => /\/lang-/.test(r.name))
      .map((r) => [new URL(r.name).pathname.slice(1), r.transferSize, r.decodedBodySize]));
    await game.context.close();
  }
}
await env.close();

const median = (list) => [...list].sort((a, b) => a - b)[list.length >> 1];
const kb = (n) => `${(n / 1024).toFixed(1)} KiB`;
for (const language of languages) {
  const list = times[language];
  const fetched = files[language].map(([name, sent, raw]) => `${name} ${kb(sent)} sent (${kb(raw)})`).join(', ');
  console.log(`${language.padEnd(6)} first frame: median ${median(list).toFixed(0)} ms, min ${Math.min(...list).toFixed(0)} ms, ` +
    `max ${Math.max(...list).toFixed(0)} ms over ${runs} runs; fetched ${fetched || 'no language file'}`);
}
