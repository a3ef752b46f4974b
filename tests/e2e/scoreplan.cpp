// Plans of key presses that score, for the end-to-end test of two copies of
// the game keeping their scores at once. A score rises only when rows clear,
// so the test needs, for a seed, keys that clear a given number of rows in
// each of several games played one after the other in one run of the
// program. This finds them with the game's own rules, and replays a file of
// them as the real program would play it:
//   scoreplan find COPY SEED LINES...   prints a copy's plan: its seed, then one game a
//                                       line that ends with exactly that many rows cleared
//                                       (the next seed is tried where one has none)
//   scoreplan check FILE                replays every copy's games in FILE and fails unless
//                                       each ends with the lines, level and score written
// Every piece is placed by turns, moves and a drop, and the heap is kept
// below seven rows, so that the fall timer, which moves a piece down a row
// now and then while the keys arrive, cannot change where any piece lands.
#include "KeyCodes.h"
#include "ScopedMainWindow.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kMaxHeight = 6;

uint16_t KeyCode(const std::string& name)
{
    static const std::map<std::string, uint16_t> codes{
        {"Left", vkLeft}, {"Right", vkRight}, {"Up", vkUp}, {"Down", vkDown},
        {"space", vkSpace}, {"Return", vkReturn}, {"Escape", vkEscape}};
    const auto c = codes.find(name);
    return c == codes.end() ? 0 : c->second;
}

struct TCounters {
    int Lines = 0, Level = 0, Score = 0;
    friend bool operator==(const TCounters&, const TCounters&) = default;
};

// One game at a time on the real board, its pieces taken from the seed's
// stream at a chosen place, so that a game can be played again from its
// start without the ones before it.
class TGameSim {
public:
    explicit TGameSim(uint32_t seed)
    {
        TBoard& b = Board();
        b.Seed(seed);
        for (int i = 0; i < 20000; ++i)
            stream_.push_back(b.NextKind());
        b.NextKind = [this] { return stream_.at(at_++); };
    }

    TBoard& Board() { return window_.Board(); }
    size_t At() const { return at_; }

    // Starts a game whose first piece is the stream's kind at start, and
    // presses the keys, with one tick of the fall timer before the key
    // tickBefore if it is one of them.
    void Play(size_t start, const std::vector<std::string>& keys, size_t tickBefore = size_t(-1))
    {
        TBoard& b = Board();
        b.Timer->SetEnabled(false);
        at_ = start;
        b.NewGame();
        Press("Return");
        for (size_t i = 0; i < keys.size(); ++i) {
            if (i == tickBefore)
                b.TimerTick(b.Timer.get());
            Press(keys[i]);
        }
    }

    void Press(const std::string& name)
    {
        uint16_t key = KeyCode(name);
        window_->KeyDown(key, 0);
    }

    bool Playing() { return Board().Timer->Enabled(); }
    TCounters Counters() { return {Board().Lines, Board().Level, Board().Score}; }
    std::string Heap()
    {
        std::string s;
        for (const std::string& row : Board().Rows)
            s += row;
        return s;
    }

private:
    ScopedMainWindow window_;
    std::vector<uint8_t> stream_;
    size_t at_ = 0;
};

// Lower is better: holes, height and an uneven top all make rows harder to fill.
int Badness(const std::string& heap, int& height)
{
    int heights[10] = {};
    int holes = 0;
    for (int c = 0; c < 10; ++c) {
        bool roof = false;
        for (int r = 0; r < 20; ++r) {
            if (heap[size_t(r * 10 + c)] == '1') {
                if (!roof)
                    heights[c] = 20 - r;
                roof = true;
            } else if (roof) {
                ++holes;
            }
        }
    }
    height = *std::max_element(heights, heights + 10);
    int sum = 0, bumps = 0;
    for (int c = 0; c < 10; ++c) {
        sum += heights[c];
        if (c > 0)
            bumps += std::abs(heights[c] - heights[c - 1]);
    }
    return holes * 60 + height * 8 + sum + bumps * 2;
}

// Keys that clear exactly lines rows in the game starting at start, or
// nothing; each piece's keys end with its drop.
std::optional<std::vector<std::string>> FindGame(TGameSim& sim, size_t start, int lines)
{
    std::vector<std::string> plan;
    for (int piece = 0; piece < 80; ++piece) {
        struct TCandidate {
            int Value;
            std::vector<std::string> Keys;
        };
        std::vector<TCandidate> candidates;
        std::map<std::string, bool> seen;
        for (int turns = 0; turns < 4; ++turns) {
            for (int dx = -5; dx <= 5; ++dx) {
                std::vector<std::string> keys(size_t(turns), "Up");
                keys.insert(keys.end(), size_t(std::abs(dx)), dx < 0 ? "Left" : "Right");
                keys.push_back("space");
                std::vector<std::string> all = plan;
                all.insert(all.end(), keys.begin(), keys.end());
                sim.Play(start, all);
                const TCounters got = sim.Counters();
                if (!sim.Playing() || got.Lines > lines)
                    continue;
                const std::string heap = sim.Heap();
                if (seen[heap + std::to_string(got.Lines)])
                    continue;
                seen[heap + std::to_string(got.Lines)] = true;
                int height = 0;
                const int bad = Badness(heap, height);
                if (height > kMaxHeight)
                    continue;
                candidates.push_back({got.Lines * 1000 - bad, keys});
            }
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const TCandidate& a, const TCandidate& b) { return a.Value > b.Value; });
        bool placed = false;
        for (const TCandidate& c : candidates) {
            std::vector<std::string> all = plan;
            all.insert(all.end(), c.Keys.begin(), c.Keys.end());
            sim.Play(start, all);
            const std::string want = sim.Heap();
            const TCounters counters = sim.Counters();
            // A tick before any of the piece's keys must land it in the same place.
            bool steady = true;
            for (size_t i = plan.size(); steady && i < all.size(); ++i) {
                sim.Play(start, all, i);
                steady = sim.Playing() && sim.Heap() == want && sim.Counters() == counters;
            }
            if (!steady)
                continue;
            plan = all;
            placed = true;
            if (counters.Lines == lines)
                return plan;
            break;
        }
        if (!placed)
            return std::nullopt;
    }
    return std::nullopt;
}

int Find(const std::string& copy, uint32_t seed, const std::vector<int>& targets)
{
    for (uint32_t tries = 0; tries < 50; ++tries, ++seed) {
        TGameSim sim(seed);
        std::vector<std::string> out;
        size_t start = 0;
        bool found = true;
        for (const int lines : targets) {
            const auto plan = FindGame(sim, start, lines);
            if (!plan) {
                found = false;
                break;
            }
            sim.Play(start, *plan);
            const TCounters c = sim.Counters();
            std::string line = "game " + copy + " " + std::to_string(c.Lines) + " " + std::to_string(c.Level) + " " +
                               std::to_string(c.Score);
            for (const std::string& k : *plan)
                line += " " + k;
            out.push_back(line);
            // Esc ends the game, and Enter twice deals the next, from here.
            start = sim.At();
        }
        if (!found)
            continue;
        std::printf("seed %s %u\n", copy.c_str(), seed);
        for (const std::string& line : out)
            std::printf("%s\n", line.c_str());
        return 0;
    }
    std::fprintf(stderr, "scoreplan: no seed from the one given has such games\n");
    return 1;
}

// Replays a copy's games in one fresh program's window, as the end-to-end
// test presses them: Enter, a game's keys and Esc, then Enter twice before
// the next game's keys.
int Check(const std::string& file)
{
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "scoreplan: cannot read %s\n", file.c_str());
        return 1;
    }
    std::map<std::string, uint32_t> seeds;
    std::map<std::string, std::vector<std::pair<TCounters, std::vector<std::string>>>> games;
    std::vector<std::string> order;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string what, copy;
        if (!(words >> what >> copy) || what[0] == '#')
            continue;
        if (what == "seed") {
            words >> seeds[copy];
            order.push_back(copy);
        } else if (what == "game") {
            TCounters c;
            words >> c.Lines >> c.Level >> c.Score;
            std::vector<std::string> keys;
            for (std::string k; words >> k;)
                keys.push_back(k);
            games[copy].push_back({c, keys});
        }
    }
    int failed = 0, played = 0;
    for (const std::string& copy : order) {
        ScopedMainWindow window;
        TBoard& b = window.Board();
        b.Seed(seeds[copy]);
        window->DoShow();
        const auto press = [&](const std::string& name) {
            uint16_t key = KeyCode(name);
            window->KeyDown(key, 0);
        };
        for (size_t g = 0; g < games[copy].size(); ++g) {
            const auto& [want, keys] = games[copy][g];
            if (g > 0) {
                press("Return");
                press("Return");
            } else {
                press("Return");
            }
            for (const std::string& k : keys) {
                if (!KeyCode(k)) {
                    std::fprintf(stderr, "FAIL: copy %s game %zu: no key %s\n", copy.c_str(), g + 1, k.c_str());
                    failed = 1;
                }
                press(k);
            }
            const TCounters got{b.Lines, b.Level, b.Score};
            press("Escape");
            ++played;
            if (!(got == want) || b.Timer->Tag != gsEscape) {
                std::fprintf(stderr, "FAIL: copy %s game %zu ends with %d lines, level %d, score %d, not %d %d %d\n",
                             copy.c_str(), g + 1, got.Lines, got.Level, got.Score, want.Lines, want.Level,
                             want.Score);
                failed = 1;
            }
        }
    }
    if (played == 0) {
        std::fprintf(stderr, "FAIL: %s holds no games\n", file.c_str());
        return 1;
    }
    return failed;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 4 && args[0] == "find") {
        std::vector<int> targets;
        for (size_t i = 3; i < args.size(); ++i)
            targets.push_back(std::stoi(args[i]));
        return Find(args[1], uint32_t(std::stoul(args[2])), targets);
    }
    if (args.size() == 2 && args[0] == "check")
        return Check(args[1]);
    std::fprintf(stderr, "usage: scoreplan find COPY SEED LINES... | scoreplan check FILE\n");
    return 2;
}
