#pragma once
#include "TScaledSurface.h"
#include "TScreen.h"
#include "TWindowHost.h"
#include <cstdint>
#include <memory>

// The page's canvas, one canvas pixel per device pixel, over the whole
// viewport. The form draws into the scaled surface, and Present copies the
// changed rectangle into the canvas.
class TWebWindowHost : public TWindowHost {
public:
    TWebWindowHost(TScreen physical, int32_t scale);

    TBitmap& Surface() override { return pixels_.Logical(); }
    void Present(const TRect& rect) override;
    void SetCursorVisible(bool visible) override;
    void SetCaption(const std::string& caption) override;
    // The page's icons are the site's own files.
    void SetIcon(const TBitmap&) override {}
    // Whatever the form's style, the canvas covers the viewport as it is now.
    void Reshape(const TForm& form, int32_t scale) override;

private:
    void Cover(TScreen physical);

    TScaledSurface pixels_;
    // The changed rectangle in the canvas's byte order, R G B A. Every pixel
    // is written before it is shown, so the buffer is never cleared: the
    // first frame fills the whole screen, and clearing it took as long.
    std::unique_ptr<uint32_t[]> rgba_;
    std::size_t rgbaSize_ = 0;
};
