#pragma once
#include "FakeWindowHost.h"
#include "TBackend.h"
#include "TForm.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A window system of a given screen that is told how to fail: it makes a
// FakeWindowHost of the logical screen unless MakeWindow is false, remembers
// the scale it was asked for, and its loop runs During and then ends with
// RunResult.
class FakeBackend : public TBackend {
public:
    explicit FakeBackend(TScreen screen = {640, 480}) : screen_(screen) {}

    TScreen PrimaryScreen() override { return screen_; }
    // The primary screen changes, as after a new mode or monitor.
    void SetScreen(TScreen screen) { screen_ = screen; }

    std::unique_ptr<TWindowHost> CreateWindow(TForm& form, int32_t scale) override
    {
        ++WindowsAsked;
        Scale = scale;
        if (!MakeWindow)
            return nullptr;
        const int32_t s = scale > 1 ? scale : 1;
        const bool framed = form.BorderStyle != bsNone && !form.WindowBounds.IsEmpty();
        const TRect client = framed ? form.WindowBounds : TRect{0, 0, screen_.Width, screen_.Height};
        auto host = std::make_unique<FakeWindowHost>(client.Width() / s, client.Height() / s);
        host->FullScreen = !framed;
        host->Client = client;
        host->OnDestroy = OnWindowFreed;
        return host;
    }

    bool Run(TForm& form, TWindowHost& window) override
    {
        ++Runs;
        if (During)
            During(form, window);
        if (RunResult)
            form.Close();
        return RunResult;
    }

    std::string LastError() const override { return Error; }

    // Keeps each line the player is told, and writes it as every backend
    // does; OnFailure runs as it is told.
    void ShowFailure(const std::string& line) override
    {
        Failures.push_back(line);
        if (OnFailure)
            OnFailure();
        TBackend::ShowFailure(line);
    }

    // What happens in the loop, with the window shown, before it ends.
    std::function<void(TForm&, TWindowHost&)> During;
    bool MakeWindow = true;
    bool RunResult = true;
    std::string Error;
    std::function<void()> OnWindowFreed;
    int WindowsAsked = 0;
    int Runs = 0;
    int32_t Scale = -1;
    std::vector<std::string> Failures;
    std::function<void()> OnFailure;

private:
    TScreen screen_;
};
