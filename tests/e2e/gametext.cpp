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

// Reads a counter a digit at a time. The board draws a long number in a
// smaller font, so each length is tried in turn: for each place, the digit
// whose drawing (the rest filled with zeros, in that length's font) differs
// least from the screen; the number is the one whose drawing matches the
// whole band exactly.
class CounterReader {
public:
    std::string Read(const Shot& board, int counter)
    {
        for (std::size_t length = 1; length <= 10; ++length) {
            std::string digits;
            for (std::size_t place = 0; place < length; ++place) {
                long best = -1;
                char bestDigit = 0;
                for (char d = (place == 0 && length > 1) ? '1' : '0'; d <= '9'; ++d) {
                    const std::string candidate = digits + d + std::string(length - place - 1, '0');
                    if (std::stoll(candidate) > INT32_MAX)
                        break;
                    Draw(candidate);
                    const long off = Mismatches(board, counter);
                    if (best < 0 || off < best) {
                        best = off;
                        bestDigit = d;
                    }
                }
                if (best < 0)
                    break;
                digits += bestDigit;
            }
            if (digits.size() != length)
                continue;
            Draw(digits);
            if (Mismatches(board, counter) == 0)
                return digits;
        }
        return "?";
    }

private:
    // Draws the panel with every counter showing the number.
    void Draw(const std::string& number)
    {
        TBoard& b = window_.Board();
        b.Lines = b.Level = b.Score = int32_t(std::stoll(number));
        b.DrawPanel();
        b.DrawCounters();
    }

    long Mismatches(const Shot& board, int counter) const
    {
        const TBitmap& drawn = *window_.Board().Buffer;
        long off = 0;
        for (int y = kCounterY[counter]; y < kCounterY[counter + 1]; ++y)
            for (int x = kCounterX; x < kBoardW; ++x)
                off += (drawn.Pixel(x, y) & 0xFFFFFFu) != board.At(x, y);
        return off;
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
                                {4000, 801, 11111}, {20, 5, 100000}, {20, 5, 1802699500}, {0, 1, INT32_MAX}};
    ScopedMainWindow window;
    TBoard& b = window.Board();
    for (const auto& row : table) {
        b.Lines = row[0];
        b.Level = row[1];
        b.Score = row[2];
        b.DrawPanel();
        b.DrawCounters();
        const std::string want = std::to_string(row[0]) + " " + std::to_string(row[1]) + " " + std::to_string(row[2]);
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
