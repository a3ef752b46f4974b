// A stand-in for xinput1_4.dll, for the end-to-end test of pads under Wine:
// one pad, in the first slot, that plays the commands appended to the file
// named in STAKORA_PAD_SCRIPT (a Windows path) while the real game runs:
//   detach | attach                the pad is pulled out or plugged in again
//   press BUTTON | release BUTTON  a button by XInput's name (a, b, x, y, start, back,
//                                  up, down, left, right, leftshoulder, rightshoulder)
//   tap BUTTON                     pressed, then let go
//   axis leftx|lefty VALUE         the left stick at VALUE, -32768 to 32767
// The game reads a pad only when it asks, and a press and release that both
// came between two of its readings would be lost; so each state holds for
// at least two readings and 40 ms before the next command takes its place.
// The pad is plugged in from the start, as the game looks for pads when it
// starts. A detached pad is not read, so a thread of the library's own plays
// "attach", looking for it only while the pad is out, and then tells the
// game's window as Windows tells every window of a device coming
// (WM_DEVICECHANGE), which Wine does not. The number of
// commands played so far is written to the script's name with ".played"
// after it, for the test to wait on; a line it cannot read is counted and
// written there as "bad".
#include <windows.h>
#include <xinput.h>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct TName {
    const char* Name;
    WORD Mask;
};

constexpr TName kButtons[] = {
    {"up", XINPUT_GAMEPAD_DPAD_UP},
    {"down", XINPUT_GAMEPAD_DPAD_DOWN},
    {"left", XINPUT_GAMEPAD_DPAD_LEFT},
    {"right", XINPUT_GAMEPAD_DPAD_RIGHT},
    {"start", XINPUT_GAMEPAD_START},
    {"back", XINPUT_GAMEPAD_BACK},
    {"leftshoulder", XINPUT_GAMEPAD_LEFT_SHOULDER},
    {"rightshoulder", XINPUT_GAMEPAD_RIGHT_SHOULDER},
    {"a", XINPUT_GAMEPAD_A},
    {"b", XINPUT_GAMEPAD_B},
    {"x", XINPUT_GAMEPAD_X},
    {"y", XINPUT_GAMEPAD_Y},
};

// The reading thread and the watching thread share everything below.
CRITICAL_SECTION lock;
bool connected = true;
XINPUT_GAMEPAD pad{};
DWORD packet = 0;
// Where the next line starts in the script, and what of a tap is still to come.
LONGLONG offset = 0;
WORD pendingRelease = 0;
int readings = 0;
ULONGLONG since = 0;
int played = 0;
bool bad = false;
// Set when the pad is pulled out: the watching thread waits on it, so that
// while the pad is in it costs nothing.
HANDLE unplugged = nullptr;

std::wstring ScriptPath()
{
    wchar_t buffer[MAX_PATH];
    const DWORD n = GetEnvironmentVariableW(L"STAKORA_PAD_SCRIPT", buffer, MAX_PATH);
    return n > 0 && n < MAX_PATH ? std::wstring(buffer, n) : std::wstring();
}

// The script stays open, and is read at an offset, not through a moved file
// pointer: under Wine opening and closing a file are each a call to its
// server, and the pad-cost figures would count them as the game's.
HANDLE script = INVALID_HANDLE_VALUE;

// The next whole line of the script, if one has been written, without its
// line end.
bool NextLine(std::string& line)
{
    if (script == INVALID_HANDLE_VALUE) {
        const std::wstring path = ScriptPath();
        if (path.empty())
            return false;
        script = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (script == INVALID_HANDLE_VALUE)
            return false;
    }
    OVERLAPPED at{};
    at.Offset = DWORD(offset);
    at.OffsetHigh = DWORD(offset >> 32);
    char buffer[256];
    DWORD got = 0;
    if (!ReadFile(script, buffer, sizeof buffer, &got, &at))
        return false;
    const char* end = static_cast<const char*>(std::memchr(buffer, '\n', got));
    if (!end)
        return false;
    line.assign(buffer, std::size_t(end - buffer));
    offset += end - buffer + 1;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

void Report()
{
    const std::wstring path = ScriptPath() + L".played";
    const std::string text = std::to_string(played) + (bad ? " bad\n" : "\n");
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return;
    DWORD wrote = 0;
    WriteFile(f, text.data(), DWORD(text.size()), &wrote, nullptr);
    CloseHandle(f);
}

WORD Mask(const char* name)
{
    for (const TName& b : kButtons)
        if (std::strcmp(b.Name, name) == 0)
            return b.Mask;
    return 0;
}

bool Play(const std::string& line)
{
    char verb[32] = {};
    char name[32] = {};
    int value = 0;
    const int n = std::sscanf(line.c_str(), "%31s %31s %d", verb, name, &value);
    const std::string v = n >= 1 ? verb : "";
    if (v == "detach" && n == 1) {
        connected = false;
        pad = {};
        pendingRelease = 0;
        SetEvent(unplugged);
    } else if ((v == "press" || v == "release" || v == "tap") && n == 2 && Mask(name)) {
        if (v == "release")
            pad.wButtons &= WORD(~Mask(name));
        else
            pad.wButtons |= Mask(name);
        if (v == "tap")
            pendingRelease = Mask(name);
    } else if (v == "axis" && n == 3 && value >= -32768 && value <= 32767 &&
               (std::strcmp(name, "leftx") == 0 || std::strcmp(name, "lefty") == 0)) {
        (name[4] == 'x' ? pad.sThumbLX : pad.sThumbLY) = SHORT(value);
    } else {
        return false;
    }
    ++packet;
    return true;
}

// Called at each reading: moves on to the next state once this one has been seen.
void Advance()
{
    // Only the watching thread plugs the pad in again.
    if (!connected)
        return;
    ++readings;
    const ULONGLONG now = GetTickCount64();
    if (readings < 2 || now - since < 40)
        return;
    if (pendingRelease) {
        pad.wButtons &= WORD(~pendingRelease);
        pendingRelease = 0;
        ++packet;
    } else {
        std::string line;
        if (!NextLine(line))
            return;
        if (!Play(line))
            bad = true;
        ++played;
        Report();
    }
    readings = 0;
    since = now;
}

// Plays "attach" when it comes next for a detached pad, and tells the game.
DWORD WINAPI Watch(void*)
{
    for (;;) {
        WaitForSingleObject(unplugged, INFINITE);
        for (bool attached = false; !attached;) {
            Sleep(20);
            EnterCriticalSection(&lock);
            const LONGLONG at = offset;
            std::string line;
            // Any other command waits for the pad to be plugged in again.
            if (NextLine(line) && line == "attach") {
                connected = true;
                ++packet;
                ++played;
                readings = 0;
                since = GetTickCount64();
                attached = true;
                Report();
            } else {
                offset = at;
            }
            LeaveCriticalSection(&lock);
        }
        if (HWND window = FindWindowW(L"Stakora", nullptr))
            PostMessageW(window, WM_DEVICECHANGE, 0x0007 /* DBT_DEVNODES_CHANGED */, 0);
    }
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH) {
        InitializeCriticalSection(&lock);
        unplugged = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        HANDLE thread = unplugged ? CreateThread(nullptr, 0, Watch, nullptr, 0, nullptr) : nullptr;
        if (thread)
            CloseHandle(thread);
    }
    return TRUE;
}

extern "C" {

__declspec(dllexport) DWORD WINAPI XInputGetState(DWORD slot, XINPUT_STATE* state)
{
    if (slot != 0 || !state)
        return slot < XUSER_MAX_COUNT ? ERROR_DEVICE_NOT_CONNECTED : ERROR_BAD_ARGUMENTS;
    EnterCriticalSection(&lock);
    Advance();
    const bool plugged = connected;
    state->dwPacketNumber = packet;
    state->Gamepad = pad;
    LeaveCriticalSection(&lock);
    return plugged ? DWORD(ERROR_SUCCESS) : DWORD(ERROR_DEVICE_NOT_CONNECTED);
}

__declspec(dllexport) DWORD WINAPI XInputGetCapabilities(DWORD slot, DWORD, XINPUT_CAPABILITIES* caps)
{
    EnterCriticalSection(&lock);
    const bool plugged = connected;
    LeaveCriticalSection(&lock);
    if (slot != 0 || !caps || !plugged)
        return ERROR_DEVICE_NOT_CONNECTED;
    *caps = {};
    caps->Type = XINPUT_DEVTYPE_GAMEPAD;
    caps->SubType = XINPUT_DEVSUBTYPE_GAMEPAD;
    return ERROR_SUCCESS;
}

__declspec(dllexport) void WINAPI XInputEnable(BOOL) {}

}  // extern "C"
