'use strict';
// Starts the game on the page: the address's ?seed= and ?scale= become the
// program's arguments, what it writes to stderr shows on the page, and a
// game that cannot run says so in words instead of leaving a blank page.
(function () {
  const message = document.getElementById('message');
  const say = (text) => { message.textContent = text; };
  const failed = () => say('Stakora could not start: its files did not load. Check the connection and reload the page.');
  window.stakoraPageFailed = failed;

  if (typeof WebAssembly !== 'object') {
    say('Stakora cannot run in this browser: it has no WebAssembly. A current Firefox, Chrome, Edge or Safari runs it.');
    window.Module = { arguments: ['--version'], print: () => {}, printErr: () => {} };
    return;
  }
  const args = [];
  const query = new URLSearchParams(location.search);
  for (const name of ['seed', 'scale'])
    if (query.has(name))
      args.push('--' + name, query.get(name));
  // The program compiles while its script still loads; the script then
  // only instantiates it. A server that sends the file with another type
  // than application/wasm gets it compiled from the whole file instead.
  const wasm = 'stakora.wasm';
  const whole = () => fetch(wasm, { credentials: 'same-origin' }).then((r) => {
    if (!r.ok)
      throw new Error(wasm + ': ' + r.status);
    return r.arrayBuffer();
  }).then((bytes) => WebAssembly.compile(bytes));
  const compiled = WebAssembly.compileStreaming
    ? WebAssembly.compileStreaming(fetch(wasm, { credentials: 'same-origin' })).catch(whole)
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
        lines.push(line);
        say(lines.join('\n'));
      }
    },
    onAbort: (what) => {
      if (String(what).includes('OOM') || String(what).includes('memory'))
        say('Stakora stopped: the browser gave it too little memory. Close other tabs and reload the page.');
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
      if ('serviceWorker' in navigator && window.isSecureContext)
        navigator.serviceWorker.register('sw.js').catch(() => {});
    },
  };
  document.getElementById('screen').focus();
})();
