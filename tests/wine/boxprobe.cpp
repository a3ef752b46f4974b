// Starts a Windows program and reads back the message box it shows, for the
// tests under Wine:
//   boxprobe [--detached] SECONDS PROGRAM [ARG]...
// prints the title and the text of the first message box the program shows
// within SECONDS, one line each ("title: ...", "text: ..."; the text's lines
// joined with " | "), or "no box", then presses the box's OK button and prints
// "exit N" once the program has ended. The program gets this one's standard
// handles; with --detached it gets none and no console, as a program started
// from Explorer does.
#include <windows.h>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <fcntl.h>
#include <io.h>
#include <string>

namespace {

void Print(const std::wstring& line)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), nullptr, 0, nullptr, nullptr);
    std::string text(size_t(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), text.data(), n, nullptr, nullptr);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::wstring Quote(const wchar_t* arg)
{
    std::wstring q = L"\"";
    for (const wchar_t* p = arg; *p; ++p) {
        if (*p == L'"')
            q += L'\\';
        q += *p;
    }
    return q + L"\"";
}

struct Search {
    DWORD Process;
    HWND Box;
};

BOOL CALLBACK FindBox(HWND hwnd, LPARAM param)
{
    auto* s = reinterpret_cast<Search*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    wchar_t cls[64]{};
    GetClassNameW(hwnd, cls, 64);
    if (pid == s->Process && IsWindowVisible(hwnd) && std::wcscmp(cls, L"#32770") == 0) {
        s->Box = hwnd;
        return FALSE;
    }
    return TRUE;
}

std::wstring TextOf(HWND hwnd)
{
    wchar_t text[4096]{};
    GetWindowTextW(hwnd, text, 4096);
    return text;
}

// The box's text is its static control's; its lines are joined for one line
// of output.
BOOL CALLBACK CollectText(HWND hwnd, LPARAM param)
{
    wchar_t cls[64]{};
    GetClassNameW(hwnd, cls, 64);
    const std::wstring text = TextOf(hwnd);
    if (_wcsicmp(cls, L"Static") == 0 && !text.empty()) {
        auto* all = reinterpret_cast<std::wstring*>(param);
        for (const wchar_t c : text) {
            if (c == L'\r')
                continue;
            *all += c == L'\n' ? std::wstring(L" | ") : std::wstring(1, c);
        }
    }
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    int first = 1;
    const bool detached = argc > 1 && std::wcscmp(argv[1], L"--detached") == 0;
    if (detached)
        ++first;
    if (argc < first + 2) {
        std::fputs("usage: boxprobe [--detached] SECONDS PROGRAM [ARG]...\n", stderr);
        return 2;
    }
    const DWORD limit = DWORD(std::wcstoul(argv[first], nullptr, 10)) * 1000;
    std::wstring command;
    for (int i = first + 1; i < argc; ++i)
        command += (command.empty() ? L"" : L" ") + Quote(argv[i]);

    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    if (!detached) {
        si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
        si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    }
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, !detached, detached ? DETACHED_PROCESS : 0, nullptr,
                        nullptr, &si, &pi)) {
        std::fprintf(stderr, "boxprobe: cannot start the program (error %lu)\n", GetLastError());
        return 2;
    }
    Search search{pi.dwProcessId, nullptr};
    const DWORD start = GetTickCount();
    while (!search.Box && GetTickCount() - start < limit) {
        EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
        if (!search.Box && WaitForSingleObject(pi.hProcess, 50) == WAIT_OBJECT_0)
            break;
    }
    if (search.Box) {
        // Give the box a moment to fill in its controls.
        Sleep(200);
        std::wstring text;
        EnumChildWindows(search.Box, CollectText, reinterpret_cast<LPARAM>(&text));
        Print(L"title: " + TextOf(search.Box));
        Print(L"text: " + text);
        const HWND ok = GetDlgItem(search.Box, IDOK);
        PostMessageW(search.Box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    } else {
        Print(L"no box");
    }
    if (WaitForSingleObject(pi.hProcess, limit) != WAIT_OBJECT_0) {
        Print(L"still running");
        TerminateProcess(pi.hProcess, 3);
        return 1;
    }
    DWORD status = 0;
    GetExitCodeProcess(pi.hProcess, &status);
    Print(L"exit " + std::to_wstring(status));
    return 0;
}
