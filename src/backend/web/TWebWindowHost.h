#pragma once
#include "TBitmap.h"
#include "TPoint.h"
#include "TScaleView.h"
#include "TScaledSurface.h"
#include "TWindowHost.h"
#include "WebViewport.h"
#include <cstdint>
#include <memory>

// The page's canvas, one canvas pixel per device pixel, over the viewport's
// safe area. The form draws into a logical picture, shown at a whole scale
// or, on a phone, through a view at a ratio of its own, and Present copies
// the changed rectangle into the canvas.
class TWebWindowHost : public TWindowHost {
public:
    explicit TWebWindowHost(int32_t scale);

    TBitmap& Surface() override { return fractional_ ? logical_ : pixels_.Logical(); }
    void Present(const TRect& rect) override;
    void SetCursorVisible(bool visible) override;
    void SetCaption(const std::string& caption) override;
    // The page's icons are the site's own files.
    void SetIcon(const TBitmap&) override {}
    // Whatever the form's style, the canvas covers the viewport as it is now.
    void Reshape(const TForm& form, int32_t scale) override;
    // Covers the viewport again at the same scale where it changed in a way
    // the logical screen does not show; true when the form must be redrawn.
    bool Follow();
    // The form's pixel under a point given in CSS pixels on the canvas.
    TPoint ToLogical(double x, double y) const;

private:
    void Cover(const TWebViewport& viewport);

    int32_t scale_;
    TWebViewport viewport_;
    TScaledSurface pixels_;
    // On a phone: the form's picture, and the view of it the canvas shows.
    bool fractional_ = false;
    TBitmap logical_;
    TBitmap physical_;
    TScaleView view_;
    // A band of the changed rectangle in the canvas's byte order, R G B A.
    // Every pixel is written before it is shown, so the buffer is never
    // cleared. A band is 256 KB.
    static constexpr std::size_t kBandPixels = 64 * 1024;
    std::unique_ptr<uint32_t[]> rgba_;
    std::size_t rgbaSize_ = 0;
};
