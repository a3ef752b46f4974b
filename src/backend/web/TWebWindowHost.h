#pragma once
#include "TScreen.h"
#include "TWindowHost.h"
#include <cstdint>
#include <vector>

// The page's canvas, one canvas pixel per device pixel. The form draws into
// the canvas-sized bitmap, or into a logical one that Present enlarges into
// it; Present then copies the changed rectangle into the canvas.
class TWebWindowHost : public TWindowHost {
public:
    TWebWindowHost(TScreen physical, int32_t scale);

    TBitmap& Surface() override;
    void Present(const TRect& rect) override;
    void SetCursorVisible(bool visible) override;
    void SetCaption(const std::string& caption) override;
    // The page's icons are the site's own files.
    void SetIcon(const TBitmap&) override {}
    void Close() override { closed_ = true; }

    bool Closed() const { return closed_; }

private:
    TBitmap physical_;
    TBitmap logical_;
    // The changed rectangle in the canvas's byte order, R G B A.
    std::vector<uint32_t> rgba_;
    int32_t scale_;
    bool closed_ = false;
};
