// Measures the web build in headless chromium beside its floor, in one browser: bytes
// transferred for the page, script and wasm (as the local server sends them), their gzip -9
// sizes, and the time from navigation to the first drawn frame of the game and of a page that
// only clears a WebGL canvas (bench/bare_webgl/), loaded in turn. Run after scripts/web
// --build-only: node bench/web_startup.mjs [RUNS]
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { startServer } from '../web/serve.mjs';
import { BUILD, launch, openGame } from '../tests/web/harness.mjs';

const runs = Number(process.argv[2] ?? 5);
const env = await launch();
const floor = await startServer(join(dirname(fileURLToPath(import.meta.url)), 'bare_webgl'));
const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true };
const times = [], floorTimes = [];
let sizes = null;
for (let i = 0; i < runs; i++) {
  const game = await openGame(env, phone);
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
  const context = await env.browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(floor.url);
  await page.waitForFunction(() => typeof window.stripemixFirstFrameAt === 'number');
  floorTimes.push(await page.evaluate(() => window.stripemixFirstFrameAt));
  await context.close();
}
await env.close();
await new Promise((done) => floor.server.close(done));

const median = (list) => [...list].sort((a, b) => a - b)[list.length >> 1];
const kb = (n) => `${(n / 1024).toFixed(1)} KiB`;
let total = 0, totalRaw = 0;
for (const [name, [sent, raw]] of Object.entries(sizes)) {
  console.log(`${name.padEnd(16)} ${kb(sent).padStart(10)} transferred (${kb(raw)} uncompressed)`);
  total += sent;
  totalRaw += raw;
}
console.log(`${'total'.padEnd(16)} ${kb(total).padStart(10)} transferred (${kb(totalRaw)} uncompressed)`);
const gzipped = ['stripemix.html', 'stripemix.js', 'stripemix.wasm'].map(
  (name) => gzipSync(readFileSync(join(BUILD, name)), { level: 9 }).length);
console.log(`gzip -9: ${kb(gzipped.reduce((a, b) => a + b, 0))} (html ${kb(gzipped[0])}, js ${kb(gzipped[1])}, ` +
  `wasm ${kb(gzipped[2])})`);
const line = (what, list) => `${what}: median ${median(list).toFixed(0)} ms, min ${Math.min(...list).toFixed(0)} ms, ` +
  `max ${Math.max(...list).toFixed(0)} ms over ${runs} runs`;
console.log(`first frame after navigation: ${line("game", times).slice(6)}`);
console.log(line('bare WebGL page first frame after navigation', floorTimes));
