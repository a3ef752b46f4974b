#pragma once
#include "TBackend.h"

// The window system on Linux desktops (X11, Wayland) and elsewhere SDL runs.
class TSdlBackend : public TBackend {
public:
    TSdlBackend();
    ~TSdlBackend() override;
    bool Ok() const { return ok_; }

    TScreen PrimaryScreen() override;
    std::unique_ptr<TWindowHost> CreateWindow(TForm& form) override;
    void Run(TForm& form, TWindowHost& window) override;

private:
    bool ok_ = false;
};
