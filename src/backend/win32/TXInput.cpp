#include "TXInput.h"

TSystemXInput::TSystemXInput()
{
    // Only from the system folder: a library of that name beside the
    // program or in the working folder is never loaded.
    library_ = LoadLibraryExW(L"xinput1_4.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (library_)
        getState_ = reinterpret_cast<TGetState>(reinterpret_cast<void*>(GetProcAddress(library_, "XInputGetState")));
}

// The library stays loaded until the process ends: XInput runs threads of
// its own, and under Wine one of them still ran in the freed code now and
// then as the program closed, which ended it in a fault.
TSystemXInput::~TSystemXInput() = default;

DWORD TSystemXInput::GetState(DWORD slot, XINPUT_STATE* state)
{
    return getState_ ? getState_(slot, state) : DWORD(ERROR_DEVICE_NOT_CONNECTED);
}
