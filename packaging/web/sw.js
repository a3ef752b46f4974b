'use strict';
// Keeps the site's files so that the game starts and plays offline. Each
// version of the site has a cache of its own, filled whole before it is
// used, so a page never mixes old files with new ones; the old cache goes
// once the new one is in place, and the next visit uses the new version.
const VERSION = 'stakora-@VERSION@';
const FILES = ['./', 'index.html', 'stakora.js', 'stakora.wasm', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];

self.addEventListener('install', (event) => {
  // Past the browser's HTTP cache, which may still hold the old files.
  event.waitUntil(caches.open(VERSION)
                    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' }))))
                    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('stakora-') && k !== VERSION)
                                                  .map((k) => caches.delete(k))))
                    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== location.origin)
    return;
  // ?seed= and ?scale= are the same page.
  event.respondWith(caches.open(VERSION)
                      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
                      .then((hit) => hit || fetch(event.request)));
});
