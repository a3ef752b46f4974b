#include "TWebPads.h"
#include "TForm.h"
#include <cstring>
#include <emscripten/html5.h>
#include <utility>

namespace {

// Where the standard layout puts each button.
constexpr int kStandardIndex[pbCount] = {
    12,  // pbDpadUp
    13,  // pbDpadDown
    14,  // pbDpadLeft
    15,  // pbDpadRight
    0,   // pbA
    1,   // pbB
    2,   // pbX
    3,   // pbY
    9,   // pbStart
    8,   // pbBack
    4,   // pbLeftShoulder
    5,   // pbRightShoulder
};

}  // namespace

TWebPads::TWebPads(TForm& form, TPass pass)
    : pass_(std::move(pass)), keys_([&form](uint16_t key, bool repeat) { form.KeyDown(key, 0, repeat); })
{
    form.OnKeyPreview = [this](uint16_t key) { keys_.NoteKey(key); };
    emscripten_set_gamepadconnected_callback(this, false, OnConnection);
    emscripten_set_gamepaddisconnected_callback(this, false, OnConnection);
}

void TWebPads::SetVisible(bool visible)
{
    visible_ = visible;
    Schedule();
}

int TWebPads::OnConnection(int type, const EmscriptenGamepadEvent* e, void* self)
{
    auto& p = *static_cast<TWebPads*>(self);
    const long index = e->index;
    if (type == EMSCRIPTEN_EVENT_GAMEPADCONNECTED) {
        if (std::strcmp(e->mapping, "standard") == 0)
            p.seen_.try_emplace(index);
        // The press that made the browser tell of the pad counts.
        p.pass_([&p] { p.Read(); });
    } else if (p.seen_.erase(index)) {
        p.pass_([&p, index] { p.keys_.Unplug(index); });
    }
    p.Schedule();
    return false;
}

int TWebPads::OnFrame(double, void* self)
{
    auto& p = *static_cast<TWebPads*>(self);
    p.frame_ = 0;
    p.pass_([&p] { p.Read(); });
    p.Schedule();
    return false;
}

void TWebPads::Read()
{
    if (seen_.empty() || emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS)
        return;
    const int count = emscripten_get_num_gamepads();
    for (auto& [index, seen] : seen_) {
        EmscriptenGamepadEvent state{};
        if (index >= count || emscripten_get_gamepad_status(int(index), &state) != EMSCRIPTEN_RESULT_SUCCESS ||
            !state.connected)
            continue;
        for (int b = 0; b < pbCount; ++b) {
            const int at = kStandardIndex[b];
            const bool down = at < state.numButtons && state.digitalButton[at];
            if (down != seen.Buttons[b]) {
                seen.Buttons[b] = down;
                keys_.Button(int32_t(index), TPadButton(b), down);
            }
        }
        if (state.numAxes >= 2)
            keys_.Stick(int32_t(index), int32_t(state.axis[0] * 32767), int32_t(state.axis[1] * 32767));
    }
}

void TWebPads::Schedule()
{
    const bool wanted = visible_ && !seen_.empty();
    if (wanted && !frame_)
        frame_ = emscripten_request_animation_frame(OnFrame, this);
    else if (!wanted && frame_) {
        emscripten_cancel_animation_frame(frame_);
        frame_ = 0;
    }
}
