// The offline copy of the game: every file of one build in one cache named after the
// build. A new build installs into its own cache and is used only once it is whole;
// the caches of older builds are then deleted.
'use strict';
const kBuild = '@VORTANA_BUILD@';
const kCache = 'vortana-' + kBuild;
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
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    const key = request.mode === 'navigate' ? './' : request;
    return (await cache.match(key)) || fetch(request);
  })());
});
