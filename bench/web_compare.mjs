// The first frame of two or more deployable folders (scripts/web --dist DIR), their pages
// loaded in turn in one headless chromium so that a busy moment of the machine falls on all of
// them: node bench/web_compare.mjs RUNS DIR...
import { launch, openGame } from '../tests/web/harness.mjs';
const runs = Number(process.argv[2]);
const dirs = process.argv.slice(3);
if (!(runs >= 2) || dirs.length === 0) {
  console.error('usage: node bench/web_compare.mjs RUNS DIR... (RUNS of at least 2: the first is not counted)');
  process.exit(2);
}
const envs = [];
for (const d of dirs) envs.push(await launch(d));
const times = dirs.map(() => []);
for (let i = 0; i < runs; i++)
  for (let k = 0; k < dirs.length; k++) {
    const game = await openGame(envs[k], { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true });
    times[k].push(await game.page.evaluate(() => window.stripemixFirstFrameAt));
    await game.context.close();
  }
for (const e of envs) await e.close();
dirs.forEach((d, k) => { const t = times[k].slice(1).sort((a, b) => a - b); console.log(`${d}: median ${t[t.length >> 1].toFixed(0)} ms, min ${t[0].toFixed(0)}, max ${t[t.length - 1].toFixed(0)} (${t.length} runs after the first)`); });
