// The offline copy of the game: every file of one build in one cache named after the
// build. A new build installs into its own cache and takes over only once it is
// whole; the caches of older builds are then deleted. The page itself comes from the
// network while there is one (a reload runs the newest build), else from the cache.
'use strict';
const kBuild = '@VORTANA_BUILD@';
const kCache = 'vortana-' + kBuild;
const kPageWaitMs = 4000;  // a network slower than this counts as none
// The PNG icons are the installer's, fetched when the game is installed: not kept.
const kVersioned = ['vortana-page.js', 'vortana.css', 'vortana.js', 'vortana.wasm', 'vortana.data',
                    'icon.svg'].map((file) => file + '?v=' + kBuild);

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    const page = await fetch('./', {cache: 'no-cache'});
    // The page of another build would load files this cache does not hold.
    if (!page.ok || !(await page.clone().text()).includes('data-build="' + kBuild + '"'))
      throw new Error('the page served is not of build ' + kBuild);
    await cache.put('./', page);
    await cache.add(new Request('manifest.webmanifest', {cache: 'no-cache'}));
    // Versioned files never change: the browser's cache may answer.
    await cache.addAll(kVersioned);
    // Whole: an open page of the older build already holds all it loads.
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('vortana-') && name !== kCache) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(request.mode === 'navigate' ? page(request) : file(request));
});

async function file(request) {
  return (await (await caches.open(kCache)).match(request)) || fetch(request);
}

// The served page, or this build's copy when the network fails or stalls. The page
// fetched is never stored: it may be of a newer build than this cache holds.
async function page(request) {
  const cached = async () => (await (await caches.open(kCache)).match('./')) || Response.error();
  let timer;
  const stalled = new Promise((resolve) => { timer = setTimeout(resolve, kPageWaitMs, null); });
  try {
    const response = await Promise.race([fetch(request), stalled]);
    return response && response.ok ? response : await cached();
  } catch (e) {
    return cached();
  } finally {
    clearTimeout(timer);
  }
}
