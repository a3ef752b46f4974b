#include "FakeBackend.h"
#include "TApplication.h"
#include "TFormMain.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// STAKORA_DAMAGED_PICTURE names the picture this program carries cut short,
// or is empty when every picture is whole.
const std::string kDamaged = STAKORA_DAMAGED_PICTURE;

TEST(PictureFailureTest, ADamagedPictureIsNamedAndNoWindowOpens)
{
    FakeBackend backend;
    ASSERT_TRUE(Application.Initialize(backend, 0));
    Application.CreateForm(FormMain);
    const std::string expected = kDamaged.empty() ? "" : "a built-in picture is damaged: " + kDamaged;
    EXPECT_EQ(FormMain->CreateError, expected);
    testing::internal::CaptureStderr();
    const bool ok = Application.Run();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected.empty() ? "" : "stakora: " + expected + "\n");
    EXPECT_EQ(ok, kDamaged.empty());
    EXPECT_EQ(backend.WindowsAsked, kDamaged.empty() ? 1 : 0);
    EXPECT_EQ(FormMain, nullptr);
}

}  // namespace
