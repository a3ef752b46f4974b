/*
 * Checks how TSettings reads, changes and writes its lines of key and value. A bad value costs
 * only that setting, which falls back to its default, while text that is damaged as a whole is
 * refused by Parse. Unknown keys survive a change to the known ones, and SetText turns away
 * whatever could not be read back from Text.
 */
#include "TSettings.h"
#include <gtest/gtest.h>

namespace {

TEST(Settings, AValueOutOfRangeOrMissingIsTheDefault)
{
    // The tile set runs from 0 to 2. When a key comes twice the last line wins, so 1 then 2 gives
    // 2. Keys are case-sensitive, and a number with a leading zero does not count. Each of these
    // texts still parses.
    const struct {
        const char* text;
        int32_t want;
    } cases[] = {
        {"stakora settings 1\n", 0},
        {"stakora settings 1\ntileset 2\n", 2},
        {"stakora settings 1\ntileset 1\ntileset 2\n", 2},
        {"stakora settings 1\ntileset 3\n", 0},
        {"stakora settings 1\ntileset -1\n", 0},
        {"stakora settings 1\ntileset 02\n", 0},
        {"stakora settings 1\ntileset\n", 0},
        {"stakora settings 1\ntileset 99999999999999999999\n", 0},
        {"stakora settings 1\nTileset 2\n", 0},
    };
    for (const auto& c : cases) {
        const auto settings = TSettings::Parse(c.text);
        ASSERT_TRUE(settings) << c.text;
        EXPECT_EQ(settings->Get(Setting::TileSet), c.want) << c.text;
    }
}

TEST(Settings, KeepsKeysItDoesNotKnowInTheirOrder)
{
    auto settings = TSettings::Parse("stakora settings 3\nwindow 10 20 640 480\ntileset 1\nsound off\n");
    ASSERT_TRUE(settings);
    settings->Set(Setting::TileSet, 2);
    EXPECT_TRUE(settings->SetText("window", "maximised"));
    // Changed values stay on their own lines rather than moving to the end, and version 3 is not
    // lowered.
    EXPECT_EQ(settings->Text(), "stakora settings 3\nwindow maximised\ntileset 2\nsound off\n");
    EXPECT_EQ(settings->GetText("sound"), "off");
    EXPECT_EQ(settings->GetText("volume"), std::nullopt);
}

TEST(Settings, RefusesKeysAndValuesThatWouldNotReadBack)
{
    TSettings settings;
    // A key ends at the first space of its line, so it can be neither empty nor two words. A value
    // may hold spaces but no line break.
    EXPECT_FALSE(settings.SetText("", "1"));
    EXPECT_FALSE(settings.SetText("two words", "1"));
    EXPECT_FALSE(settings.SetText("key", "line\nbreak"));
    EXPECT_FALSE(settings.SetText("key", std::string(200, 'v')));
    // The refused calls must leave nothing behind, not even a key without a value.
    EXPECT_TRUE(settings.Empty());
    EXPECT_TRUE(settings.SetText("key", "two words"));
    EXPECT_EQ(TSettings::Parse(settings.Text())->GetText("key"), "two words");
}

TEST(Settings, RefusesWhatItCannotReadWhole)
{
    // Unlike a value out of range, a wrong first line, a missing last line end, a bad key, a
    // control character or too many bytes make the whole text unreadable.
    const std::string cases[] = {
        "",
        "stakora settings 1",
        "stakora scores 1\n",
        "stakora settings 1\ntileset 1",
        "stakora settings 1\nbad/key 1\n",
        "stakora settings 1\ntileset \x01\n",
        "stakora settings 1\n" + std::string(TSettings::kMaxBytes, '\n'),
    };
    for (const std::string& text : cases)
        EXPECT_FALSE(TSettings::Parse(text)) << text;
}

}  // namespace
