#include "FakeBackend.h"
#include "TApplication.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A form that knows when it has been freed, which must happen before the
// program's exit in every case, while the window system is still up.
class TProbeForm : public TForm {
public:
    TProbeForm() { ++Alive; }
    ~TProbeForm() override { --Alive; }
    static inline int Alive = 0;
};

TProbeForm* ProbeForm = nullptr;

struct TRunCase {
    const char* Name;
    std::string CreateError;
    bool MakeWindow;
    bool RunResult;
    std::string BackendError;
    bool Ok;
    int WindowsAsked;
    int Runs;
    std::string Stderr;
};

void PrintTo(const TRunCase& c, std::ostream* os) { *os << c.Name; }

class ApplicationRunTest : public testing::TestWithParam<TRunCase> {};

TEST_P(ApplicationRunTest, SaysWhatFailedAndEndsBadly)
{
    const TRunCase& c = GetParam();
    FakeBackend backend;
    backend.MakeWindow = c.MakeWindow;
    backend.RunResult = c.RunResult;
    backend.Error = c.BackendError;
    ASSERT_TRUE(Application.Initialize(backend, 0));
    Application.CreateForm(ProbeForm);
    ProbeForm->CreateError = c.CreateError;
    // A message box about the failure must not come up while the window is
    // still there: its own loop would deliver the window's messages to a
    // game that has stopped.
    int aliveAtFailure = -1;
    backend.OnFailure = [&] { aliveAtFailure = TProbeForm::Alive; };
    testing::internal::CaptureStderr();
    const bool ok = Application.Run();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.Stderr);
    const std::string prefix = "stakora: ";
    if (c.Stderr.empty()) {
        EXPECT_TRUE(backend.Failures.empty());
    } else {
        const std::string line = c.Stderr.substr(prefix.size(), c.Stderr.size() - prefix.size() - 1);
        EXPECT_EQ(backend.Failures, std::vector<std::string>{line});
        EXPECT_EQ(aliveAtFailure, 0);
    }
    EXPECT_EQ(ok, c.Ok);
    EXPECT_EQ(backend.WindowsAsked, c.WindowsAsked);
    EXPECT_EQ(backend.Runs, c.Runs);
    EXPECT_EQ(TProbeForm::Alive, 0);
    EXPECT_EQ(Application.MainForm(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Paths, ApplicationRunTest, testing::Values(
    TRunCase{"Closed", "", true, true, "", true, 1, 1, ""},
    TRunCase{"FormCannotWork", "a built-in picture is damaged: the title", true, true, "", false, 0, 0,
             "stakora: a built-in picture is damaged: the title\n"},
    TRunCase{"NoWindow", "", false, true, "out of memory", false, 1, 0,
             "stakora: cannot make the window: out of memory\n"},
    TRunCase{"NoWindowNoReason", "", false, true, "", false, 1, 0, "stakora: cannot make the window\n"},
    TRunCase{"EventsStopped", "", true, false, "the event system has been shut down", false, 1, 1,
             "stakora: the window system stopped delivering events: the event system has been shut down\n"}),
    [](const testing::TestParamInfo<TRunCase>& info) { return std::string(info.param.Name); });

// A window host may refer to its form, as the Windows one does for the
// messages it hands on, so the window goes first, however the program ends.
TEST(ApplicationTest, TheWindowGoesWhileTheFormIsStillThere)
{
    for (const bool runResult : {true, false}) {
        SCOPED_TRACE(runResult ? "closed" : "events stopped");
        FakeBackend backend;
        backend.RunResult = runResult;
        int formsWhenTheWindowWent = -1;
        backend.OnWindowFreed = [&] { formsWhenTheWindowWent = TProbeForm::Alive; };
        ASSERT_TRUE(Application.Initialize(backend, 0));
        Application.CreateForm(ProbeForm);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Application.Run(), runResult);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(formsWhenTheWindowWent, 1);
        EXPECT_EQ(TProbeForm::Alive, 0);
    }
}

}  // namespace
