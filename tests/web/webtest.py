"""The web page in headless Chromium beside the Linux program on Xvfb: the
same seed and keys must give the same pixels. Each test starts its own
server, browser and X server and stops them.

Usage: webtest.py SITE LINUX_GAME XPROBE [TEST...]"""
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

from cdp import FAKE_PAD, Chromium, Failure, Server, read_line, until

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
        # Each Linux program starts as on a first start: a tile set another
        # test chose must not be remembered into this one's screens.
        self.data = tempfile.mkdtemp(prefix='stakora-linux-data-')
        self.env = {**os.environ, 'DISPLAY': ':' + display, 'XDG_DATA_HOME': self.data}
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

    def same(self, png, seconds=10, outside=()):
        """Waits until the screen shows the picture, outside the rectangle
        (x, y, width, height) if one is given; on a timeout keeps both."""
        def probe():
            return subprocess.run([PROBE, 'same', png, *map(str, outside)], env=self.env, stdout=subprocess.PIPE,
                                  text=True).returncode == 0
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
        shutil.rmtree(self.data, ignore_errors=True)


class Run:
    """A server and a browser for one test; close() stops them and checks
    that no page logged an error."""

    def __init__(self, site=SITE, wasm_type=None):
        self.server = Server(site, wasm_type=wasm_type)
        self.browser = Chromium()
        self.pages = []
        self.linux = None

    def page(self, width=1024, height=768, ratio=1, mobile=False, fresh=False):
        p = self.browser.page(width, height, ratio, fresh=fresh)
        if mobile:
            p.call('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=ratio,
                   mobile=True)
            p.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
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


# Standard indices: 0 A, 1 B, 2 X, 3 Y, 4 and 5 the shoulders, 8 Back, 9 Start,
# 12 to 15 the D-pad's up, down, left and right. Each checkpoint ends with Y
# and Back pressed together, a drop and a pause, the key script's space and P.
PAD_SCRIPT = [
    ([9, 14, 14, 0], ['Return', 'Left', 'Left', 'Up']),
    ([9, 5, 15, 15, 2, 12], ['Return', '2', 'Right', 'Right', 'Up', 'Up']),
    ([9, 4, 13, 14, 1], ['Return', '1', 'Down', 'Left', 'space']),
]


def test_gamepad_script():
    run = Run()
    try:
        page = run.page()
        page.open(run.server.url + '?seed=7')
        run.linux = Linux(1024, 768, '--seed', '7')
        run.linux.started(1024, 768)
        page.eval(FAKE_PAD)
        # The piece that falls on the timer stays in the well's top ten rows
        # for ten seconds and the page and the program run at their own
        # pace, so the comparison leaves those rows out.
        top = (1024 // 2 - 407 // 2, 768 // 2 - 501 // 2 + 501 // 16, 250, 250)
        for i, (buttons, keys) in enumerate(PAD_SCRIPT, 1):
            for b in buttons:
                page.eval(f'padTap({b})')
            page.eval('padTap(3, 8)')
            png = shot(f'pad-{i}')
            page.png(png)
            run.linux.key(*keys)
            run.linux.key('space', 'p', delay=0)
            run.linux.same(png, 5, top)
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


# "Pause" and "Quit" in the side panel: a tap or a click does what P and Esc
# do, with the same plates as the Linux program given those keys.
def test_pause_and_quit_in_the_panel():
    run = Run()
    try:
        page = run.page()
        page.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
        page.open(run.server.url + '?seed=7')
        touches = Touches(page, 1024, 768, 1, 1)
        run.linux = Linux(1024, 768, '--seed', '7')
        run.linux.started(1024, 768)
        # The words lie at 269..323 and 352..392 across, 429..447 down, in the board.
        pause, quit_ = (296, 438), (372, 438)
        page.key('Return')
        x, y = touches.css(*pause)
        for kind in ('mousePressed', 'mouseReleased'):
            page.call('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left', clickCount=1)
        png = shot('panel-paused')
        page.png(png)
        run.linux.key('Return', 'p', delay=0)
        run.linux.same(png, 5)
        plate(touches)
        touches.tap(*quit_)
        png = shot('panel-quit')
        page.png(png)
        run.linux.key('Return', 'Escape', delay=0)
        run.linux.same(png, 5)
        # A tap on Pause of the ended game does nothing, as P does not.
        touches.tap(*pause)
        again = shot('panel-quit-again')
        page.png(again)
        run.linux.same(again, 5)
    finally:
        run.close()


# The screen is kept on while a game runs and let go when it pauses, ends
# or hides. The page asks through the browser's Screen Wake Lock API, which
# is watched here in place of a screen that could dim.
WAKE_LOCK_WATCH = """
(() => {
  const calls = window.wakeCalls = [];
  const wakeLock = {
    request: (type) => {
      calls.push('request ' + type);
      const listeners = [];
      const sentinel = { released: false, type,
        addEventListener: (name, f) => listeners.push(f),
        release: () => { calls.push('release'); sentinel.released = true; listeners.forEach((f) => f()); return Promise.resolve(); } };
      return Promise.resolve(sentinel);
    },
  };
  Object.defineProperty(Navigator.prototype, 'wakeLock', { get: () => wakeLock, configurable: true });
})();
"""


def test_wake_lock_while_playing():
    run = Run()
    try:
        page = run.page()
        page.call('Page.addScriptToEvaluateOnNewDocument', source=WAKE_LOCK_WATCH)
        page.open(run.server.url + '?seed=7')
        calls = lambda: page.eval('wakeCalls.slice()')
        if calls():
            raise Failure(f'the start plate keeps the screen on: {calls()}')
        steps = [('Return', ['request screen']), ('p', ['request screen', 'release']),
                 ('Return', ['request screen', 'release', 'request screen']),
                 ('Escape', ['request screen', 'release', 'request screen', 'release'])]
        for key, want in steps:
            page.key(key)
            until(5, f'{want} after {key}', lambda: calls() == want)
        # Hidden behind another tab, the game pauses and lets the screen go.
        for _ in range(3):
            if len(calls()) == 5:
                break
            page.key('Return')
            time.sleep(0.5)
        until(5, 'the lock for a new game', lambda: calls()[4:] == ['request screen'])
        other = run.page()
        run.browser.call('Target.activateTarget', targetId=other.target)
        until(10, 'the lock to go with the page hidden', lambda: calls()[-1] == 'release')
    finally:
        run.close()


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


# A phone's viewport: the frames fill the width upright and the height
# sideways. Worked out here from the game's frames on its least screen
# (427 x 583, the black frame at 5, 67 to 422, 578, the title's 150 rows at
# the top) independently of the program: a whole scale where that already
# fills nine tenths, otherwise Num device pixels for Den logical ones. Where
# the view would cut the title across, the screen is made higher, which
# moves the frames down, until the title lies above the view.
LEAST = (427, 583)
FRAMES = (5, 67, 422, 578)
TITLE_ROWS = 150


def phone_fit(pw, ph):
    s = 1
    while pw // (s + 1) >= LEAST[0] and ph // (s + 1) >= LEAST[1]:
        s += 1
    fw, fh = FRAMES[2] - FRAMES[0], FRAMES[3] - FRAMES[1]
    big = fw * s * 10 >= pw * 9 if ph >= pw else fh * s * 10 >= ph * 9
    if pw // s >= LEAST[0] and ph // s >= LEAST[1] and big:
        return (pw // s, ph // s), (0, 0, pw // s, ph // s), s, 1
    kept = (0, FRAMES[1] - 5, LEAST[0], LEAST[1])
    kw, kh = kept[2] - kept[0], kept[3] - kept[1]
    if pw * kh <= ph * kw:
        shown = ph * kw // pw
        if shown >= LEAST[1]:
            return (kw, shown), (0, 0, kw, shown), pw, kw
        (lw, lh), (sx, sy, sr, sb), num, den = (kw, LEAST[1]), (0, LEAST[1] - shown, kw, LEAST[1]), pw, kw
    else:
        wide = pw * kh // ph
        (lw, lh), (sx, sy, sr, sb), num, den = (wide, LEAST[1]), (0, kept[1], wide, kept[3]), ph, kh
    if sy == 0 or sy >= TITLE_ROWS:
        return (lw, lh), (sx, sy, sr, sb), num, den
    down = TITLE_ROWS - sy
    return (lw, lh + 2 * down), (sx, sy + down, sr, sb + down), num, den


def held(d, ratio, step):
    """The nearest edge from d in the direction of step that the browser
    holds exactly, a whole number of 64ths of a CSS pixel, as the page takes
    it."""
    for k in range(d, d + 64 * step, step):
        if abs(k * 64 / ratio - round(k * 64 / ratio)) < 1e-3:
            return k
    return d


def device(css, ratio):
    """The whole device pixels inside a CSS length, as the page takes them."""
    return held(int(css * ratio + 1e-4), ratio, -1)


def compare_phone(width, height, ratio, insets=None):
    """The start-up screen on a phone's viewport against the Linux program's
    on the logical screen, shown by the same nearest-neighbour scaling; with
    insets (top, right, bottom, left) the game keeps to the safe area."""
    run = Run()
    try:
        page = run.page(width, height, ratio, mobile=True)
        top, right, bottom, left = insets or (0, 0, 0, 0)
        if insets:
            page.call('Emulation.setSafeAreaInsetsOverride',
                      insets={'top': top, 'right': right, 'bottom': bottom, 'left': left})
        page.open(run.server.url + '?seed=7')
        x0, y0 = held(math.ceil(left * ratio - 1e-4), ratio, 1), held(math.ceil(top * ratio - 1e-4), ratio, 1)
        pw, ph = device(width - right, ratio) - x0, device(height - bottom, ratio) - y0
        got = page.eval("(() => { const c = document.getElementById('screen'), r = c.getBoundingClientRect();"
                        " return [innerWidth, innerHeight, c.width, c.height, r.left, r.top, r.width, r.height,"
                        " document.documentElement.scrollWidth, document.documentElement.scrollHeight,"
                        " visualViewport.scale]; })()")
        if got[:4] != [width, height, pw, ph] or got[8:] != [width, height, 1]:
            raise Failure(f'viewport, canvas, scroll size and zoom {got}, want {[width, height, pw, ph]}')
        # The canvas's box is its pixels over the ratio, from a whole device pixel.
        for have, want in zip(got[4:8], (x0, y0, pw, ph)):
            if abs(have * ratio - want) > 0.05:
                raise Failure(f'canvas box {got[4:8]} at ratio {ratio}, want {x0, y0, pw, ph} device pixels')
        (lw, lh), (sx, sy, sr, sb), num, den = phone_fit(pw, ph)
        upright = ph >= pw
        framed = (FRAMES[2] - FRAMES[0] if upright else FRAMES[3] - FRAMES[1]) * num / den
        if framed < 0.9 * (width if upright else height) * ratio and not insets:
            raise Failure(f'the board in its frame is {framed:.0f} device pixels of {pw} x {ph}')
        png = shot(f'phone-{width}x{height}x{ratio}' + ('-insets' if insets else ''))
        page.png(png)
        run.linux = Linux(lw, lh, '--seed', '7')
        run.linux.started(lw, lh)
        probe = [PROBE, 'view', str(sx), str(sy), str(sr - sx), str(sb - sy), str(num), str(den), png]
        got = subprocess.run(probe, env=run.linux.env, stdout=subprocess.PIPE, text=True)
        if got.returncode:
            mine = png.replace('.png', '-linux.png')
            subprocess.run([PROBE, 'png', mine], env=run.linux.env)
            raise Failure(f'the page ({png}) does not show the Linux program ({mine}) at {num}/{den}:\n{got.stdout}')
        return page
    finally:
        run.close()


def test_phone_upright_in_a_tab():
    compare_phone(390, 664, 3)


def test_phone_sideways_in_a_tab():
    compare_phone(844, 340, 3)


def test_phone_at_a_fractional_ratio():
    compare_phone(412, 915, 2.625)


# Too short for the board to span the width with the title above it: the
# board spans it, and the title is left out rather than cut across.
def test_tablet_upright():
    compare_phone(768, 1024, 2)


# Notches and the home indicator: the canvas keeps to the safe area.
def test_phone_sideways_with_a_notch():
    compare_phone(844, 390, 3, insets=(0, 47, 21, 47))


# The canvas's pixels reach the screen one for one at a fractional ratio: the
# page's own rendering, captured as the screen shows it, equals the canvas in
# every pixel, so no row or column is dropped or doubled.
def exact_device_pixels(width, height, ratio):
    run = Run()
    try:
        page = run.page(width, height, ratio, mobile=True)
        page.open(run.server.url + '?seed=7')
        w, h = device(width, ratio), device(height, ratio)
        shot_png = page.call('Page.captureScreenshot', format='png', fromSurface=True)['data']
        got = page.eval("""(async () => {
            const img = new Image();
            img.src = 'data:image/png;base64,%s';
            await img.decode();
            const c = document.createElement('canvas');
            c.width = img.naturalWidth;
            c.height = img.naturalHeight;
            const x = c.getContext('2d');
            x.drawImage(img, 0, 0);
            const screen = document.getElementById('screen');
            const w = screen.width, h = screen.height;
            if (img.naturalWidth < w || img.naturalHeight < h)
                return [screen.width, screen.height, img.naturalWidth, img.naturalHeight, -1, ''];
            const a = x.getImageData(0, 0, w, h).data;
            const b = screen.getContext('2d').getImageData(0, 0, w, h).data;
            let bad = 0, first = '';
            for (let i = 0; i < a.length; i += 4)
                if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) {
                    if (!bad++)
                        first = ((i / 4) %% w) + ',' + Math.floor(i / 4 / w);
                }
            return [w, h, img.naturalWidth, img.naturalHeight, bad, first];
        })()""" % shot_png)
        if got[:2] != [w, h]:
            raise Failure(f'canvas {got[:2]}, want {w} x {h}')
        if got[4] != 0:
            raise Failure(f'the screen differs from the canvas in {got[4]} pixels, first at {got[5]} '
                          f'(screen shot {got[2]} x {got[3]})')
    finally:
        run.close()


def test_exact_device_pixels_at_2_625():
    exact_device_pixels(412, 915, 2.625)


def test_exact_device_pixels_at_2_75():
    exact_device_pixels(393, 851, 2.75)


def pinch(page, x, y):
    """Two fingers put down together at (x, y) in CSS pixels and spread
    apart sideways at a finger's pace. The browser only makes a pinch of
    moves that come over time, as a hand's do."""
    page.touch('touchStart', (x - 15, y))
    page.touch('touchStart', (x - 15, y), (x + 15, y))
    for i in range(1, 21):
        page.touch('touchMove', (x - 15 - 4 * i, y), (x + 15 + 4 * i, y))
        time.sleep(0.016)
    page.touch('touchEnd')


# The page lets the reader zoom, but a pinch on the canvas during a game is
# the game's and neither zooms nor moves the page. Each of the canvas's two
# guards holds on its own, since browsers differ in which they honour: its
# touch-action, and the game's handlers that keep the touches from the
# browser. The same pinch on a plain part of the same page does zoom, so the
# browser here can zoom at all.
PINCH_CASES = [
    ('the canvas as it is', '', 1),
    ('the canvas with touch-action auto',
     "const s = document.createElement('style'); s.id = 'loose';"
     " s.textContent = '#screen { touch-action: auto !important; }'; document.head.appendChild(s);", 1),
    ('the canvas with its touches kept from the game',
     "document.getElementById('loose').remove();"
     " for (const t of ['touchstart', 'touchmove', 'touchend'])"
     "   addEventListener(t, (e) => e.stopPropagation(), {capture: true, passive: true});", 1),
    ('a plain part of the page over the canvas',
     "const d = document.createElement('div');"
     " d.style.cssText = 'position: fixed; left: 0; top: 0; width: 100%; height: 100%; touch-action: auto';"
     " document.body.appendChild(d);", 'zoomed'),
]


def test_pinch_on_the_game_does_not_zoom():
    run = Run()
    try:
        page = run.page(390, 664, 3, mobile=True)
        page.open(run.server.url + '?seed=7')
        page.key('Return')
        zoom = "[visualViewport.scale, visualViewport.offsetLeft, visualViewport.offsetTop, scrollX, scrollY]"
        for what, change, want in PINCH_CASES:
            if change:
                page.eval(change + ' 1')
            pinch(page, 195, 332)
            time.sleep(0.3)
            got = page.eval(zoom)
            if want == 1 and got != [1, 0, 0, 0, 0]:
                raise Failure(f'a pinch on {what} zoomed or moved the page: scale, offset and scroll {got}')
            if want == 'zoomed' and got[0] < 1.5:
                raise Failure(f'a pinch on {what} did not zoom the page ({got}): the browser made no pinch of it')
    finally:
        run.close()


# A first visit on a slow network: the loading screen shows from the first
# byte with a bar that counts the program's bytes of its whole size, and
# gives way to the first frame.
def test_loading_screen_counts_the_download():
    whole = os.path.getsize(os.path.join(SITE, 'stakora.wasm'))
    run = Run()
    try:
        page = run.page(fresh=True)
        page.call('Network.enable')
        # 1.6 Mbit/s with 150 ms of latency.
        page.call('Network.emulateNetworkConditions', offline=False, latency=150, downloadThroughput=200000,
                  uploadThroughput=100000)
        page.open(run.server.url + '?seed=7', frame=False)
        state = ("(() => { const l = document.getElementById('loading'), p = l && l.querySelector('progress');"
                 " return l && p ? [l.hidden, getComputedStyle(l).display, p.value, p.max,"
                 " (window.Module && Module.stakoraPage && Module.stakoraPage.presents) || 0] : null; })()")
        seen = []

        def midway():
            got = page.eval(state)
            if got:
                seen.append(got)
            return got and not got[0] and got[1] != 'none' and 0 < got[2] < got[3] and not got[4]
        until(60, 'the bar part of the way', midway)
        got = seen[-1]
        if got[3] != whole:
            raise Failure(f'the bar counts of {got[3]} bytes, the program has {whole}')
        page.wait_frame()
        until(10, 'the loading screen to go', lambda: page.eval(state)[1] == 'none')
        if page.message():
            raise Failure(f'the page says "{page.message()}" over the game')
    finally:
        run.close()


# A download that stops says so in words and offers to try again, which
# then starts the game.
def test_stalled_load_says_so_and_retries():
    run = Run()
    try:
        page = run.page(fresh=True)
        page.call('Fetch.enable', patterns=[{'urlPattern': '*stakora.wasm*', 'requestStage': 'Request'}])
        page.open(run.server.url + '?seed=7', frame=False)
        text = until(40, 'a message on the page', page.message)
        if 'stalled' not in text:
            raise Failure(f'the page says "{text}"')
        if page.eval("document.getElementById('retry').hidden"):
            raise Failure('no button to try again')
        page.call('Fetch.disable')
        page.eval("document.getElementById('retry').click(), 1")
        page.wait_frame()
        if page.message() or not page.eval("document.getElementById('retry').hidden"):
            raise Failure(f'after the retry the page still says "{page.message()}"')
    finally:
        run.close(errors_allowed=True)


# What a store or an audit looks for: a manifest with an id and a maskable
# icon, a description, a canvas with a name, and zoom left to the reader.
def test_what_an_audit_looks_for():
    run = Run()
    try:
        page = run.page()
        page.open(run.server.url + '?seed=7')
        got = page.call('Page.getAppManifest')
        if got.get('errors'):
            raise Failure(f'the manifest has errors: {got["errors"]}')
        found = page.eval("""(async () => {
            const m = await (await fetch('manifest.webmanifest')).json();
            const maskable = m.icons.filter((i) => (i.purpose || '').split(' ').includes('maskable'));
            const sizes = await Promise.all(maskable.map(async (i) => {
                const img = new Image();
                img.src = i.src;
                await img.decode();
                return i.sizes + ' ' + img.naturalWidth + 'x' + img.naturalHeight;
            }));
            const meta = (n) => (document.querySelector('meta[name=' + n + ']') || {}).content || '';
            const canvas = document.getElementById('screen');
            return { id: m.id, maskable: sizes, description: meta('description'), viewport: meta('viewport'),
                     name: canvas.getAttribute('aria-label') || '', role: canvas.getAttribute('role') || '' };
        })()""")
        if found['id'] != './' or found['maskable'] != ['512x512 512x512']:
            raise Failure(f'manifest id {found["id"]}, maskable icons {found["maskable"]}')
        if len(found['description']) < 40 or 'puzzle' not in found['description']:
            raise Failure(f'meta description "{found["description"]}"')
        if 'user-scalable' in found['viewport'] or 'maximum-scale' in found['viewport']:
            raise Failure(f'the viewport keeps the reader from zooming: {found["viewport"]}')
        if found['role'] != 'img' or 'Stakora' not in found['name']:
            raise Failure(f'the canvas is a "{found["role"]}" named "{found["name"]}"')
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
        if page.eval("document.getElementById('retry').hidden"):
            raise Failure('no button to try again')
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
