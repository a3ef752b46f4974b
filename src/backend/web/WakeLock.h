#pragma once

// Keeps a phone's or a tablet's screen from dimming while on holds, through
// the Screen Wake Lock API, and lets it dim again once it does not; the
// browser itself lets go while the page is hidden. Where the browser has no
// such API, or refuses the lock, nothing happens.
void KeepScreenOn(bool on);
