"""The web page in headless Chromium beside the Linux program on Xvfb: the
same seed and keys must give the same pixels. Each test starts its own
server, browser and X server and stops them.

Usage: webtest.py SITE LINUX_GAME XPROBE [TEST...]"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

from cdp import Chromium, Failure, Server, read_line, until

SITE, GAME, PROBE = sys.argv[1:4]
WORK = tempfile.mkdtemp(prefix='stakora-webtest-')


class Linux:
    """The Linux program on a private X server of the given size."""

    def __init__(self, width, height, *args):
        # Xvfb picks a free display and writes its number to the pipe when ready.
        r, w = os.pipe()
        self.xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(w), '-screen', '0', f'{width}x{height}x24',
                                      '-nolisten', 'tcp', '-noreset'], pass_fds=(w,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        display = read_line(r)
        if not display:
            raise Failure('Xvfb did not start')
        self.env = {**os.environ, 'DISPLAY': ':' + display}
        self.game = subprocess.Popen([GAME, *args], env=self.env, stderr=subprocess.PIPE, text=True)

    def started(self, width, height, scale=1):
        """Waits for the start-up screen's shadow frame, whose bottom right
        corner is 416 and 510 pixels from the board's corner."""
        x = (width // scale) // 2 - 407 // 2 + 416
        y = (height // scale) // 2 - 501 // 2 + 501 // 16 + 510
        if subprocess.run([PROBE, 'wait', '10000', str(x * scale), str(y * scale), '535353'], env=self.env,
                          stdout=subprocess.PIPE).returncode:
            raise Failure('the Linux program showed no start-up screen')

    def key(self, *names, delay=30):
        subprocess.run(['xdotool', 'key', '--delay', str(delay), *names], env=self.env, check=True)

    def same(self, png, seconds=10):
        """Waits until the screen shows the picture; on a timeout keeps both."""
        def probe():
            return subprocess.run([PROBE, 'same', png], env=self.env, stdout=subprocess.PIPE, text=True).returncode == 0
        try:
            until(seconds, 'the Linux screen to match ' + png, probe)
        except Failure:
            mine = png.replace('.png', '-linux.png')
            subprocess.run([PROBE, 'png', mine], env=self.env)
            raise Failure(f'the page ({png}) and the Linux program ({mine}) differ')

    def close(self):
        for p in (self.game, self.xvfb):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


class Run:
    """A server and a browser for one test; close() stops them and checks
    that no page logged an error."""

    def __init__(self, site=SITE, wasm_type=None):
        self.server = Server(site, wasm_type=wasm_type)
        self.browser = Chromium()
        self.pages = []
        self.linux = None

    def page(self, width=1024, height=768, ratio=1):
        p = self.browser.page(width, height, ratio)
        self.pages.append(p)
        return p

    def close(self, errors_allowed=False):
        errors = [e for p in self.pages for e in p.errors()]
        for c in (self.browser, self.server, self.linux):
            if c:
                c.close()
        if errors and not errors_allowed:
            raise Failure('the console shows errors:\n  ' + '\n  '.join(errors))


def shot(name):
    return os.path.join(WORK, name + '.png')


def compare_startup(width, height, ratio, wasm_type=None):
    run = Run(wasm_type=wasm_type)
    try:
        page = run.page(width, height, ratio)
        page.open(run.server.url + '?seed=7')
        size = page.eval("[screen.width, screen.height, innerWidth, innerHeight, devicePixelRatio,"
                         " document.getElementById('screen').width, document.getElementById('screen').height,"
                         " document.documentElement.scrollWidth, document.documentElement.scrollHeight]")
        want = [width, height, width, height, ratio, width * ratio, height * ratio, width, height]
        if size[2:] != want[2:]:
            raise Failure(f'viewport, ratio, canvas and scroll size {size[2:]}, want {want[2:]}')
        png = shot(f'startup-{width}x{height}x{ratio}')
        page.png(png)
        run.linux = Linux(width * ratio, height * ratio, '--seed', '7')
        run.linux.same(png)
    finally:
        run.close()


def test_startup_1024():
    compare_startup(1024, 768, 1)


def test_startup_1920():
    compare_startup(1920, 1080, 1)


def test_startup_wasm_of_another_type():
    # A host that does not know application/wasm: the browser will not
    # compile the file as it streams in, and the page compiles it whole.
    compare_startup(1024, 768, 1, 'application/octet-stream')


def test_startup_ratio_2():
    compare_startup(1024, 768, 2)


# Each checkpoint ends with a drop and a pause sent at once, so that no
# timer tick falls between them on either side; the paused screens are still.
SCRIPT = [
    ['Return', 'Left', 'Left', 'Up'],
    ['Return', 'Right', 'Right', 'Right', 'Up', 'Up'],
    ['Return', '2', 'Left', 'Left', 'Left', 'Left', 'Left'],
    ['Return', '3', 'Right', 'Right', 'Right', 'Right', 'Right'],
    ['Return', '1', 'Up'],
    ['Return', 'Down', 'Down', 'Left'],
]


def test_key_script():
    run = Run()
    try:
        page = run.page()
        page.open(run.server.url + '?seed=7')
        run.linux = Linux(1024, 768, '--seed', '7')
        start = shot('script-0')
        page.png(start)
        run.linux.same(start)
        for i, keys in enumerate(SCRIPT, 1):
            page.key(*keys)
            page.key('space', 'p')
            png = shot(f'script-{i}')
            page.png(png)
            run.linux.key(*keys)
            run.linux.key('space', 'p', delay=0)
            run.linux.same(png, 5)
    finally:
        run.close()


class Touches:
    """Gestures on the page given in the form's logical pixels from the
    well's top left corner, which the page receives in CSS pixels."""

    def __init__(self, page, width, height, ratio, scale):
        self.page = page
        self.factor = scale / ratio
        logical_width, logical_height = width * ratio // scale, height * ratio // scale
        # The board is centred, and sits a sixteenth of its height low.
        self.left = logical_width // 2 - 407 // 2
        self.top = logical_height // 2 - 501 // 2 + 501 // 16

    def css(self, x, y):
        return ((self.left + x) * self.factor, (self.top + y) * self.factor)

    def tap(self, x, y):
        self.page.touch('touchStart', self.css(x, y))
        self.page.touch('touchEnd')

    def swipe(self, x, y, dx, dy, steps=6):
        self.page.touch('touchStart', self.css(x, y))
        for i in range(1, steps + 1):
            self.page.touch('touchMove', self.css(x + dx * i // steps, y + dy * i // steps))
        self.page.touch('touchEnd')

    def two_finger_tap(self):
        first, second = self.css(60, 300), self.css(160, 300)
        self.page.touch('touchStart', first)
        self.page.touch('touchStart', first, second)
        self.page.touch('touchEnd')


# Gestures and the keys they stand for. A tap on the plate confirms, a tap on
# the well turns; each checkpoint ends with a swipe down that drops and a
# two-finger tap that pauses, the same as the key script's space and P.
def plate(t):
    t.tap(110, 220)


def turn(t):
    t.tap(124, 60)


TOUCH_SCRIPT = [
    ([plate, lambda t: t.swipe(124, 100, -56, 4), turn], ['Return', 'Left', 'Left', 'Up']),
    ([plate, lambda t: t.swipe(24, 300, 80, -6), turn, turn], ['Return', 'Right', 'Right', 'Right', 'Up', 'Up']),
    ([plate, lambda t: t.swipe(124, 100, 52, 0, 4), lambda t: t.swipe(176, 100, -26, 0, 2)],
     ['Return', 'Right', 'Right', 'Left']),
]


def touch_script(width, height, ratio, scale):
    run = Run()
    try:
        page = run.page(width, height, ratio)
        page.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
        page.open(run.server.url + f'?seed=7&scale={scale}')
        touches = Touches(page, width, height, ratio, scale)
        run.linux = Linux(width * ratio, height * ratio, '--seed', '7', '--scale', str(scale))
        start = shot(f'touch-{ratio}-0')
        page.png(start)
        run.linux.same(start)
        for i, (gestures, keys) in enumerate(TOUCH_SCRIPT, 1):
            for gesture in gestures:
                gesture(touches)
            touches.swipe(124, 100, 2, 76, 3)
            touches.two_finger_tap()
            png = shot(f'touch-{ratio}-{i}')
            page.png(png)
            run.linux.key(*keys)
            run.linux.key('space', 'p', delay=0)
            run.linux.same(png, 5)
    finally:
        run.close()


def test_touch_script():
    touch_script(1024, 768, 1, 1)


# Two device pixels to a CSS pixel and none to the form's: a touch that
# skipped either conversion would move the wrong number of columns.
def test_touch_script_ratio_2():
    touch_script(1024, 768, 2, 1)


# The viewport changes size during a paused game, as when a window is
# resized or a phone turns: the page must show what the Linux program shows
# on a screen of the new size given the same keys, which is a fresh start's
# layout with the game kept, and the game goes on from there.
def test_resize_keeps_the_game():
    keys = ['2', 'Return', 'Left', 'Left', 'space', 'Right', 'Up']
    run = Run()
    try:
        page = run.page()
        page.open(run.server.url + '?seed=7')
        page.key(*keys)
        page.key('space', 'p')
        # Last a phone upright, where the page enlarges more than the desktop rule would.
        for i, (width, height, ratio, scale) in enumerate([(1920, 1080, 1, 1), (1024, 768, 2, 2), (450, 800, 2, 2)]):
            page.call('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=ratio,
                      mobile=False)
            until(10, 'the canvas to cover the new viewport', lambda: page.eval(
                "[document.getElementById('screen').width, document.getElementById('screen').height]")
                == [width * ratio, height * ratio])
            png = shot(f'resize-{i}')
            page.png(png)
            if run.linux:
                run.linux.close()
            run.linux = Linux(width * ratio, height * ratio, '--seed', '7', '--scale', str(scale))
            run.linux.started(width * ratio, height * ratio, scale)
            run.linux.key(*keys)
            run.linux.key('space', 'p', delay=0)
            run.linux.same(png, 5)
        # On the last screen the game goes on where it was.
        page.key('Return', 'Left', 'space', 'p')
        png = shot('resize-resumed')
        page.png(png)
        run.linux.key('Return', 'Left')
        run.linux.key('space', 'p', delay=0)
        run.linux.same(png, 5)
    finally:
        run.close()


# A scale asked for that a smaller viewport has no room for gives way to the
# default one; the program's line about it must not cover the game.
def test_resize_below_the_asked_scale():
    keys = ['Return', 'Right', 'space', 'p']
    run = Run()
    try:
        page = run.page(1024, 768, 2)
        page.open(run.server.url + '?seed=7&scale=2')
        page.key(*keys)
        page.call('Emulation.setDeviceMetricsOverride', width=450, height=800, deviceScaleFactor=1, mobile=False)
        until(10, 'the canvas to cover the new viewport', lambda: page.eval(
            "[document.getElementById('screen').width, document.getElementById('screen').height]") == [450, 800])
        png = shot('resize-below')
        page.png(png)
        if page.message():
            raise Failure(f'the page says "{page.message()}" over the game')
        run.linux = Linux(450, 800, '--seed', '7')
        run.linux.started(450, 800)
        run.linux.key(*keys[:-2])
        run.linux.key(*keys[-2:], delay=0)
        run.linux.same(png, 5)
    finally:
        run.close()


def test_quit_starts_over():
    run = Run()
    try:
        page = run.page()
        page.open(run.server.url + '?seed=7')
        fresh = shot('quit-fresh')
        page.png(fresh)
        # Escape ends the running game; on the stopped game Q would close the
        # desktop window, and the page starts over instead.
        page.key('Return', 'Escape')
        over = shot('quit-over')
        page.png(over)
        if open(over, 'rb').read() == open(fresh, 'rb').read():
            raise Failure('Escape did not end the game')
        page.key('q')
        until(10, 'the page to start over', lambda: page.presents() == 1 and page.eval('document.readyState') == 'complete')
        again = shot('quit-again')
        page.png(again)
        if open(again, 'rb').read() != open(fresh, 'rb').read():
            raise Failure(f'after Q on a stopped game the page shows {again}, not the start-up screen {fresh}')
    finally:
        run.close()


def test_hidden_page_pauses():
    run = Run()
    try:
        page = run.page()
        page.open(run.server.url + '?seed=7')
        page.key('Return')
        # Another tab comes to the front: the page is hidden and loses the focus.
        other = run.page()
        run.browser.call('Target.activateTarget', targetId=other.target)
        until(10, 'the page to be hidden', lambda: page.eval('document.hidden'))
        run.browser.call('Target.activateTarget', targetId=page.target)
        until(10, 'the page to be shown', lambda: not page.eval('document.hidden'))
        paused = shot('hidden')
        page.png(paused)
        # The Linux program paused by P at once shows the same screen.
        run.linux = Linux(1024, 768, '--seed', '7')
        run.linux.started(1024, 768)
        run.linux.key('Return', 'p', delay=0)
        run.linux.same(paused, 5)
        # Shown again, it stays paused until the player resumes.
        time.sleep(2)
        later = shot('hidden-later')
        page.png(later)
        if open(later, 'rb').read() != open(paused, 'rb').read():
            raise Failure('the game went on after the page was hidden')
    finally:
        run.close()


def test_only_game_keys_are_kept_from_the_browser():
    run = Run()
    try:
        page = run.page()
        page.open(run.server.url + '?seed=7')
        # Listening after the game, this sees what the game did with each key.
        page.eval("window.kept = {}; addEventListener('keydown', e => { kept[e.code] = e.defaultPrevented; })")
        page.key('Return', 'Left', 'Up', 'space', 'p', 'Return', '4', 'Tab')
        kept = page.eval('kept')
        want = {'Enter': True, 'ArrowLeft': True, 'ArrowUp': True, 'Space': True, 'KeyP': True,
                'Digit4': False, 'Tab': False}
        if kept != want:
            raise Failure(f'keys kept from the browser {kept}, want {want}')
    finally:
        run.close()


def test_tile_set_kept_after_reload():
    run = Run()
    try:
        page = run.page()
        page.open(run.server.url + '?seed=7')
        fresh = shot('kept-fresh')
        page.png(fresh)
        page.key('2')
        chosen = shot('kept-chosen')
        page.png(chosen)
        if open(chosen, 'rb').read() == open(fresh, 'rb').read():
            raise Failure('2 did not change the tile set')
        kept = page.eval("localStorage.getItem('stakora/settings.txt')")
        if kept != 'stakora settings 1\ntileset 1\n':
            raise Failure(f'stakora/settings.txt holds {kept!r}')
        page.open(run.server.url + '?seed=7')
        again = shot('kept-again')
        page.png(again)
        if open(again, 'rb').read() != open(chosen, 'rb').read():
            raise Failure(f'after a reload the page shows {again}, not the tile set chosen {chosen}')
    finally:
        run.close()


def test_refused_storage_plays_on():
    run = Run()
    try:
        ordinary = run.page()
        ordinary.open(run.server.url + '?seed=7')
        fresh = shot('refused-fresh')
        ordinary.png(fresh)
        # A browser set to keep nothing throws on every touch of the storage.
        page = run.page()
        page.call('Page.addScriptToEvaluateOnNewDocument', source=(
            "Object.defineProperty(window, 'localStorage', "
            "{get() { throw new DOMException('The operation is insecure.', 'SecurityError'); }});"))
        page.open(run.server.url + '?seed=7')
        if page.eval("(() => { try { localStorage; return 'open'; } catch (e) { return e.name; } })()") != 'SecurityError':
            raise Failure('the storage was not refused')
        start = shot('refused-start')
        page.png(start)
        if open(start, 'rb').read() != open(fresh, 'rb').read():
            raise Failure(f'with the storage refused the page starts with {start}, not {fresh}')
        page.key('2')
        chosen = shot('refused-chosen')
        page.png(chosen)
        if open(chosen, 'rb').read() == open(start, 'rb').read():
            raise Failure('with the storage refused, 2 did not change the tile set')
        page.key('Return', 'space')
        played = shot('refused-played')
        page.png(played)
        if open(played, 'rb').read() == open(chosen, 'rb').read():
            raise Failure('with the storage refused, the game does not play')
    finally:
        run.close()


def test_bad_scale_message():
    run = Run()
    try:
        page = run.page()
        page.open(run.server.url + '?scale=abc', frame=False)
        text = until(20, 'a message on the page', page.message)
        linux = subprocess.run([GAME, '--scale', 'abc'], stderr=subprocess.PIPE, text=True, env={})
        want = linux.stderr.splitlines()[0]
        if text.splitlines()[0] != want:
            raise Failure(f'the page says "{text}", the Linux program "{want}"')
        if page.presents():
            raise Failure('the page started the game after a bad scale')
    finally:
        run.close()


def test_missing_wasm_message():
    broken = os.path.join(WORK, 'broken')
    shutil.copytree(SITE, broken)
    os.remove(os.path.join(broken, 'stakora.wasm'))
    os.remove(os.path.join(broken, 'sw.js'))
    run = Run(broken)
    try:
        page = run.page()
        page.open(run.server.url, frame=False)
        text = until(20, 'a message on the page', page.message)
        if 'could not start' not in text:
            raise Failure(f'the page says "{text}"')
    finally:
        # The browser itself reports the missing file.
        run.close(errors_allowed=True)


def test_offline_after_one_visit():
    run = Run()
    try:
        page = run.page()
        page.open(run.server.url + '?seed=7')
        until(20, 'the service worker', lambda: page.eval(
            "navigator.serviceWorker.ready.then(r => !!r.active && r.active.state === 'activated')"))
        until(20, 'the cached files', lambda: page.eval(
            "caches.keys().then(k => Promise.all(k.map(n => caches.open(n).then(c => c.keys())))).then(l => l.flat().length)") >= 8)
        fresh = shot('offline-fresh')
        page.png(fresh)
        run.server.close()
        second = run.page()
        second.open(run.server.url + '?seed=7')
        again = shot('offline-again')
        second.png(again)
        if open(again, 'rb').read() != open(fresh, 'rb').read():
            raise Failure('offline, the page shows another start-up screen')
        second.key('Return', 'space')
        played = shot('offline-played')
        second.png(played)
        if open(played, 'rb').read() == open(fresh, 'rb').read():
            raise Failure('offline, the game does not play')
    finally:
        run.close()


def main():
    wanted = sys.argv[4:]
    tests = [(n, f) for n, f in globals().items() if n.startswith('test_') and (not wanted or n[5:] in wanted or n in wanted)]
    failed = 0
    for name, test in tests:
        began = time.monotonic()
        try:
            test()
            print(f'ok   {name} ({time.monotonic() - began:.1f} s)', flush=True)
        except Exception as e:
            failed += 1
            print(f'FAIL {name}: {e}', flush=True)
            if not isinstance(e, Failure):
                traceback.print_exc()
    if failed:
        print(f'{failed} of {len(tests)} failed; pictures in {WORK}')
    else:
        shutil.rmtree(WORK)
    return 1 if failed else 0


sys.exit(main())
