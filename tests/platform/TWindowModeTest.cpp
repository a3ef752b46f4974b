/*
 * Checks that TWindowMode::FromString accepts one exact text form, and that ToString writes an
 * accepted value back unchanged.
 */
#include "TWindowMode.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct ModeCase {
    const char* text;
    // Empty means that the text must be refused.
    std::optional<TWindowMode> mode;
};

TEST(WindowModeTextTest, ReadsBackWhatItWritesAndNothingElse)
{
    // The text gives left, top, width and height, while the rectangle holds right and bottom: 448
    // + 1024 = 1472 and 156 + 768 = 924. Positions are taken at plus or minus 1000000 and refused
    // at 1000001; sizes are taken at 1 and 65535 and refused at 0 and 65536.
    const ModeCase cases[] = {
        {"window 448 156 1024 768", TWindowMode{true, {448, 156, 1472, 924}}},
        {"full 0 0 1024 768", TWindowMode{false, {0, 0, 1024, 768}}},
        {"window -1920 -40 800 600", TWindowMode{true, {-1920, -40, -1120, 560}}},
        {"window 1000000 -1000000 1 65535", TWindowMode{true, {1000000, -1000000, 1000001, -934465}}},
        {"window 1000001 0 800 600", std::nullopt},
        {"window 0 0 0 600", std::nullopt},
        {"window 0 0 800 65536", std::nullopt},
        {"window 0 0 800 -600", std::nullopt},
        {"window 0 0 800", std::nullopt},
        {"window 0 0 800 600 7", std::nullopt},
        {"window 0 0 800 600 ", std::nullopt},
        {"window  0 0 800 600", std::nullopt},
        {"window 0 0 800x600", std::nullopt},
        {"window 0 0 +800 600", std::nullopt},
        {"window 0 0 99999999999 600", std::nullopt},
        {"window - 0 800 600", std::nullopt},
        {"Window 0 0 800 600", std::nullopt},
        {"windowed 0 0 800 600", std::nullopt},
        {"window 0 0 800 600\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const std::optional<TWindowMode> got = TWindowMode::FromString(c.text);
        ASSERT_EQ(got.has_value(), c.mode.has_value());
        // Both sides are known to be empty here, and reading either value would be undefined.
        if (!got)
            continue;
        EXPECT_EQ(*got, *c.mode);
        EXPECT_EQ(got->ToString(), c.text);
    }
}

}  // namespace
