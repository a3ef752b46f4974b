// Reads the game's texts off the screen of an X server for the end-to-end
// tests by comparing the screen with what the game's own code draws, so
// that the tests follow the game's fonts instead of a recording of them:
//   gametext caption BX BY TEXT...  prints the TEXT whose message plate the board at
//                                   (BX, BY) shows whole; else "unknown" and the
//                                   closest one, with status 1
//   gametext counters BX BY         prints the side panel's three counters, each
//                                   read digit by digit ("?" for one that reads as
//                                   no number)
//   gametext selftest               reads captions and counters back from the
//                                   game's own drawing, without a display
// The display is taken from DISPLAY.
#include "ScopedMainWindow.h"
#include "Shot.h"
#include "TMsg.h"
#include "TextEngine.h"
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Where the board draws what is read here, in the board's own pixels.
constexpr int kBoardW = 407;
constexpr int kBoardH = 501;
constexpr int kPlateX = 10;
constexpr int kPlateY = 160;
constexpr int kCounterX = 330;
constexpr int kCounterY[] = {218, 266, 317, kBoardH};

Shot ShotOf(const TBitmap& b, int left, int top, int w, int h)
{
    Shot s;
    s.Width = w;
    s.Height = h;
    for (int y = top; y < top + h; ++y)
        for (int x = left; x < left + w; ++x)
            s.Pixels.push_back(b.Pixel(x, y) & 0xFFFFFFu);
    return s;
}

// How many pixels of the plate drawn with text differ from the board's.
int PlateDifferences(const Shot& board, const std::string& text)
{
    TMsg msg;
    msg.SetText(text);
    int bad = 0;
    for (int y = 0; y < msg.Height(); ++y)
        for (int x = 0; x < msg.Width(); ++x)
            bad += (msg.Bitmap->Pixel(x, y) & 0xFFFFFFu) != board.At(kPlateX + x, kPlateY + y);
    return bad;
}

// Returns the index of the text the plate shows, or -1 after naming the
// closest one in closest.
int Caption(const Shot& board, const std::vector<std::string>& texts, std::string& closest)
{
    int fewest = INT_MAX;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int bad = PlateDifferences(board, texts[i]);
        if (bad == 0)
            return int(i);
        if (bad < fewest) {
            fewest = bad;
            closest = "\"" + texts[i] + "\" with " + std::to_string(bad) + " pixels off";
        }
    }
    return -1;
}

// Reads a counter a digit at a time: the next digit is the one whose
// drawing, after the digits read so far, matches the screen up to the end of
// that digit; the number is complete when its drawing matches the whole band.
// The board clips a number too long for it, and what it hides cannot be
// read: such a number reads as its visible digits and "...".
class CounterReader {
public:
    std::string Read(const Shot& board, int counter)
    {
        std::string digits;
        while (digits.size() < 10) {
            std::string next;
            for (char d = '0'; d <= '9' && next.empty(); ++d) {
                const std::string candidate = digits + d;
                if ((candidate.size() > 1 && candidate[0] == '0') || std::stoll(candidate) > INT32_MAX)
                    continue;
                if (Matches(board, counter, Draw(candidate)))
                    next = candidate;
            }
            if (next.empty())
                break;
            digits = next;
            if (Draw(digits) >= kBoardW)
                return digits + "...";
            if (Matches(board, counter, kBoardW))
                return digits;
        }
        return "?";
    }

private:
    // Draws the panel with every counter showing the number; returns where it ends.
    int Draw(const std::string& number)
    {
        TBoard& b = window_.Board();
        b.Lines = b.Level = b.Score = int32_t(std::stoll(number));
        b.DrawPanel();
        b.DrawCounters();
        const TextExtent e = TextEngine::Measure(b.Buffer->Canvas().Font, number);
        return std::min(kCounterX + e.Width, kBoardW);
    }

    bool Matches(const Shot& board, int counter, int right) const
    {
        const TBitmap& drawn = *window_.Board().Buffer;
        for (int y = kCounterY[counter]; y < kCounterY[counter + 1]; ++y)
            for (int x = kCounterX; x < right; ++x)
                if ((drawn.Pixel(x, y) & 0xFFFFFFu) != board.At(x, y))
                    return false;
        return true;
    }

    ScopedMainWindow window_;
};

std::string Counters(const Shot& board)
{
    CounterReader reader;
    return reader.Read(board, 0) + " " + reader.Read(board, 1) + " " + reader.Read(board, 2);
}

int SelfTest()
{
    int failed = 0;
    const std::vector<std::string> captions = {"Start Game", "Game Start", "Game Over", " Paused"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        TMsg msg;
        msg.SetText(captions[i]);
        TBitmap board(kBoardW, kBoardH);
        BitBlt(&board.Canvas(), kPlateX, kPlateY, msg.Width(), msg.Height(), &msg.Canvas(), 0, 0, SRCCOPY);
        std::string closest;
        const int got = Caption(ShotOf(board, 0, 0, kBoardW, kBoardH), captions, closest);
        if (got != int(i)) {
            std::printf("FAIL: the plate \"%s\" reads as %s\n", captions[i].c_str(),
                        got < 0 ? ("unknown, closest " + closest).c_str() : captions[std::size_t(got)].c_str());
            ++failed;
        }
    }
    const int32_t table[][3] = {{0, 1, 0}, {7, 2, 10}, {19, 4, 123}, {101, 21, 9081}, {3000, 601, 56738},
                                {4000, 801, 11111}, {20, 5, 1802699500}};
    ScopedMainWindow window;
    TBoard& b = window.Board();
    for (const auto& row : table) {
        b.Lines = row[0];
        b.Level = row[1];
        b.Score = row[2];
        b.DrawPanel();
        b.DrawCounters();
        std::string want = std::to_string(row[0]) + " " + std::to_string(row[1]) + " " + std::to_string(row[2]);
        if (row[2] > 99999)
            want = want.substr(0, want.size() - 4) + "...";
        const std::string got = Counters(ShotOf(*b.Buffer, 0, 0, kBoardW, kBoardH));
        if (got != want) {
            std::printf("FAIL: the counters %s read as %s\n", want.c_str(), got.c_str());
            ++failed;
        }
    }
    std::printf("%s\n", failed ? "failed" : "captions and counters read back");
    return failed ? 1 : 0;
}

int Usage()
{
    std::fprintf(stderr, "usage: gametext caption BX BY TEXT... | counters BX BY | selftest\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::string cmd = argv[1];
    if (cmd == "selftest" && argc == 2)
        return SelfTest();
    if (!((cmd == "caption" && argc >= 5) || (cmd == "counters" && argc == 4)))
        return Usage();
    Shot board;
    if (!GrabDisplay(board, std::atoi(argv[2]), std::atoi(argv[3]), kBoardW, kBoardH)) {
        std::fprintf(stderr, "gametext: cannot read the board's place on the display\n");
        return 2;
    }
    if (cmd == "counters") {
        std::printf("%s\n", Counters(board).c_str());
        return 0;
    }
    const std::vector<std::string> texts(argv + 4, argv + argc);
    std::string closest;
    const int found = Caption(board, texts, closest);
    if (found < 0) {
        std::printf("unknown, closest %s\n", closest.c_str());
        return 1;
    }
    std::printf("%s\n", texts[std::size_t(found)].c_str());
    return 0;
}
