// The offline worker of the deployed game. The install caches the page, js, wasm and manifest of
// this build under a cache named after the build; the activation deletes the caches of other
// builds. The page is asked of the network first (so a new build is found at the next start) and
// taken from the cache when there is no network; the hashed files never change, so they come
// from the cache.
// Progress is in local storage, never here.
const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = `stripemix-${BUILD}`;
const PAGE = FILES[0];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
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
  return (await cache.match(request)) ?? fetch(request);
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(answer(event.request));
});
