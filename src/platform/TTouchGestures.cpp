#include "TTouchGestures.h"
#include "KeyCodes.h"
#include <algorithm>
#include <cstdlib>

namespace {

bool Contains(const TRect& r, TPoint p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

}  // namespace

TTouchGestures::TFinger* TTouchGestures::Find(int32_t id)
{
    const auto f = std::find_if(fingers_.begin(), fingers_.end(), [id](const TFinger& f) { return f.Id == id; });
    return f == fingers_.end() ? nullptr : &*f;
}

std::vector<uint16_t> TTouchGestures::Down(int32_t id, TPoint at, const TTouchLayout& layout)
{
    if (fingers_.empty()) {
        layout_ = layout;
        anchorX_ = at.X;
        mostFingers_ = 0;
        moved_ = false;
        dropped_ = false;
    }
    if (!Find(id))
        fingers_.push_back({id, at});
    mostFingers_ = std::max(mostFingers_, int32_t(fingers_.size()));
    return {};
}

std::vector<uint16_t> TTouchGestures::Move(int32_t id, TPoint at)
{
    std::vector<uint16_t> keys;
    const TFinger* f = Find(id);
    if (!f)
        return keys;
    const int32_t cell = layout_.Cell;
    // A finger may wander a little during a tap, less than half a cell.
    const int32_t dx = at.X - f->Start.X;
    const int32_t dy = at.Y - f->Start.Y;
    if (std::abs(dx) > cell / 2 || std::abs(dy) > cell / 2)
        moved_ = true;
    // Two fingers only ever pause, and a dropped piece is gone from under the finger.
    if (mostFingers_ > 1 || dropped_ || cell <= 0)
        return keys;
    while (at.X - anchorX_ >= cell) {
        keys.push_back(vkRight);
        anchorX_ += cell;
    }
    while (anchorX_ - at.X >= cell) {
        keys.push_back(vkLeft);
        anchorX_ -= cell;
    }
    // Down two cells and mostly down, so that a sideways swipe that sags
    // does not throw the piece.
    if (dy >= 2 * cell && dy > 2 * std::abs(dx)) {
        keys.push_back(vkSpace);
        dropped_ = true;
    }
    return keys;
}

std::vector<uint16_t> TTouchGestures::Up(int32_t id, TPoint at)
{
    std::vector<uint16_t> keys = Move(id, at);
    const TFinger* f = Find(id);
    if (!f)
        return keys;
    const TPoint start = f->Start;
    fingers_.erase(fingers_.begin() + (f - fingers_.data()));
    if (!fingers_.empty() || moved_)
        return keys;
    // The plate lies over the well, so a tap on it confirms rather than turns.
    if (mostFingers_ > 1)
        keys.push_back(vkP);
    else if (Contains(layout_.Plate, start))
        keys.push_back(vkReturn);
    else if (Contains(layout_.Well, start))
        keys.push_back(vkUp);
    else if (const uint16_t key = Click(layout_, start))
        keys.push_back(key);
    return keys;
}

uint16_t TTouchGestures::Click(const TTouchLayout& layout, TPoint at)
{
    if (Contains(layout.Pause, at))
        return vkP;
    if (Contains(layout.Quit, at))
        return vkEscape;
    return 0;
}

void TTouchGestures::Cancel() { fingers_.clear(); }
