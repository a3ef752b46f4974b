"""Measures the web page beside the Linux program, in one run on this
machine: what a first visit transfers gzip-compressed, navigation (or exec)
to the first complete frame, the same on a slow network with the time the
loading plate first shows, CPU and wake-ups over 10 s idle at the start
plate and over 10 s of play at level 1, memory, and the CPU and wake-ups
at the plate and in play with a gamepad connected, beside those of a page
that does nothing but wake at the rate the pads are read.

Usage: figures.py SITE LINUX_GAME XPROBE"""
import glob
import gzip
import os
import statistics
import subprocess
import sys
import time

from cdp import FAKE_PAD, Chromium, Server, read_line, until

SITE, GAME, PROBE = sys.argv[1:4]
SECONDS = 10
TICK = 1.0  # seconds between ticks at the start of level 1
RUNS = 5


def cpu_ns(pid):
    total = 0
    for f in glob.glob(f'/proc/{pid}/task/*/schedstat'):
        try:
            total += int(open(f).read().split()[0])
        except (OSError, ValueError):
            pass
    return total


def wakeups(pid):
    total = 0
    for f in glob.glob(f'/proc/{pid}/task/*/status'):
        try:
            for line in open(f):
                if line.startswith('voluntary_ctxt_switches:'):
                    total += int(line.split()[1])
        except OSError:
            pass
    return total


def status_kib(pid, key):
    for line in open(f'/proc/{pid}/status'):
        if line.startswith(key + ':'):
            return int(line.split()[1])
    return 0


def watch(*pids):
    """The CPU and wake-ups over SECONDS of the busiest of the processes."""
    before = {p: (cpu_ns(p), wakeups(p)) for p in pids}
    time.sleep(SECONDS)
    return max((100 * (cpu_ns(p) - before[p][0]) / 1e9 / SECONDS, wakeups(p) - before[p][1]) for p in pids)


def family(browser_pid):
    """The browser and every process it started."""
    parent = {}
    for d in glob.glob('/proc/[0-9]*'):
        try:
            parent[int(d[6:])] = int(open(d + '/stat').read().rsplit(')', 1)[1].split()[1])
        except (OSError, ValueError, IndexError):
            pass

    def ours(pid):
        while pid > 1:
            if pid == browser_pid:
                return True
            pid = parent.get(pid, 0)
        return False

    return [p for p in parent if ours(p)]


def renderers(browser_pid):
    """The browser's renderer processes."""
    found = []
    for pid in family(browser_pid):
        try:
            # A renderer rewrites its command line as one string.
            if b'--type=renderer' in open(f'/proc/{pid}/cmdline', 'rb').read():
                found.append(pid)
        except OSError:
            pass
    return found


def renderer(browser_pid):
    """The renderer that holds the game: the largest of the browser's."""
    return max(renderers(browser_pid), key=lambda p: status_kib(p, 'VmRSS'))


def settled(browser, page):
    """The page, once the browser is quiet. A fresh profile opens a window of
    its own, whose address bar's pop-up is a page the browser loads then, in
    a renderer of its own: about 400 ms of processor on this machine, which
    a player's browser spent when its window opened, not when the player
    went to the game."""
    window, quiet = 0.25, 0.02
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        pids = family(browser.proc.pid)
        before = sum(cpu_ns(p) for p in pids)
        time.sleep(window)
        if sum(cpu_ns(p) for p in pids) - before < quiet * window * 1e9:
            break
    return page


def transfer_kib():
    total = 0
    for name in sorted(os.listdir(SITE)):
        total += len(gzip.compress(open(os.path.join(SITE, name), 'rb').read(), 9))
    return total / 1024


# A phone's slow connection, as the browser's own throttling makes it: 1.6
# Mbit/s down with 150 ms added to each request.
SLOW = {'offline': False, 'latency': 150, 'downloadThroughput': 200000, 'uploadThroughput': 100000}


def slow_first_visits(browser, compressed):
    """The first text painted on a first visit on the slow network, the
    loading plate, and the first complete frame, from the files served as
    they are or gzip-compressed."""
    server = Server(SITE, gzip=compressed)
    try:
        plate, frame = [], []
        for _ in range(RUNS):
            page = settled(browser, browser.page(1024, 768, fresh=True))
            page.call('Network.enable')
            page.call('Network.emulateNetworkConditions', **SLOW)
            page.open(server.url + '?seed=7', frame=False)
            until(60, 'the first frame', page.presents)
            got = page.eval("[performance.getEntriesByName('first-contentful-paint').map((e) => e.startTime)[0],"
                            " Module.stakoraPage.firstFrame]")
            plate.append(got[0])
            frame.append(got[1])
            page.close()
        return {'loading plate painted': plate, 'first complete frame': frame}
    finally:
        server.close()


def web():
    server, browser = Server(SITE), Chromium()
    url = server.url + '?seed=7'
    try:
        slow = {'as they are': slow_first_visits(browser, False),
                'gzip-compressed': slow_first_visits(browser, True)}
        # A first visit has a profile of its own each time: nothing cached,
        # no service worker yet.
        first = []
        for _ in range(RUNS):
            page = settled(browser, browser.page(1024, 768, fresh=True))
            page.open(url)
            first.append(page.eval('Module.stakoraPage.firstFrame'))
            page.close()
        # A return visit starts from the service worker's cache.
        page = browser.page(1024, 768)
        page.open(url)
        until(20, 'the service worker', lambda: page.eval(
            "navigator.serviceWorker.ready.then(r => !!r.active && r.active.state === 'activated')"))
        page.close()
        again = []
        for i in range(RUNS):
            page = settled(browser, browser.page(1024, 768))
            page.open(url)
            again.append(page.eval('Module.stakoraPage.firstFrame'))
            if i < RUNS - 1:
                page.close()
        time.sleep(1)
        pid = renderer(browser.proc.pid)
        idle = watch(pid)
        page.key('Return')
        play = watch(pid)
        frames = {'first visit': first, 'return visit': again}
        rss, hwm = status_kib(pid, 'VmRSS'), status_kib(pid, 'VmHWM')
        # A pad connected, on a page of its own: the page reads it sixty
        # times a second while it is there.
        page.close()
        page = browser.page(1024, 768)
        page.open(url)
        page.eval(FAKE_PAD)
        time.sleep(1)
        pid = renderer(browser.proc.pid)
        pad = {f'a pad connected, {SECONDS} s at the start plate': watch(pid)}
        page.eval('padTap(9)')
        pad[f'a pad connected, {SECONDS} s playing at level 1'] = watch(pid)
        # For comparison, a page of the same site that runs nothing but a
        # timer at the rate the game reads its pads. It may have a process
        # of its own, so the busiest renderer is the one measured.
        page.close()
        page = browser.page(1024, 768)
        page.open(server.url + 'icon-192.png', frame=False)
        time.sleep(1)
        page.eval('setInterval(() => {}, 1000 / 60)')
        time.sleep(1)
        pad[f'{SECONDS} s of a page that only wakes sixty times a second'] = watch(*renderers(browser.proc.pid))
        return frames, idle, play, rss, hwm, slow, pad
    finally:
        browser.close()
        server.close()


def linux():
    r, w = os.pipe()
    xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(w), '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                            pass_fds=(w,), stderr=subprocess.DEVNULL)
    os.close(w)
    env = {**os.environ, 'DISPLAY': ':' + read_line(r)}
    try:
        frames = []
        for i in range(RUNS):
            began = time.monotonic()
            game = subprocess.Popen([GAME, '--seed', '7'], env=env)
            subprocess.run([PROBE, 'wait', '10000', '309', '165', '696969', '725', '675', '535353'], env=env,
                           stdout=subprocess.DEVNULL, check=True)
            frames.append(1000 * (time.monotonic() - began))
            if i < RUNS - 1:
                game.terminate()
                game.wait()
        time.sleep(1)
        idle = watch(game.pid)
        subprocess.run(['xdotool', 'key', 'Return'], env=env, check=True)
        play = watch(game.pid)
        rss, hwm = status_kib(game.pid, 'VmRSS'), status_kib(game.pid, 'VmHWM')
        game.terminate()
        game.wait()
        return {'exec': frames}, idle, play, rss, hwm, {}, {}
    finally:
        xvfb.terminate()
        xvfb.wait()


def spread(times):
    return f'median {statistics.median(times):.0f} ms ({min(times):.0f}-{max(times):.0f}) of {len(times)}'


def main():
    ticks = SECONDS / TICK
    print(f'first visit, gzip -9 of every file of the site: {transfer_kib():.0f} KiB')
    for name, (frames, idle, play, rss, hwm, slow, pad) in (('page (renderer)', web()), ('Linux program', linux())):
        print(f'{name}:')
        for kind, times in frames.items():
            print(f'  first complete frame, {kind}: {spread(times)}')
        for files, figures in slow.items():
            for what, times in figures.items():
                print(f'  1.6 Mbit/s and 150 ms, first visit, files {files}: {what} {spread(times)}')
        print(f'  idle {SECONDS} s at the start plate: {idle[0]:.2f} % CPU, {idle[1]} wake-ups')
        print(f'  playing {SECONDS} s at level 1: {play[0]:.2f} % CPU, {play[1] / ticks:.1f} wake-ups per tick')
        print(f'  memory: {rss / 1024:.1f} MiB resident, peak {hwm / 1024:.1f} MiB')
        for what, (cpu, woken) in pad.items():
            print(f'  {what}: {cpu:.2f} % CPU, {woken} wake-ups')


main()
