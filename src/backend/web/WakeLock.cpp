/*
 * Turns the wish to keep the screen on into a wake lock held by the page. KeepScreenOn passes on
 * only a changed wish; the script notes it in an object kept on Module and asks for the lock or
 * releases it. The browser answers a request later, so the answer checks the wish again before it
 * keeps the lock.
 */
#include "WakeLock.h"
#include <emscripten.h>

namespace {

// A request still pending when the game stops is let go as it arrives.
EM_JS(void, SetWakeLock, (int on), {
    const page = Module.stakoraPage || (Module.stakoraPage = {});
    const lock = page.wakeLock || (page.wakeLock = {wanted: false, sentinel: null, asking: false});
    lock.wanted = !!on;
    if (!navigator.wakeLock)
        return;
    if (!lock.wanted) {
        if (lock.sentinel) {
            lock.sentinel.release().catch(() => {});
            lock.sentinel = null;
        }
        return;
    }
    if (lock.sentinel || lock.asking || document.visibilityState !== "visible")
        return;
    lock.asking = true;
    navigator.wakeLock.request("screen").then((sentinel) => {
        lock.asking = false;
        if (!lock.wanted) {
            sentinel.release().catch(() => {});
            return;
        }
        lock.sentinel = sentinel;
        sentinel.addEventListener("release", () => {
            if (lock.sentinel === sentinel)
                lock.sentinel = null;
        });
    }, () => { lock.asking = false; });
});

}  // namespace

void KeepScreenOn(bool on)
{
    // Starts at -1, which is neither 0 nor 1, so the first call reaches the page even with false.
    static int held = -1;
    if (held == int(on))
        return;
    held = int(on);
    SetWakeLock(on);
}
