#pragma once
#include <windows.h>
#include <xinput.h>

// The one XInput call the game makes, behind a seam that tests fill with a
// scripted pad. The real one loads xinput1_4.dll from the system folder when
// the program starts, so that the program imports no more than Windows'
// core libraries, and runs without pads where the library is missing.
class TXInput {
public:
    virtual ~TXInput() = default;
    // ERROR_SUCCESS with the state of the pad in that slot (0 to 3), or
    // ERROR_DEVICE_NOT_CONNECTED.
    virtual DWORD GetState(DWORD slot, XINPUT_STATE* state) = 0;
};

class TSystemXInput : public TXInput {
public:
    TSystemXInput();
    ~TSystemXInput() override;
    TSystemXInput(const TSystemXInput&) = delete;
    TSystemXInput& operator=(const TSystemXInput&) = delete;
    DWORD GetState(DWORD slot, XINPUT_STATE* state) override;

private:
    using TGetState = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);
    HMODULE library_ = nullptr;
    TGetState getState_ = nullptr;
};
