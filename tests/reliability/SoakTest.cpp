#include "GameHarness.h"
#include "KeyCodes.h"
#include "SoakPlayer.h"
#include "TBoard.h"
#include "TFormMain.h"
#include <climits>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <string>

namespace {

// STAKORA_SOAK_SEED replays a run; STAKORA_SOAK_EVENTS, the count of events
// of all shards together, makes it longer or shorter.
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
    {40, 0}, {8, vkLeft}, {8, vkRight}, {6, vkUp}, {8, vkDown}, {4, vkSpace},
    {2, vkReturn}, {0.5, vkP}, {0.05, vkEscape}, {0.05, vkQ}, {0.5, vk1}, {0.5, vk2},
    {0.5, vk3}, {1, vkA}, {1, vkTab}, {0.5, vkShift}, {0.5, vkF1},
};
// A stopped game mostly waits for Enter; Esc and Q close the window now and then.
const std::vector<Weighted> kStopped = {
    {80, vkReturn}, {1.5, vkEscape}, {1.5, vkQ}, {1, vk1}, {1, vk2}, {1, vk3},
    {4, 0}, {2, vkLeft}, {2, vkSpace}, {2, vkP}, {2, vkA},
};

// How a game is played: how often the next event follows the player's plan
// rather than chance, and after how many rows (chosen between the two
// bounds) the player ends the game with Esc or Q (0: never, the heap tops out
// first).
struct Style {
    double Weight;
    double Skill;
    int32_t MinLines;
    int32_t MaxLines;
    const std::vector<Weighted>* Chance;  // where events off the plan come from
};
const std::vector<Style> kStyles = {
    {35, 0.0, 0, 0, &kPlay}, {25, 0.5, 0, 0, &kPlay}, {25, 0.9, 15, 60, &kPlay}, {15, 0.97, 45, 150, &kPlay},
};
// One long careful game, with ticks between the planned keys, far past the
// point where the score stops at its largest value.
const std::vector<Weighted> kTicks = {{1, 0}};
const std::vector<Style> kMarathon = {{1, 0.9, 3400, 3400, &kTicks}};

template <class T>
std::discrete_distribution<std::size_t> Distribution(const std::vector<T>& table)
{
    std::vector<double> w;
    for (const T& e : table)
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

// Plays events from the seed, checking the board after each one. On the
// first broken rule it stops and describes it in failure.
// With games > 0 it stops when that many games have been started and ended.
GameStats Soak(uint64_t seed, int64_t events, const std::vector<Style>& styles, int64_t games, std::string& failure)
{
    std::mt19937_64 rng(seed);
    std::mt19937 kindRng(uint32_t(seed ^ 0x5eed));
    GameHarness harness([&kindRng] { return uint8_t(std::uniform_int_distribution<int>(0, 10)(kindRng)); }, 256);

    auto stopped = Distribution(kStopped);
    auto style = Distribution(styles);
    std::uniform_real_distribution<double> unit(0, 1);
    const Style* how = &styles[0];
    int32_t target = 0;
    int64_t game = -1;
    const void* planned = nullptr;
    int64_t plannedGame = -1;
    std::deque<uint16_t> plan;

    for (int64_t i = 0; i < events; ++i) {
        TBoard& board = harness.Board();
        if (harness.Stats().Games != game) {
            game = harness.Stats().Games;
            if (games && game > games)
                break;
            how = &styles[style(rng)];
            target = std::uniform_int_distribution<int32_t>(how->MinLines, how->MaxLines)(rng);
        }
        GameEvent e;
        if (!board.Timer->Enabled()) {
            const uint16_t key = kStopped[stopped(rng)].Key;
            e = key ? GameEvent::MakeKey(key) : GameEvent::MakeTick();
        } else if (target && board.Lines >= target) {
            // The player has seen enough of this game.
            e = GameEvent::MakeKey(unit(rng) < 0.5 ? vkEscape : vkQ);
        } else {
            // A new game may deal its first piece where a freed one lay, so
            // the game count decides as well as the piece.
            if (board.Current() != planned || plannedGame != game) {
                planned = board.Current();
                plannedGame = game;
                plan.clear();
                if (how->Skill > 0) {
                    const auto keys = SoakPlayer::Plan(board);
                    plan.assign(keys.begin(), keys.end());
                }
            }
            if (!plan.empty() && unit(rng) < how->Skill) {
                e = GameEvent::MakeKey(plan.front());
                plan.pop_front();
            } else {
                const std::vector<Weighted>& chance = *how->Chance;
                const uint16_t key = chance[Distribution(chance)(rng)].Key;
                e = key ? GameEvent::MakeKey(key) : GameEvent::MakeTick();
            }
        }
        if (!e.Tick && unit(rng) < 0.15)
            e.Shift = TShiftState(std::uniform_int_distribution<int>(1, 7)(rng));

        const auto broken = harness.Apply(e);
        if (!broken.empty()) {
            failure = "event " + std::to_string(i) + " (" + e.Describe() + ") broke:\n";
            for (const std::string& b : broken)
                failure += "  " + b + '\n';
            failure += Picture(harness.Board());
            break;
        }
    }
    const GameStats& s = harness.Stats();
    std::cout << "soak: " << s.Events << " events, " << s.Windows << " windows, " << s.Games << " games, "
              << s.Lines << " lines, " << s.TopOuts << " top-outs, " << s.Quits << " ended with Esc or Q, "
              << s.Pauses << " pauses, " << s.DealtOntoHeap << " pieces dealt onto the heap; best game "
              << s.MaxLines << " lines, level " << s.MaxLevel << ", score " << s.MaxScore << '\n';
    return s;
}

// The soak runs in shards of their own seeds, so that ctest spreads it over
// the cores.
constexpr int kShards = 4;

// An unoptimised build spends about thirty times as long on each event, most
// of it in the board's own searches of the heap, so by default it soaks a
// quarter as many events.
#ifdef NDEBUG
constexpr uint64_t kDefaultEvents = 1'000'000;
#else
constexpr uint64_t kDefaultEvents = 250'000;
#endif

class SoakTest : public ::testing::TestWithParam<int> {};

}  // namespace

// Many games of random keys and ticks, some played with care so that they
// reach high levels, with the board's rules checked after every event.
TEST_P(SoakTest, RandomEventsKeepTheBoardsRules)
{
    const uint64_t base = FromEnvironment("STAKORA_SOAK_SEED", 20261215);
    const uint64_t seed = base + uint64_t(GetParam());
    const int64_t events = int64_t(FromEnvironment("STAKORA_SOAK_EVENTS", kDefaultEvents)) / kShards;
    std::cout << "soak seed " << base << ", shard " << GetParam() << " (seed " << seed << "), " << events
              << " events\n";
    std::string failure;
    const GameStats s = Soak(seed, events, kStyles, 0, failure);
    ASSERT_TRUE(failure.empty()) << "seed " << base << ", shard " << GetParam() << ", " << failure
                                 << "replay with STAKORA_SOAK_SEED=" << base
                                 << " STAKORA_SOAK_EVENTS=" << events * kShards << " --gtest_filter='*Soak*/"
                                 << GetParam() << "'";
    // A run that never got deep would prove little; these hold for any seed
    // at the default lengths.
    if (events >= 60'000) {
        EXPECT_GE(s.Games, events / 1000);
        EXPECT_GE(s.TopOuts, events / 2000);
        EXPECT_GE(s.Lines, events / 50);
        EXPECT_GE(s.MaxLevel, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, SoakTest, ::testing::Range(0, kShards));

// A careful game of thousands of rows: the levels wrap round many times and
// the score reaches its largest value and stays there.
TEST(SoakMarathonTest, ScoreStopsAtItsLargestValue)
{
    const uint64_t seed = FromEnvironment("STAKORA_SOAK_SEED", 20261215);
    std::cout << "marathon seed " << seed << '\n';
    std::string failure;
    const GameStats s = Soak(seed, 200'000, kMarathon, 1, failure);
    ASSERT_TRUE(failure.empty()) << "seed " << seed << ", " << failure << "replay with STAKORA_SOAK_SEED=" << seed
                                 << " --gtest_filter='*Marathon*'";
    EXPECT_GE(s.MaxLines, 3300);
    EXPECT_EQ(s.MaxScore, INT32_MAX);
}
