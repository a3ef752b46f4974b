#pragma once
#include "TPadKeys.h"
#include "TTimer.h"
#include "TXInput.h"
#include <memory>

class TForm;

// The pads XInput knows, in its four slots, sent to the form as keys.
// XInput tells nothing by itself, so the connected pads are read on a timer
// every kPollMs milliseconds; the slots are looked at again only when
// Windows says its devices changed (WM_DEVICECHANGE), so a program with no
// pad never wakes up for one.
class TWin32Pads {
public:
    static constexpr uint32_t kPollMs = 16;
    static constexpr DWORD kSlots = 4;

    TWin32Pads(TForm& form, std::unique_ptr<TXInput> xinput);
    ~TWin32Pads();
    TWin32Pads(const TWin32Pads&) = delete;
    TWin32Pads& operator=(const TWin32Pads&) = delete;

    // Looks for pads plugged in or pulled out, and reads them.
    void DevicesChanged();
    bool Connected() const { return poll_.Enabled(); }

private:
    void Read();

    TForm& form_;
    std::unique_ptr<TXInput> xinput_;
    TPadKeys keys_;
    TTimer poll_;
    bool connected_[kSlots] = {};
    WORD buttons_[kSlots] = {};
};
