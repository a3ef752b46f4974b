#include "ByteInput.h"
#include "GameHarness.h"
#include "KeyCodes.h"
#include "TBoard.h"

void ByteInput::Reset(const uint8_t* data, std::size_t size)
{
    data_ = data;
    front_ = 0;
    back_ = size;
    cycle_ = 0;
}

uint8_t ByteInput::NextKind()
{
    if (back_ > front_)
        return uint8_t(data_[--back_] % 11);
    cycle_ = uint8_t((cycle_ + 1) % 11);
    return cycle_;
}

std::string ByteInput::Play(GameHarness& harness)
{
    harness.Restart();
    while (front_ < back_) {
        const std::size_t at = front_;
        const GameEvent e = GameEvent::FromByte(data_[front_++]);
        if (!e.Tick && (e.Key == vkEscape || e.Key == vkQ) && !harness.Board().Timer->Enabled())
            break;
        const auto broken = harness.Apply(e);
        if (!broken.empty()) {
            std::string s = "byte " + std::to_string(at) + " (" + e.Describe() + ") broke:\n";
            for (const std::string& b : broken)
                s += "  " + b + '\n';
            return s;
        }
    }
    // The last position is painted too, whatever the count of events.
    harness.Board().Visible = true;
    harness.Board().Repaint();
    harness.Board().Visible = false;
    // The landed bricks and the pieces go now rather than at the next run's
    // restart (which deals new pieces anyway): a run that ends holding more
    // blocks than it started with looks like a leak to libFuzzer, which then
    // runs the input again and scans for leaks.
    harness.Board().Bricks.Clear();
    harness.Board().Shapes.Clear();
    return {};
}
