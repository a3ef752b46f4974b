#pragma once
#include "TForm.h"
#include "TWindowHost.h"
#include <vector>

// A window host without a window: it keeps the pixels and remembers what
// it was asked to show.
class FakeWindowHost : public TWindowHost {
public:
    FakeWindowHost(int32_t width, int32_t height) : bitmap_(width, height) {}

    TBitmap& Surface() override { return bitmap_; }
    void Present(const TRect& rect) override { Presented.push_back(rect); }
    void SetCursorVisible(bool visible) override { CursorVisible = visible; }
    void SetCaption(const std::string& caption) override { Caption = caption; }
    void SetIcon(const TBitmap&) override {}
    void Close() override { Closed = true; }
    // The logical screen is the full-screen form's size; new pixels, as a
    // window system's new surface would be.
    void Reshape(const TForm& form, int32_t scale) override
    {
        ++Reshapes;
        Scale = scale;
        bitmap_.SetSize(0, 0);
        bitmap_.SetSize(form.Width, form.Height);
    }

    std::vector<TRect> Presented;
    bool CursorVisible = true;
    std::string Caption;
    bool Closed = false;
    int Reshapes = 0;
    int32_t Scale = 0;

private:
    TBitmap bitmap_;
};
