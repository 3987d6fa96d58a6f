// The offline worker of the deployed game. The install caches the page, js, wasm, manifest and
// icons of this build under a cache named after the build; the activation deletes the caches of other
// builds. The page is asked of the network first (so a new build is found at the next start) and
// taken from the cache when there is no network; the hashed files never change, so they come
// from the cache. A language's files are not cached at the install but when the page first
// fetches them, so the page plays offline in every language it has shown; an update's install
// fetches its own files of the languages the cache it replaces kept.
// Progress is in local storage, never here.
const BUILD = '@BUILD@';
const FILES = @FILES@;
const KEPT_WHEN_FETCHED = @KEPT_WHEN_FETCHED@;
const CACHE = `stripemix-${BUILD}`;
const PAGE = FILES[0];

// Every file from the server itself, past any cache on the way, and kept only when the page
// names this build's files: a page of another build (a cache's old copy, a host half updated)
// would start offline without its own. A failed install keeps nothing and is tried again at
// the next visit.
async function install() {
  const answers = await Promise.all(FILES.map(async (file) => {
    const response = await fetch(new Request(file, { cache: 'reload' }));
    if (!response.ok) throw new Error(`${file}: ${response.status} ${response.statusText}`);
    return response;
  }));
  const languages = await languagesShownBefore();
  const page = await answers[0].clone().text();
  // The icons are the manifest's to name; the js and wasm are enough to tell the build.
  const missing = FILES.slice(1).filter((file) => !file.endsWith('.png') && !page.includes(file));
  if (missing.length > 0) throw new Error(`the page is of another build (it does not name ${missing.join(', ')})`);
  try {
    const cache = await caches.open(CACHE);
    await Promise.all(FILES.map((file, i) => cache.put(file, answers[i])));
    await Promise.all(languages.map(([file, response]) => cache.put(file, response)));
  } catch (e) {
    await caches.delete(CACHE);
    throw e;
  }
  await self.skipWaiting();
}

// The language (as "ja") of a language file's name, "lang-ja.0123456789ab.cat".
const languageOf = (name) => /^lang-([A-Za-z_]+)\.[0-9a-f]{12}\.(cat|ttf)$/.exec(name)?.[1];

// This build's files of the languages an earlier build's cache kept (those the page has shown),
// fetched so that the page stays playable offline in them after the update, as [file, answer];
// one that does not come is fetched when it is next chosen, as any other.
async function languagesShownBefore() {
  const shown = new Set();
  for (const name of await caches.keys()) {
    if (!name.startsWith('stripemix-') || name === CACHE) continue;
    for (const request of await (await caches.open(name)).keys())
      shown.add(languageOf(new URL(request.url).pathname.split('/').pop()));
  }
  const files = KEPT_WHEN_FETCHED.filter((file) => shown.has(languageOf(file)));
  const answers = await Promise.all(files.map(async (file) => {
    try {
      const response = await fetch(new Request(file, { cache: 'reload' }));
      return response.ok ? response : null;
    } catch {
      return null;
    }
  }));
  return files.map((file, i) => [file, answers[i]]).filter(([, response]) => response);
}

self.addEventListener('install', (event) => {
  event.waitUntil(install());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('stripemix-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

async function answer(request) {
  const cache = await caches.open(CACHE);
  if (request.mode === 'navigate') {
    try {
      return await fetch(request);
    } catch (offline) {
      const page = await cache.match(PAGE);
      if (page) return page;
      throw offline;
    }
  }
  const kept = await cache.match(request);
  if (kept) return kept;
  const response = await fetch(request);
  const name = new URL(request.url).pathname.split('/').pop();
  if (response.ok && KEPT_WHEN_FETCHED.includes(name)) await cache.put(request, response.clone());
  return response;
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(answer(event.request));
});
