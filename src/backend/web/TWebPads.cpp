/*
 * Turns polled gamepad states into key presses for the form. Connection events decide which pads
 * are tracked and whether the interval runs; each tick samples the pads, and only a difference
 * starts a pass, in which the changes go through keys_ to the form. Sampling fills Read and
 * delivery copies it to Given, so the two must run in that order.
 */
#include "TWebPads.h"
#include "TForm.h"
#include <cstring>
#include <emscripten/eventloop.h>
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
    // Given survives while the page is hidden, so a button released meanwhile is delivered at the
    // first tick after it shows again.
    visible_ = visible;
    Schedule();
}

int TWebPads::OnConnection(int type, const EmscriptenGamepadEvent* e, void* self)
{
    auto& p = *static_cast<TWebPads*>(self);
    const long index = e->index;
    if (type == EMSCRIPTEN_EVENT_GAMEPADCONNECTED) {
        // Other mappings number their buttons differently, so those pads are never tracked;
        // try_emplace keeps the state of one already known.
        if (std::strcmp(e->mapping, "standard") == 0)
            p.seen_.try_emplace(index);
        // The press that made the browser tell of the pad counts.
        if (p.Sample())
            p.pass_([&p] { p.Deliver(); });
    } else if (p.seen_.erase(index)) {
        // Reached only for a pad that was tracked, so the disconnection of an ignored one costs no
        // pass.
        p.pass_([&p, index] { p.keys_.Unplug(index); });
    }
    p.Schedule();
    return false;
}

void TWebPads::OnTick(void* self)
{
    // Most reads find every pad as it was, and only a change is worth a
    // pass of the game's loop.
    auto& p = *static_cast<TWebPads*>(self);
    if (p.Sample())
        p.pass_([&p] { p.Deliver(); });
}

bool TWebPads::Sample()
{
    if (seen_.empty() || emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS)
        return false;
    const int count = emscripten_get_num_gamepads();
    bool changed = false;
    for (auto& [index, pad] : seen_) {
        EmscriptenGamepadEvent state{};
        if (index >= count || emscripten_get_gamepad_status(int(index), &state) != EMSCRIPTEN_RESULT_SUCCESS ||
            !state.connected)
            continue;
        TState& now = pad.Read;
        for (int b = 0; b < pbCount; ++b) {
            const int at = kStandardIndex[b];
            // A pad may report fewer buttons than the standard layout; a missing one counts as
            // released.
            now.Buttons[b] = at < state.numButtons && state.digitalButton[at];
        }
        now.HasStick = state.numAxes >= 2;
        if (now.HasStick) {
            // Axes run from -1 to 1, so 0.5 becomes 16383 and -1 becomes -32767.
            now.X = int32_t(state.axis[0] * 32767);
            now.Y = int32_t(state.axis[1] * 32767);
        }
        // Compared with what was delivered, not with the previous read, so a change stays pending
        // until Deliver runs.
        changed = changed || now != pad.Given;
    }
    return changed;
}

void TWebPads::Deliver()
{
    for (auto& [index, pad] : seen_) {
        for (int b = 0; b < pbCount; ++b)
            if (pad.Read.Buttons[b] != pad.Given.Buttons[b])
                keys_.Button(int32_t(index), TPadButton(b), pad.Read.Buttons[b]);
        if (pad.Read.HasStick)
            keys_.Stick(int32_t(index), pad.Read.X, pad.Read.Y);
        pad.Given = pad.Read;
    }
}

void TWebPads::Schedule()
{
    const bool wanted = visible_ && !seen_.empty();
    // The check of tick_ keeps a second pad from starting a second interval.
    if (wanted && !tick_)
        tick_ = emscripten_set_interval(OnTick, kReadEveryMs, this);
    else if (!wanted && tick_) {
        emscripten_clear_interval(tick_);
        tick_ = 0;
    }
}
