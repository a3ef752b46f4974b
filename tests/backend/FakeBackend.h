#pragma once
#include "FakeWindowHost.h"
#include "TBackend.h"
#include <memory>
#include <string>

// A window system that is told how to fail: it makes a FakeWindowHost unless
// MakeWindow is false, and its loop ends at once with RunResult.
class FakeBackend : public TBackend {
public:
    TScreen PrimaryScreen() override { return {640, 480}; }

    std::unique_ptr<TWindowHost> CreateWindow(TForm&) override
    {
        ++WindowsAsked;
        if (!MakeWindow)
            return nullptr;
        return std::make_unique<FakeWindowHost>(640, 480);
    }

    bool Run(TForm&, TWindowHost&) override
    {
        ++Runs;
        return RunResult;
    }

    std::string LastError() const override { return Error; }

    bool MakeWindow = true;
    bool RunResult = true;
    std::string Error;
    int WindowsAsked = 0;
    int Runs = 0;
};
