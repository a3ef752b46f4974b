// Changes the primary screen's mode as a Windows program does. Wine carries
// it out through XRandR and then tells every window with WM_DISPLAYCHANGE, as
// Windows does; a mode changed from outside with xrandr reaches Wine's own
// desktop but no message reaches the programs.
// Usage: setmode WIDTHxHEIGHT
#include <windows.h>
#include <cstdio>

int main(int argc, char** argv)
{
    int w = 0;
    int h = 0;
    if (argc != 2 || std::sscanf(argv[1], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
        std::fputs("usage: setmode WIDTHxHEIGHT\n", stderr);
        return 2;
    }
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = DWORD(w);
    mode.dmPelsHeight = DWORD(h);
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    const LONG rc = ChangeDisplaySettingsExW(nullptr, &mode, nullptr, 0, nullptr);
    if (rc != DISP_CHANGE_SUCCESSFUL) {
        std::fprintf(stderr, "setmode: %d x %d refused (%ld)\n", w, h, long(rc));
        return 1;
    }
    return 0;
}
