// The generator's time in the web build, per level, in headless chromium: the slowest and the
// median of SEEDS seeds at each difficulty of one size. Run after scripts/web --build-only:
//   node bench/web_generate.mjs [SIZE] [SEEDS]
import { launch, openGame } from '../tests/web/harness.mjs';

const size = Number(process.argv[2] ?? 9);
const seeds = Number(process.argv[3] ?? 1000);
const env = await launch();
const game = await openGame(env, { viewport: { width: 360, height: 640 } });
for (let difficulty = 1; difficulty <= 5; difficulty++) {
  const times = await game.page.evaluate(([s, d, n]) => {
    const out = [];
    for (let seed = 0; seed < n; seed++) {
      const t = performance.now();
      Module.ccall('stripemix_generated', 'string', ['number', 'number', 'number'], [s, d, seed]);
      out.push(performance.now() - t);
    }
    return out;
  }, [size, difficulty, seeds]);
  times.sort((a, b) => a - b);
  console.log(`${size}x${size} difficulty ${difficulty}: ${seeds} seeds, median ${times[seeds >> 1].toFixed(2)} ms, slowest ${times[seeds - 1].toFixed(2)} ms`);
}
await game.context.close();
await env.close();
