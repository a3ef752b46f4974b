#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class GameHarness;

// Fuzzer input read as one run of the program: events from the front of the
// bytes (GameEvent::FromByte) and the kinds of the pieces dealt from the
// back, so that mutating either end changes one and not the other. Once the
// bytes are used up, kinds go round 0..10.
class ByteInput {
public:
    void Reset(const uint8_t* data, std::size_t size);

    // For the harness's deal.
    uint8_t NextKind();

    // Restarts the harness and plays every event, checking the board after
    // each. Esc or Q on a stopped game would close the window and end the
    // program, so the run ends there: a new window would decode its pictures
    // again, which would take most of a fuzzer's time (the soak test and the
    // leak test close windows). Returns the first broken rule and where, or
    // an empty string.
    std::string Play(GameHarness& harness);

private:
    const uint8_t* data_ = nullptr;
    std::size_t front_ = 0;
    std::size_t back_ = 0;
    uint8_t cycle_ = 0;
};
