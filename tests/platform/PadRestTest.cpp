#include "TPadRest.h"
#include <gtest/gtest.h>

namespace {

TEST(PadRestTest, RestsOnlyAfterASecondOfReadingsAtRest)
{
    TPadRest rest;
    for (int i = 0; i < TPadRest::kReadsBeforeRest; ++i)
        ASSERT_FALSE(rest.Note(true)) << "reading " << i;
    EXPECT_TRUE(rest.Note(true));
    // Resting does not wear off by itself, however long it lasts.
    for (int i = 0; i < 100000; ++i)
        rest.Note(true);
    EXPECT_TRUE(rest.Resting());
    // One reading in use ends it, and the count starts again.
    EXPECT_FALSE(rest.Note(false));
    for (int i = 0; i < TPadRest::kReadsBeforeRest; ++i)
        ASSERT_FALSE(rest.Note(true)) << "reading " << i << " after use";
    EXPECT_TRUE(rest.Note(true));
}

TEST(PadRestTest, AStickIsAtRestInsideItsDeadZone)
{
    struct TCase {
        int32_t X;
        int32_t Y;
        bool AtRest;
    };
    const TCase cases[] = {
        {0, 0, true},          {3000, -3000, true},   {7849, -7849, true},  {7850, 0, false},
        {0, -7850, false},     {-32768, 0, false},    {0, 32767, false},    {12288, 0, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TPadRest::StickAtRest(c.X, c.Y), c.AtRest) << c.X << ", " << c.Y;
}

}  // namespace
