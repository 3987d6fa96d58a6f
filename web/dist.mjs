// node web/dist.mjs BUILD DIR [--build-tag TEXT]: writes the folder a static host serves from the
// web build in BUILD: the page as index.html, the js, wasm and icons (the manifest's, the tab's,
// the home screen's) and the languages' files (BUILD/lang/ja.cat as lang-ja.HASH.cat) under
// names that carry a hash of their bytes (cached for good), the
// manifest, the offline worker (sw.js) that caches this build, the licences (LICENSES.txt), and
// a .gz and a .br beside each
// file they make smaller. DIR, when it is an earlier such
// folder, is emptied first; any other folder with files in it is refused.
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const WEB = dirname(fileURLToPath(import.meta.url));
// The game's own background (rules/Level.h kDefaultBackground): the splash, the bars and the
// bands around the canvas match the board.
export const THEME = '#1e1e1e';
// Icons painted by the build (src/app/web/CMakeLists.txt), by their names in BUILD/icons.
export const ICONS = ['icon-192.png', 'icon-512.png', 'icon-any-192.png', 'icon-any-512.png', 'favicon-32.png',
  'apple-touch-icon-180.png'];

const hash = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 12);

function hashedName(name, bytes) {
  const dot = name.lastIndexOf('.');
  return `${name.slice(0, dot)}.${hash(bytes)}${name.slice(dot)}`;
}

// Writes `name` and, where compression saves a tenth or more, `name.gz` and `name.br`.
function writeWithCompressed(dir, name, bytes) {
  writeFileSync(join(dir, name), bytes);
  const gz = gzipSync(bytes, { level: 9 });
  if (gz.length > bytes.length * 0.9) return;
  writeFileSync(join(dir, `${name}.gz`), gz);
  writeFileSync(join(dir, `${name}.br`), brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }));
}

export function makeDist(build, dir, { buildTag = '' } = {}) {
  const read = (name) => readFileSync(join(build, name));
  const hashed = {};
  const files = new Map();  // name in the folder -> bytes
  // The languages' messages and fonts the page fetches when one is chosen; the worker keeps
  // each as it is fetched, not at its install.
  const languageDir = join(build, 'lang');
  const languageFiles = existsSync(languageDir) ? readdirSync(languageDir).filter((n) => /^[a-z]{2,3}(_[A-Z]{2})?\.(cat|ttf)$/.test(n)).sort() : [];
  const languageNames = {};
  for (const name of languageFiles) {
    const bytes = readFileSync(join(languageDir, name));
    languageNames[`lang/${name}`] = hashedName(`lang-${name}`, bytes);
    files.set(languageNames[`lang/${name}`], bytes);
  }
  for (const [name, bytes] of [
    ['stripemix.js', read('stripemix.js')],
    ['stripemix.wasm', read('stripemix.wasm')],
    ...ICONS.map((name) => [name, read(`icons/${name}`)]),
  ]) {
    hashed[name] = hashedName(name, bytes);
    files.set(hashed[name], bytes);
  }
  // The version the build wrote into the page (src/app/web/page_version.cmake).
  const version = /<meta name="stripemix-version" content="([^"@]+)">/.exec(read('stripemix.html').toString())?.[1];
  if (!version) throw new Error('the page carries no version: build it with CMake');
  const manifest = {
    // The app's identity for the browser, stated rather than taken from start_url (the same
    // address, so an app installed before stays the same app).
    id: './',
    name: 'Stripemix',
    version,
    short_name: 'Stripemix',
    description: 'A colour-mixing line puzzle.',
    start_url: './',
    scope: './',
    display: 'standalone',
    orientation: 'any',
    background_color: THEME,
    theme_color: THEME,
    // A launcher that cuts its own shape takes the square ones; any other shows a rounded one.
    icons: [
      ...[192, 512].map((size) => ({ src: hashed[`icon-any-${size}.png`], sizes: `${size}x${size}`, type: 'image/png', purpose: 'any' })),
      ...[192, 512].map((size) => ({ src: hashed[`icon-${size}.png`], sizes: `${size}x${size}`, type: 'image/png', purpose: 'maskable' })),
    ],
  };
  files.set('manifest.webmanifest', Buffer.from(JSON.stringify(manifest, null, 2) + '\n'));

  const pageFiles = { 'stripemix.js': hashed['stripemix.js'], 'stripemix.wasm': hashed['stripemix.wasm'], 'sw.js': 'sw.js', ...languageNames };
  let page = read('stripemix.html').toString();
  const marked = page.replace('{/*files*/}', JSON.stringify(pageFiles))
    .replace('src="stripemix.js"', `src="${hashed['stripemix.js']}"`)
    .replace('href="icons/favicon-32.png"', `href="${hashed['favicon-32.png']}"`)
    .replace('href="icons/apple-touch-icon-180.png"', `href="${hashed['apple-touch-icon-180.png']}"`)
    .replace('<meta charset="utf-8">', `<meta charset="utf-8">\n<meta name="stripemix-build" content="${buildTag}">`);
  if (marked === page || !['stripemix.js', 'favicon-32.png', 'apple-touch-icon-180.png'].every((n) => marked.includes(hashed[n])))
    throw new Error('the page has lost its file markers');
  page = marked;
  files.set('index.html', Buffer.from(page));

  // The worker's build name covers every byte of the build, so any change makes a new cache. It
  // caches what the game needs to start and the icons, so the tab and an install offline have
  // theirs, and each language's files once the page has fetched them.
  const keptWhenFetched = Object.values(languageNames);
  const cached = ['./', ...[...files.keys()].filter((n) => n !== 'index.html' && !keptWhenFetched.includes(n))];
  const everything = createHash('sha256');
  for (const [name, bytes] of [...files].sort()) everything.update(name).update(bytes);
  const worker = readFileSync(join(WEB, 'sw.js'), 'utf8')
    .replace('@BUILD@', everything.digest('hex').slice(0, 12))
    .replace('@FILES@', JSON.stringify(cached))
    .replace('@KEPT_WHEN_FETCHED@', JSON.stringify(keptWhenFetched));
  files.set('sw.js', Buffer.from(worker));
  // The licences that travel with the game: its own (MIT) and those of the fonts compiled into
  // the wasm, as the Debian package's copyright file gives them.
  const REPO = resolve(WEB, '..');
  files.set('LICENSES.txt', Buffer.concat([readFileSync(join(REPO, 'LICENSE')), Buffer.from('\n'),
    readFileSync(join(REPO, 'packaging', 'copyright'))]));

  // Only an earlier folder of ours is emptied: a mistyped DIR loses nothing.
  if (existsSync(dir) && readdirSync(dir).length > 0 &&
      !(existsSync(join(dir, 'sw.js')) && existsSync(join(dir, 'index.html'))))
    throw new Error(`${dir} holds other files: give an empty or new folder`);
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  for (const [name, bytes] of files) writeWithCompressed(dir, name, bytes);
  return { files: [...files.keys()], hashed, version };
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  const [build, dir, flag, tag] = process.argv.slice(2);
  if (!build || !dir || (flag !== undefined && (flag !== '--build-tag' || tag === undefined)) ||
      !existsSync(join(build, 'stripemix.wasm'))) {
    console.error('usage: node web/dist.mjs BUILD DIR [--build-tag TEXT] (BUILD holds a web build)');
    process.exit(2);
  }
  try {
    makeDist(resolve(build), resolve(dir), { buildTag: tag ?? '' });
  } catch (e) {
    console.error(`dist: ${e.message}`);
    process.exit(1);
  }
  console.log(`The deployable folder is ${resolve(dir)}: ${readdirSync(dir).length} files`);
}
