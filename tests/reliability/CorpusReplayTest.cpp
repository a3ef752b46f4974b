/*
 * Plays each listed seed file through a harness of its own and compares the board and the
 * harness's counts at the end with the file's row in the table. The bytes go from Read into a
 * ByteInput, which gives Play its events and, through the harness's callback, the kinds of the
 * pieces.
 */
#include "ByteInput.h"
#include "GameHarness.h"
#include "TBoard.h"
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// What each file of the fuzzer's seed corpus must reach, so that the seeds
// keep leading the fuzzer into these states (see fuzz/make-corpus).
struct Seed {
    const char* File;
    int32_t Lines;  // in the last game
    int32_t Score;
    int64_t TopOuts;
    int64_t Quits;
    int64_t DealtOntoHeap;
    uint32_t Interval;
};

const Seed kSeeds[] = {
    {"single-row", 1, 1, 0, 0, 0, 900},
    {"two-rows-at-once", 2, 3, 0, 0, 0, 900},
    {"five-rows", 5, 15, 0, 0, 0, 800},
    {"top-out-and-every-state", 0, 0, 1, 3, 0, 1000},
    {"turns-and-walls", 0, 0, 0, 0, 0, 1000},
    {"dealt-onto-heap", 0, 0, 1, 0, 1, 1000},
    {"dealt-onto-overhang", 0, 0, 1, 0, 1, 1000},
};

std::vector<uint8_t> Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in Seed's namespace.
void PrintTo(const Seed& seed, std::ostream* os) { *os << seed.File; }

class CorpusReplayTest : public ::testing::TestWithParam<Seed> {};

}  // namespace

TEST_P(CorpusReplayTest, ReachesItsStateAndKeepsTheRules)
{
    const Seed& seed = GetParam();
    const auto bytes = Read(std::string(STAKORA_FUZZ_CORPUS) + "/" + seed.File);
    // Read returns no bytes for a file it can't open, so this also catches a wrong path.
    ASSERT_FALSE(bytes.empty()) << seed.File;
    ByteInput input;
    // The callback holds input by reference, so input is declared first and outlives the harness.
    GameHarness harness([&input] { return input.NextKind(); });
    input.Reset(bytes.data(), bytes.size());
    EXPECT_EQ(input.Play(harness), "");
    const GameStats& s = harness.Stats();
    EXPECT_EQ(harness.Board().Lines, seed.Lines);
    EXPECT_EQ(harness.Board().Score, seed.Score);
    EXPECT_EQ(harness.Board().Timer->Interval(), seed.Interval);
    EXPECT_EQ(s.TopOuts, seed.TopOuts);
    EXPECT_EQ(s.Quits, seed.Quits);
    EXPECT_EQ(s.DealtOntoHeap, seed.DealtOntoHeap);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CorpusReplayTest, ::testing::ValuesIn(kSeeds), [](const auto& info) {
    std::string name;
    // GoogleTest doesn't allow hyphens in these names: five-rows becomes fiverows.
    for (const char* c = info.param.File; *c; ++c)
        if (*c != '-')
            name += *c;
    return name;
});
