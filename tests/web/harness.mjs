// Starts the page of the web build on 127.0.0.1 in Debian's chromium, headless, and asks the
// running game where things are (in CSS pixels) and which state it is in.
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { startServer } from '../../web/serve.mjs';
import { decodePng } from './png.mjs';

const REPO = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const BUILD = process.env.STRIPEMIX_WEB_BUILD ?? join(REPO, 'build-web');
export const SHOTS = join(BUILD, 'screenshots');
// The deployable folder scripts/web writes: what the tests serve, as a host would.
export const DIST = join(BUILD, 'dist');

// The colours of the menu discs (a locked one is grey).
export const UNLOCKED = [255, 184, 20];
export const COMPLETED = [255, 72, 10];

export async function launch(root = DIST) {
  const server = await startServer(root);
  const browser = await chromium.launch({
    executablePath: process.env.STRIPEMIX_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    // The sandbox cannot start as root; everyone else keeps it.
    chromiumSandbox: process.getuid?.() !== 0,
    args: [
      '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--force-color-profile=srgb',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic', '--autoplay-policy=user-gesture-required',
    ],
  });
  return {
    url: server.url,
    browser,
    async close() {
      await browser.close();
      await new Promise((done) => server.server.close(done));
    },
  };
}

// A page of the game in a fresh context, at `query` ("?code=..."); `log` collects the console,
// `requests` every URL asked. `beforeLoad` runs in the page before its scripts, given
// `beforeLoadArg`.
export async function openGame(env, contextOptions, { beforeLoad, beforeLoadArg, query = '' } = {}) {
  const context = await env.browser.newContext(contextOptions);
  const page = await context.newPage();
  const game = { context, page, log: [], requests: [], errors: [] };
  page.on('console', (m) => game.log.push({ type: m.type(), text: m.text() }));
  page.on('pageerror', (e) => game.errors.push(String(e)));
  page.on('request', (r) => game.requests.push(r.url()));
  if (beforeLoad) await page.addInitScript(beforeLoad, beforeLoadArg);
  await page.goto(env.url + query);
  await waitForFirstFrame(page);
  return game;
}

export async function waitForFirstFrame(page) {
  await page.waitForFunction(() => typeof window.stripemixFirstFrameAt === 'number', null, { timeout: 30000 });
}

export function state(page) {
  return page.evaluate(() => Module.ccall('stripemix_state', 'string', [], []));
}

export async function waitForState(page, wanted, timeout = 15000) {
  const names = Array.isArray(wanted) ? wanted : [wanted];
  try {
    await page.waitForFunction((n) => n.includes(Module.ccall('stripemix_state', 'string', [], [])), names, {
      timeout, polling: 50,
    });
  } catch {
    throw new Error(`the game did not reach ${names.join(' or ')} (it is in ${await state(page)})`);
  }
}

// Where a menu disc ("disc", level), a board cell ("cell", column, row) or a button ("menu",
// "next", "prev", "sound", "marks", "undo", "redo", "restart", "hint") shows now, in CSS pixels from the top left.
export async function where(page, what, a = 0, b = 0) {
  const text = await page.evaluate(
    ([w, x, y]) => Module.ccall('stripemix_where', 'string', ['string', 'number', 'number'], [w, x, y]),
    [what, a, b]);
  if (!text) throw new Error(`${what} ${a} ${b} is not on the screen (state ${await state(page)})`);
  const [x, y] = text.split(' ').map(Number);
  return { x, y };
}

export const lerp = (a, b, t) => ({ x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t });

// Touch events through the browser's input layer, one finger, a frame or two apart; `midway`
// runs halfway and `beforeLift` just before the finger lifts.
export async function touchDrag(game, from, to, { midway, beforeLift, steps = 12 } = {}) {
  const cdp = await game.context.newCDPSession(game.page);
  const finger = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: finger(from) });
  for (let i = 1; i <= steps; i++) {
    await game.page.waitForTimeout(30);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: finger(lerp(from, to, i / steps)) });
    if (i === steps / 2 && midway) await midway();
  }
  await game.page.waitForTimeout(60);
  if (beforeLift) await beforeLift();
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// A point on menu disc `level` beside its number label, where the disc's own colour shows.
export async function discProbe(page, level) {
  const disc = await where(page, 'disc', level);
  const next = await where(page, 'disc', level % 5 === 4 ? level - 1 : level + 1);
  const spacing = Math.abs(next.x - disc.x);  // discs are a third of their spacing across
  return { x: disc.x - spacing * 0.22, y: disc.y };
}

// Saves a screenshot for a person to look at and returns it decoded for probes (device pixels).
export async function shot(page, name) {
  mkdirSync(SHOTS, { recursive: true });
  const bytes = await page.screenshot({ scale: 'device' });
  writeFileSync(join(SHOTS, name), bytes);
  const image = decodePng(bytes);
  image.ratio = await page.evaluate(() => window.devicePixelRatio);
  image.at = (p) => image.pixel(p.x * image.ratio, p.y * image.ratio);
  return image;
}

export function close(pixel, wanted, tolerance = 6) {
  return wanted.every((v, i) => Math.abs(pixel[i] - v) <= tolerance);
}

// Takes screenshots until the pixel at `point` has the colour (animations settle first).
// `point` may be a function giving it anew each time, for things that move meanwhile.
export async function waitForPixel(page, point, wanted, name, timeout = 10000) {
  const until = Date.now() + timeout;
  for (;;) {
    const p = typeof point === 'function' ? await point() : point;
    const image = await shot(page, name);
    const seen = image.at(p);
    if (close(seen, wanted)) return image;
    if (Date.now() > until)
      throw new Error(`pixel at (${p.x}, ${p.y}) is ${seen.slice(0, 3)}, wanted ${wanted} (${name})`);
    await page.waitForTimeout(100);
  }
}

// The text of the notice card on the canvas; empty when none shows.
export function notice(page) {
  return page.evaluate(() => Module.ccall('stripemix_notice', 'string', [], []));
}

export async function waitForNotice(page, timeout = 15000) {
  try {
    await page.waitForFunction(() => Module.ccall('stripemix_notice', 'string', [], []) !== '', null, {
      timeout, polling: 50,
    });
  } catch {
    throw new Error(`no notice card showed (state ${await state(page)})`);
  }
  return notice(page);
}
