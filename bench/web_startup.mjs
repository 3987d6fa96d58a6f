// Measures the web build in headless chromium: bytes transferred for the page, script and
// wasm (gzip, as the local server sends them) and the time from navigation to the first
// drawn frame. Run after scripts/web --build-only: node bench/web_startup.mjs [RUNS]
import { launch, openGame } from '../tests/web/harness.mjs';

const runs = Number(process.argv[2] ?? 5);
const env = await launch();
const times = [];
let sizes = null;
for (let i = 0; i < runs; i++) {
  const game = await openGame(env, { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true });
  times.push(await game.page.evaluate(() => window.stripemixFirstFrameAt));
  sizes = await game.page.evaluate(() => {
    const files = {};
    const nav = performance.getEntriesByType('navigation')[0];
    files['stripemix.html'] = [nav.transferSize, nav.decodedBodySize];
    for (const r of performance.getEntriesByType('resource')) {
      const name = new URL(r.name).pathname.slice(1);
      if (name) files[name] = [r.transferSize, r.decodedBodySize];
    }
    return files;
  });
  await game.context.close();
}
await env.close();

times.sort((a, b) => a - b);
const kb = (n) => `${(n / 1024).toFixed(1)} KiB`;
let total = 0, totalRaw = 0;
for (const [name, [sent, raw]] of Object.entries(sizes)) {
  console.log(`${name.padEnd(16)} ${kb(sent).padStart(10)} transferred (${kb(raw)} uncompressed)`);
  total += sent;
  totalRaw += raw;
}
console.log(`${'total'.padEnd(16)} ${kb(total).padStart(10)} transferred (${kb(totalRaw)} uncompressed)`);
console.log(`first frame after navigation: median ${times[times.length >> 1].toFixed(0)} ms, ` +
  `min ${times[0].toFixed(0)} ms, max ${times[times.length - 1].toFixed(0)} ms over ${runs} runs`);
