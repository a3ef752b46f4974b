#pragma once
#include "TForm.h"
#include "TWindowHost.h"
#include <algorithm>
#include <functional>
#include <vector>

// A window host without a window: it keeps the pixels and remembers what
// it was asked to show.
class FakeWindowHost : public TWindowHost {
public:
    FakeWindowHost(int32_t width, int32_t height) { Resize(width, height); }
    ~FakeWindowHost() override
    {
        if (OnDestroy)
            OnDestroy();
    }

    TBitmap& Surface() override { return bitmap_; }
    void Present(const TRect& rect) override { Presented.push_back(rect); }
    void SetCursorVisible(bool visible) override { CursorVisible = visible; }
    void SetCaption(const std::string& caption) override { Caption = caption; }
    void SetIcon(const TBitmap&) override {}
    // The logical screen is the full-screen form's size; new pixels, as a
    // window system's new surface would be.
    // A framed form's window goes where the form asks, as a window system
    // that honours the request would put it.
    void Reshape(const TForm& form, int32_t scale) override
    {
        ++Reshapes;
        Scale = scale;
        FullScreen = form.BorderStyle == bsNone && form.WindowState == wsMaximized;
        if (!FullScreen && !form.WindowBounds.IsEmpty())
            Client = form.WindowBounds;
        Resize(form.Width, form.Height);
    }
    void Rescale(const TForm& form, int32_t scale) override
    {
        ++Rescales;
        Scale = scale;
        Resize(form.Width, form.Height);
    }
    TRect ClientBounds() const override { return Client; }

    // Gives the window new, black pixels and frees the old ones, as a window
    // system does when the window's size changes. The new pixels are taken
    // before the old go, so they never lie where the old ones lay.
    void Resize(int32_t width, int32_t height)
    {
        std::vector<TPixel> next(std::size_t(width) * std::size_t(height), 0);
        pixels_.swap(next);
        bitmap_.Wrap(pixels_.data(), width, height, width);
        SurfaceReplaced();
    }
    // Gives the window new, black pixels where the old ones lay, as a window
    // system may hand back the same memory for a window of the same size.
    void Blank()
    {
        std::fill(pixels_.begin(), pixels_.end(), 0);
        SurfaceReplaced();
    }

    std::function<void()> OnDestroy;
    std::vector<TRect> Presented;
    bool CursorVisible = true;
    std::string Caption;
    int Reshapes = 0;
    int Rescales = 0;
    bool FullScreen = true;
    // The window's inner area; the player resizes the window by setting it.
    TRect Client;
    int32_t Scale = 0;

private:
    std::vector<TPixel> pixels_;
    TBitmap bitmap_;
};
