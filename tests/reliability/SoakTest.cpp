#include "GameHarness.h"
#include "SoakPlayer.h"
#include "TBoard.h"
#include "TFormMain.h"
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <string>

namespace {

// STAKORA_SOAK_SEED replays a run; STAKORA_SOAK_EVENTS makes it longer or shorter.
uint64_t FromEnvironment(const char* name, uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 0) : fallback;
}

struct Weighted {
    double Weight;
    uint16_t Key;  // 0 stands for a tick
};

// In play most events are ticks and moves; Esc and Q, which end a game, are
// rare so that careful games can run deep.
const std::vector<Weighted> kPlay = {
    {40, 0}, {8, 37}, {8, 39}, {6, 38}, {8, 40}, {4, 32}, {2, 13}, {0.5, 80}, {0.05, 27}, {0.05, 81},
    {0.5, 49}, {0.5, 50}, {0.5, 51}, {1, 65}, {1, 9}, {0.5, 16}, {0.5, 112},
};
// A stopped game mostly waits for Enter; Esc and Q close the window now and then.
const std::vector<Weighted> kStopped = {
    {80, 13}, {1.5, 27}, {1.5, 81}, {1, 49}, {1, 50}, {1, 51}, {4, 0}, {2, 37}, {2, 32}, {2, 80}, {2, 65},
};

std::discrete_distribution<std::size_t> Distribution(const std::vector<Weighted>& table)
{
    std::vector<double> w;
    for (const Weighted& e : table)
        w.push_back(e.Weight);
    return {w.begin(), w.end()};
}

// The heap and the current piece, for a failure message.
std::string Picture(const TBoard& board)
{
    std::string s;
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 10; ++c) {
            char ch = board.BrickAt(c, r) ? '#' : '.';
            if (board.Shapes.Count())
                for (const auto& b : board.Current()->Bricks)
                    if (b->X + board.Current()->Pos.X - 1 == c && b->Y + board.Current()->Pos.Y - 1 == r)
                        ch = ch == '#' ? 'X' : '@';
            s += ch;
        }
        s += "  " + board.Rows[std::size_t(r)] + '\n';
    }
    return s;
}

}  // namespace

// Many games of random keys and ticks, some played with care so that they
// reach high levels, with the board's rules checked after every event.
TEST(SoakTest, RandomEventsKeepTheBoardsRules)
{
    const uint64_t seed = FromEnvironment("STAKORA_SOAK_SEED", 20261215);
    const int64_t events = int64_t(FromEnvironment("STAKORA_SOAK_EVENTS", 1'000'000));
    std::cout << "soak seed " << seed << ", " << events << " events\n";

    std::mt19937_64 rng(seed);
    std::mt19937 kindRng(uint32_t(seed ^ 0x5eed));
    GameHarness harness([&kindRng] { return uint8_t(std::uniform_int_distribution<int>(0, 10)(kindRng)); }, 256);

    auto play = Distribution(kPlay);
    auto stopped = Distribution(kStopped);
    std::uniform_real_distribution<double> unit(0, 1);
    // How often a game follows the player's plan rather than a random event.
    const double skills[] = {0.0, 0.5, 0.9, 0.97, 0.995};
    double skill = 0;
    int64_t games = -1;
    const void* planned = nullptr;
    std::deque<uint16_t> plan;

    for (int64_t i = 0; i < events; ++i) {
        TBoard& board = harness.Board();
        if (harness.Stats().Games != games) {
            games = harness.Stats().Games;
            skill = skills[std::uniform_int_distribution<std::size_t>(0, std::size(skills) - 1)(rng)];
        }
        GameEvent e;
        if (!board.Timer->Enabled()) {
            const uint16_t key = kStopped[stopped(rng)].Key;
            e = key ? GameEvent::MakeKey(key) : GameEvent::MakeTick();
        } else {
            if (board.Current() != planned) {
                planned = board.Current();
                plan.clear();
                if (skill > 0) {
                    const auto keys = SoakPlayer::Plan(board);
                    plan.assign(keys.begin(), keys.end());
                }
            }
            if (!plan.empty() && unit(rng) < skill) {
                e = GameEvent::MakeKey(plan.front());
                plan.pop_front();
            } else {
                const uint16_t key = kPlay[play(rng)].Key;
                e = key ? GameEvent::MakeKey(key) : GameEvent::MakeTick();
            }
        }
        if (!e.Tick && unit(rng) < 0.15)
            e.Shift = TShiftState(std::uniform_int_distribution<int>(1, 7)(rng));

        const auto broken = harness.Apply(e);
        if (!broken.empty()) {
            std::string all;
            for (const std::string& b : broken)
                all += "  " + b + '\n';
            FAIL() << "seed " << seed << ", event " << i << " (" << e.Describe() << ") broke:\n"
                   << all << Picture(harness.Board()) << "replay with STAKORA_SOAK_SEED=" << seed
                   << " STAKORA_SOAK_EVENTS=" << i + 1;
        }
    }

    const GameStats& s = harness.Stats();
    std::cout << "soak: " << s.Events << " events, " << s.Windows << " windows, " << s.Games << " games, "
              << s.Lines << " lines, " << s.TopOuts << " top-outs, " << s.Quits << " ended with Esc or Q, "
              << s.Pauses << " pauses, " << s.DealtOntoHeap << " pieces dealt onto the heap; best game "
              << s.MaxLines << " lines, level " << s.MaxLevel << ", score " << s.MaxScore << '\n';
    // A run that never got deep would prove little; these hold for any seed
    // at the default length.
    if (events >= 1'000'000) {
        EXPECT_GE(s.Games, 1000);
        EXPECT_GE(s.TopOuts, 500);
        EXPECT_GE(s.MaxLevel, 10);
    }
}
