'use strict';
// Starts the game on the page: the address's ?seed= and ?scale= become the
// program's arguments, what it writes to stderr shows on the page, the
// program's download shows on a progress bar, and a game that cannot run
// says so in words instead of leaving a blank page.
(function () {
  const message = document.getElementById('message');
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const retry = document.getElementById('retry');
  const say = (text) => { message.textContent = text; };
  let started = false;
  const offerRetry = (text) => {
    if (started)
      return;
    loading.hidden = true;
    say(text);
    retry.hidden = false;
  };
  const failed = () => offerRetry('Stakora could not start: its files did not load. Check the connection and try again.');
  window.stakoraPageFailed = failed;
  retry.addEventListener('click', () => location.reload());

  if (typeof WebAssembly !== 'object') {
    loading.hidden = true;
    say('Stakora cannot run in this browser: it has no WebAssembly. A current Firefox, Chrome, Edge or Safari runs it.');
    window.Module = { arguments: ['--version'], print: () => {}, printErr: () => {} };
    return;
  }
  const args = [];
  const query = new URLSearchParams(location.search);
  for (const name of ['seed', 'scale'])
    if (query.has(name))
      args.push('--' + name, query.get(name));

  // The bar counts the program's bytes as they arrive, of its whole size,
  // which the site writes in here as it is built; a server's length, which
  // may be of the compressed file, is the fallback.
  const WHOLE = Number('@WASM_BYTES@');
  const STALLED = 15000;
  let stall = 0;
  const stalled = () => {
    loading.hidden = true;
    say('Stakora\'s download has stalled: nothing arrived for ' + STALLED / 1000 + ' seconds. It goes on if the ' +
        'connection comes back, or try again.');
    retry.hidden = false;
  };
  const arrived = (got, whole) => {
    clearTimeout(stall);
    stall = setTimeout(stalled, STALLED);
    if (whole > 0) {
      progress.max = whole;
      progress.value = Math.min(got, whole);
    }
    if (!retry.hidden && got) {
      retry.hidden = true;
      say('');
      loading.hidden = false;
    }
  };
  arrived(0, WHOLE);
  const counted = (response) => {
    if (!response.ok)
      throw new Error(response.url + ': ' + response.status);
    const whole = WHOLE || Number(response.headers.get('Content-Length')) || 0;
    if (!response.body)
      return response;
    const reader = response.body.getReader();
    let got = 0;
    const body = new ReadableStream({
      pull: (controller) => reader.read().then(({ done, value }) => {
        if (done) {
          clearTimeout(stall);
          controller.close();
          return;
        }
        got += value.byteLength;
        arrived(got, whole);
        controller.enqueue(value);
      }),
      cancel: (why) => reader.cancel(why),
    });
    return new Response(body, { status: response.status, headers: response.headers });
  };

  // The program compiles while its script still loads; the script then
  // only instantiates it. A server that sends the file with another type
  // than application/wasm gets it compiled from the whole file instead.
  const wasm = 'stakora.wasm';
  const download = () => fetch(wasm, { credentials: 'same-origin' }).then(counted);
  const whole = () => download().then((r) => r.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes));
  const compiled = WebAssembly.compileStreaming
    ? WebAssembly.compileStreaming(download()).catch(whole)
    : whole();
  const lines = [];
  window.Module = {
    arguments: args,
    instantiateWasm: (imports, receive) => {
      compiled.then((module) => WebAssembly.instantiate(module, imports))
        .then((instance) => receive(instance), failed);
      return {};
    },
    print: (line) => console.log(line),
    // The program's own one-line messages, such as a scale that leaves the
    // game no room. Once the game shows, a line (a scale given way to on a
    // smaller viewport) goes to the console rather than over the game.
    printErr: (line) => {
      if (Module.stakoraPage && Module.stakoraPage.presents && !lines.length) {
        console.warn(line);
      } else if (line.startsWith('stakora:') || lines.length) {
        clearTimeout(stall);
        loading.hidden = true;
        lines.push(line);
        say(lines.join('\n'));
      }
    },
    onAbort: (what) => {
      if (String(what).includes('OOM') || String(what).includes('memory'))
        offerRetry('Stakora stopped: the browser gave it too little memory. Close other tabs and try again.');
      else
        failed();
    },
  };
  // Offline after the first visit; the page works the same without it, as
  // it must from file: or an address that is neither HTTPS nor localhost.
  // The worker fetches every file again as it installs, so it is started
  // once the game shows rather than beside the game's own start.
  Module.stakoraPage = {
    shown: () => {
      started = true;
      clearTimeout(stall);
      loading.hidden = true;
      retry.hidden = true;
      if ('serviceWorker' in navigator && window.isSecureContext)
        navigator.serviceWorker.register('sw.js').catch(() => {});
    },
  };
  document.getElementById('screen').focus();
})();
