// Waits as the game's loop waits while a pad is connected, every 16 ms with
// nothing to read, for as many seconds as it is told: what a polling loop
// costs under Wine before it does any work, beside the game's pad figures.
// Usage: waitfloor SECONDS
#include <windows.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int seconds = argc == 2 ? std::atoi(argv[1]) : 0;
    if (seconds <= 0) {
        std::fputs("usage: waitfloor SECONDS\n", stderr);
        return 2;
    }
    const ULONGLONG end = GetTickCount64() + ULONGLONG(seconds) * 1000;
    while (GetTickCount64() < end)
        MsgWaitForMultipleObjectsEx(0, nullptr, 16, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    return 0;
}
