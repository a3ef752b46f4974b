#include "ShowText.h"
#include "TBackend.h"
#include "Utf16.h"
#include <cstdio>
#include <windows.h>

namespace {

void Box(std::string text, UINT icon)
{
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    // No window of the program is up to own the box, so it asks to come to
    // the front itself.
    MessageBoxW(nullptr, Wide(text).c_str(), L"Stakora", MB_OK | icon | MB_SETFOREGROUND | MB_TOPMOST);
}

// Gives the stream somewhere to go: the handle the starting program handed
// over (a file, a pipe, Wine's terminal), or else the console of the program
// that started this one. A program of the GUI subsystem gets no console of
// its own, so started from Explorer it has neither.
bool Connect(DWORD which, FILE* stream)
{
    const HANDLE h = GetStdHandle(which);
    if (h && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN)
        return true;
    static const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    return attached && std::freopen("CONOUT$", "w", stream) != nullptr;
}

}  // namespace

bool ShowText(const std::string& out, const std::string& err)
{
    const bool toOut = out.empty() || Connect(STD_OUTPUT_HANDLE, stdout);
    const bool toErr = err.empty() || Connect(STD_ERROR_HANDLE, stderr);
    if (!toOut || !toErr) {
        Box(out + err, err.empty() ? MB_ICONINFORMATION : MB_ICONERROR);
        return true;
    }
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    return std::fflush(stdout) == 0;
}

void ShowFailureLine(const std::string& line)
{
    const std::string text = "stakora: " + line + "\n";
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
    Box(text, MB_ICONERROR);
}
