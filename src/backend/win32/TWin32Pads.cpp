// The platform's headers come before windows.h, whose macros take some of their names.
#include "TForm.h"
#include "TWin32Pads.h"
#include <utility>

namespace {

struct TXButton {
    WORD Mask;
    TPadButton Button;
};

constexpr TXButton kButtons[] = {
    {XINPUT_GAMEPAD_DPAD_UP, pbDpadUp},
    {XINPUT_GAMEPAD_DPAD_DOWN, pbDpadDown},
    {XINPUT_GAMEPAD_DPAD_LEFT, pbDpadLeft},
    {XINPUT_GAMEPAD_DPAD_RIGHT, pbDpadRight},
    {XINPUT_GAMEPAD_A, pbA},
    {XINPUT_GAMEPAD_B, pbB},
    {XINPUT_GAMEPAD_X, pbX},
    {XINPUT_GAMEPAD_Y, pbY},
    {XINPUT_GAMEPAD_START, pbStart},
    {XINPUT_GAMEPAD_BACK, pbBack},
    {XINPUT_GAMEPAD_LEFT_SHOULDER, pbLeftShoulder},
    {XINPUT_GAMEPAD_RIGHT_SHOULDER, pbRightShoulder},
};

}  // namespace

// The timer is set up before DevicesChanged, whose Read decides whether it runs. Both callbacks
// hold this, so the object must stay where it is, and the destructor takes the preview hook off
// the form.
TWin32Pads::TWin32Pads(TForm& form, std::unique_ptr<TXInput> xinput)
    : form_(form), xinput_(std::move(xinput)),
      keys_([&form](uint16_t key, bool repeat) { form.KeyDown(key, 0, repeat); })
{
    form_.OnKeyPreview = [this](uint16_t key) { keys_.NoteKey(key); };
    poll_.SetEnabled(false);
    poll_.SetInterval(kPollMs);
    poll_.OnTimer = [this](TObject*) { Read(); };
    DevicesChanged();
}

TWin32Pads::~TWin32Pads() { form_.OnKeyPreview = nullptr; }

// Asks only the slots not known to hold a pad; Read finds out about pads that have gone. A new pad
// starts with no buttons noted, so one already held as it arrives is sent as a press.
void TWin32Pads::DevicesChanged()
{
    for (DWORD slot = 0; slot < kSlots; ++slot) {
        if (connected_[slot])
            continue;
        XINPUT_STATE state{};
        connected_[slot] = xinput_->GetState(slot, &state) == ERROR_SUCCESS;
        buttons_[slot] = 0;
    }
    Read();
}

void TWin32Pads::Read()
{
    bool any = false;
    for (DWORD slot = 0; slot < kSlots; ++slot) {
        if (!connected_[slot])
            continue;
        XINPUT_STATE state{};
        if (xinput_->GetState(slot, &state) != ERROR_SUCCESS) {
            connected_[slot] = false;
            keys_.Unplug(int32_t(slot));
            continue;
        }
        any = true;
        const XINPUT_GAMEPAD& g = state.Gamepad;
        for (const TXButton& b : kButtons) {
            const bool down = (g.wButtons & b.Mask) != 0;
            // Only changes are sent: with A down at the last reading and A and B down now, B alone
            // goes out.
            if (down != ((buttons_[slot] & b.Mask) != 0))
                keys_.Button(int32_t(slot), b.Button, down);
        }
        buttons_[slot] = g.wButtons;
        // XInput counts the stick's up as positive.
        keys_.Stick(int32_t(slot), g.sThumbLX, -int32_t(g.sThumbLY));
    }
    // The timer stops once no slot answers, and only DevicesChanged can then start it again.
    poll_.SetEnabled(any);
}
