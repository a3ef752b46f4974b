#pragma once
#include "TBackend.h"
#include "TShiftState.h"
#include <windows.h>
// windows.h names a macro after the backend operation of the same name.
#undef CreateWindow

// The window system on Windows: one window, a popup over the monitor it is
// on for a full-screen form, drawn with GDI, and a message loop that sleeps
// until the next message or timer deadline.
class TWin32Backend : public TBackend {
public:
    TWin32Backend();
    ~TWin32Backend() override;
    bool Ok() const { return ok_; }

    TScreen PrimaryScreen() override;
    std::unique_ptr<TWindowHost> CreateWindow(TForm& form, int32_t scale) override;
    bool Run(TForm& form, TWindowHost& window) override;
    void ShowFailure(const std::string& line) override;

    // Delivers the messages already queued and the timers already due, and
    // returns at once; true while the form is open.
    bool Pump(TForm& form);

    // The modifiers held as the current message was sent.
    static TShiftState ShiftState();

protected:
    // Sleeps until a message arrives or the time is up; WAIT_FAILED when the
    // wait itself failed.
    virtual DWORD WaitForMessages(DWORD milliseconds);

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
    void Dispatch(TForm& form);

    HINSTANCE instance_ = nullptr;
    ATOM class_ = 0;
    // The game's window once it is made, whose monitor is the screen.
    HWND window_ = nullptr;
    bool ok_ = false;
};
