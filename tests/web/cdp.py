"""Headless Chromium driven through the DevTools protocol, and the static
server the pages come from. Both are started here and stopped by close()."""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time

import websocket

HERE = os.path.dirname(os.path.abspath(__file__))


class Failure(Exception):
    pass


# A gamepad of the standard layout behind navigator.getGamepads, announced
# with a gamepadconnected event as a browser announces a real one. padTap
# presses buttons by their standard index together, holds them for three
# animation frames (shorter than a repeat) and lets them go.
FAKE_PAD = """(() => {
  const pad = {id: 'Stakora test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
               axes: [0, 0, 0, 0],
               buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}))};
  Object.defineProperty(navigator, 'getGamepads', {configurable: true, value: () => [pad]});
  const frames = n => new Promise(done => { const step = () => (n-- > 0 ? requestAnimationFrame(step) : done()); step(); });
  const set = (indices, down) => {
    for (const i of indices)
      Object.assign(pad.buttons[i], {pressed: down, touched: down, value: down ? 1 : 0});
    pad.timestamp = performance.now();
  };
  window.padTap = async (...indices) => { set(indices, true); await frames(3); set(indices, false); await frames(3); };
  const e = new Event('gamepadconnected');
  Object.defineProperty(e, 'gamepad', {value: pad});
  window.dispatchEvent(e);
})()"""


def until(seconds, what, probe):
    """Polls probe until it returns something true, and returns that."""
    end = time.monotonic() + seconds
    while True:
        got = probe()
        if got:
            return got
        if time.monotonic() > end:
            raise Failure(f'timed out waiting for {what}')
        time.sleep(0.02)


def read_line(fd):
    """What Xvfb writes to -displayfd: the display's number and a newline."""
    got = b''
    while not got.endswith(b'\n'):
        more = os.read(fd, 64)
        if not more:
            break
        got += more
    os.close(fd)
    return got.decode().strip()


class Server:
    def __init__(self, folder, port=0, wasm_type=None, gzip=False):
        self.proc = subprocess.Popen(['/usr/bin/python3', os.path.join(HERE, 'serve.py'), *(['--gzip'] if gzip else []),
                                      folder, str(port), *([wasm_type] if wasm_type else [])],
                                     stdout=subprocess.PIPE, text=True)
        self.port = int(self.proc.stdout.readline())
        self.url = f'http://127.0.0.1:{self.port}/'

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait()


class Chromium:
    # Without the background switches the browser keeps trying to reach
    # Google's services, which a closed network turns into a flood.
    FLAGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
             '--disable-background-networking', '--disable-component-update', '--disable-sync',
             '--hide-scrollbars', '--mute-audio', '--remote-debugging-port=0']

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix='stakora-chromium-')
        self.log = open(os.path.join(self.profile, 'stderr.log'), 'w+')
        self.proc = subprocess.Popen(['chromium', *self.FLAGS, f'--user-data-dir={self.profile}/data', 'about:blank'],
                                     stdout=subprocess.DEVNULL, stderr=self.log)

        def listening():
            self.log.seek(0)
            for line in self.log:
                if line.startswith('DevTools listening on '):
                    return line.split()[-1]
            if self.proc.poll() is not None:
                raise Failure('chromium ended at start:\n' + open(self.log.name).read())
            return None

        self.ws = websocket.create_connection(until(30, 'chromium', listening), timeout=60)
        self.next_id = 0
        self.events = []

    def call(self, method, session=None, **params):
        self.next_id += 1
        message = {'id': self.next_id, 'method': method, 'params': params}
        if session:
            message['sessionId'] = session
        self.ws.send(json.dumps(message))
        while True:
            got = json.loads(self.ws.recv())
            if got.get('id') == self.next_id:
                if 'error' in got:
                    raise Failure(f'{method}: {got["error"]}')
                return got.get('result', {})
            self.events.append(got)

    def page(self, width, height, ratio=1, fresh=False):
        """A new tab; a fresh one has a profile of its own, as on a first
        visit: no cache, no service worker."""
        return Page(self, width, height, ratio, fresh)

    def close(self):
        try:
            self.ws.close()
        except Exception:
            pass
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


# DOM key codes are Windows virtual-key codes.
KEYS = {
    'Return': (13, 'Enter', 'Enter'), 'Escape': (27, 'Escape', 'Escape'), 'space': (32, 'Space', ' '),
    'Left': (37, 'ArrowLeft', 'ArrowLeft'), 'Up': (38, 'ArrowUp', 'ArrowUp'),
    'Right': (39, 'ArrowRight', 'ArrowRight'), 'Down': (40, 'ArrowDown', 'ArrowDown'),
    'p': (80, 'KeyP', 'p'), 'q': (81, 'KeyQ', 'q'), '1': (49, 'Digit1', '1'), '2': (50, 'Digit2', '2'),
    '3': (51, 'Digit3', '3'), '4': (52, 'Digit4', '4'), 'Tab': (9, 'Tab', 'Tab'),
}


class Page:
    def __init__(self, browser, width, height, ratio, fresh=False):
        self.browser = browser
        self.context = browser.call('Target.createBrowserContext')['browserContextId'] if fresh else None
        where = {'browserContextId': self.context} if fresh else {}
        self.target = browser.call('Target.createTarget', url='about:blank', **where)['targetId']
        self.session = browser.call('Target.attachToTarget', targetId=self.target, flatten=True)['sessionId']
        for domain in ('Runtime', 'Log', 'Page'):
            self.call(f'{domain}.enable')
        self.call('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=ratio,
                  mobile=False)

    def call(self, method, **params):
        return self.browser.call(method, self.session, **params)

    def eval(self, expression):
        got = self.call('Runtime.evaluate', expression=expression, returnByValue=True, awaitPromise=True)
        if 'exceptionDetails' in got:
            raise Failure(f'{expression}: {got["exceptionDetails"]}')
        return got['result'].get('value')

    def open(self, url, frame=True):
        self.call('Page.navigate', url=url)
        if frame:
            self.wait_frame()

    def presents(self):
        return self.eval('(window.Module && Module.stakoraPage && Module.stakoraPage.presents) || 0')

    def wait_frame(self):
        until(20, 'the first frame', self.presents)

    def message(self):
        return self.eval("(document.getElementById('message') || {}).textContent || ''")

    def key(self, *names):
        for name in names:
            code, dom_code, key = KEYS[name]
            text = key if len(key) == 1 else ''
            self.call('Input.dispatchKeyEvent', type='keyDown' if text else 'rawKeyDown', windowsVirtualKeyCode=code,
                      code=dom_code, key=key, text=text)
            self.call('Input.dispatchKeyEvent', type='keyUp', windowsVirtualKeyCode=code, code=dom_code, key=key)

    def touch(self, kind, *points):
        """One touch event; points are (x, y) in CSS pixels, each finger
        named by its place in the list, and all that are still down."""
        self.call('Input.dispatchTouchEvent', type=kind,
                  touchPoints=[{'x': x, 'y': y, 'id': i} for i, (x, y) in enumerate(points)])

    def png(self, path):
        url = self.eval("document.getElementById('screen').toDataURL('image/png')")
        with open(path, 'wb') as f:
            f.write(base64.b64decode(url.split(',', 1)[1]))

    def errors(self):
        """The console's errors and the page's uncaught exceptions so far."""
        found = []
        for e in self.browser.events:
            if e.get('sessionId') != self.session:
                continue
            p = e.get('params', {})
            if e['method'] == 'Runtime.exceptionThrown':
                found.append(p['exceptionDetails'].get('exception', {}).get('description') or str(p))
            elif e['method'] == 'Runtime.consoleAPICalled' and p.get('type') == 'error':
                found.append(' '.join(str(a.get('value', a.get('description'))) for a in p.get('args', [])))
            elif e['method'] == 'Log.entryAdded' and p['entry'].get('level') == 'error':
                found.append(p['entry'].get('text', ''))
        return found

    def close(self):
        self.browser.call('Target.closeTarget', targetId=self.target)
        if self.context:
            self.browser.call('Target.disposeBrowserContext', browserContextId=self.context)
