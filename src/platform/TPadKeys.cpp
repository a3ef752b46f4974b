/*
 * Turns button and stick reports from several pads into keys, with one repeat timer and one Back
 * timer shared by all pads. D-pad and stick directions meet in Hold, which sends the key when the
 * first source takes hold and starts the repeat. Back waits for its release or its timer, while
 * the other buttons act when pressed.
 */
#include "TPadKeys.h"
#include "KeyCodes.h"
#include <utility>

namespace {

// Indexed by TDirection, so the order must match that enum.
constexpr uint16_t kDirectionKeys[] = {vkLeft, vkRight, vkDown, vkUp};

}  // namespace

TPadKeys::TPadKeys(TSend send) : send_(std::move(send))
{
    repeat_.SetEnabled(false);
    repeat_.OnTimer = [this](TObject*) { Repeat(); };
    back_.SetEnabled(false);
    back_.SetInterval(kPadBackHold);
    back_.OnTimer = [this](TObject*) { BackHeld(); };
}

void TPadKeys::Button(int32_t pad, TPadButton button, bool down)
{
    if (button >= pbCount)
        return;
    TPad& p = pads_[pad];
    // Only a change acts, so a caller may report the same state again and again.
    if (p.Down[button] == down)
        return;
    p.Down[button] = down;
    switch (button) {
    case pbDpadLeft: Hold(pad, dLeft, sDpad, down); return;
    case pbDpadRight: Hold(pad, dRight, sDpad, down); return;
    case pbDpadDown: Hold(pad, dDown, sDpad, down); return;
    case pbDpadUp: Hold(pad, dUp, sDpad, down); return;
    case pbBack:
        // Esc on a paused game quits, so a tap's P waits for the release,
        // and a hold sends only the Esc.
        if (down) {
            p.BackSpent = false;
            backPad_ = pad;
            back_.SetEnabled(false);
            back_.SetEnabled(true);
        } else {
            // The timer may by now belong to another pad's Back, which must go on counting.
            if (backPad_ == pad)
                back_.SetEnabled(false);
            if (!p.BackSpent)
                send_(PadAction(pbBack).Key, false);
        }
        return;
    default: break;
    }
    if (!down)
        return;
    const TPadAction action = PadAction(button);
    if (action.TileStep != 0) {
        // Adding 3 keeps the sum from going negative: from set 0 a step of -1 gives 2, the last
        // set.
        tileSet_ = (tileSet_ + action.TileStep + 3) % 3;
        send_(uint16_t(vk1 + tileSet_), false);
    } else if (action.Key != 0) {
        send_(action.Key, false);
    }
}

void TPadKeys::Stick(int32_t pad, int32_t x, int32_t y)
{
    TPad& p = pads_[pad];
    // Past the press mark it holds, inside the release mark it lets go, and
    // between the two it stays as it was.
    const auto held = [](bool was, int32_t v) { return was ? v > kStickRelease : v > kStickPress; };
    // Each test starts from the stick's own bit, so a held D-pad does not change its threshold.
    // Pushing the stick up sends nothing.
    Hold(pad, dLeft, sStick, held(p.Sources[dLeft] & sStick, -x));
    Hold(pad, dRight, sStick, held(p.Sources[dRight] & sStick, x));
    Hold(pad, dDown, sStick, held(p.Sources[dDown] & sStick, y));
}

void TPadKeys::Unplug(int32_t pad)
{
    if (repeatPad_ == pad)
        repeat_.SetEnabled(false);
    if (backPad_ == pad)
        back_.SetEnabled(false);
    pads_.erase(pad);
}

void TPadKeys::NoteKey(uint16_t key)
{
    if (key >= vk1 && key <= vk3)
        tileSet_ = key - vk1;
}

void TPadKeys::Hold(int32_t pad, TDirection direction, TSource source, bool on)
{
    uint8_t& sources = pads_[pad].Sources[direction];
    const bool was = sources != 0;
    // With D-pad (1) and stick (2) both held the value is 3; letting go of the stick leaves 1, so
    // the direction stays held and no key is sent again.
    sources = on ? uint8_t(sources | source) : uint8_t(sources & ~source);
    const bool is = sources != 0;
    const uint16_t key = kDirectionKeys[direction];
    if (is && !was) {
        // As on a keyboard, the direction pressed last is the one that repeats.
        repeatPad_ = pad;
        repeatKey_ = key;
        repeat_.SetEnabled(false);
        repeat_.SetInterval(kPadRepeatDelay);
        repeat_.SetEnabled(true);
        send_(key, false);
    } else if (was && !is && repeatPad_ == pad && repeatKey_ == key) {
        repeat_.SetEnabled(false);
    }
}

void TPadKeys::Repeat()
{
    // The first tick ends the longer-lived starting delay set in Hold; later ones follow at this
    // interval.
    repeat_.SetInterval(kPadRepeatInterval);
    send_(repeatKey_, true);
}

void TPadKeys::BackHeld()
{
    back_.SetEnabled(false);
    // Looked up with find, as indexing would bring back an unplugged pad's entry.
    const auto p = pads_.find(backPad_);
    if (p == pads_.end() || !p->second.Down[pbBack])
        return;
    p->second.BackSpent = true;
    send_(vkEscape, false);
}
