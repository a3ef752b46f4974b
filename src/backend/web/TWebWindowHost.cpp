#include "TWebWindowHost.h"
#include "WebViewport.h"
#include <algorithm>
#include <cmath>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

// The canvas and its 2D context are looked up once; the context is opaque,
// so the page below never shows through and pixels keep their exact values.
// A rectangle comes in bands, and only its last counts as shown.
EM_JS(void, PutCanvasPixels, (const void* rgba, int x, int y, int w, int h, int last), {
    const page = Module.stakoraPage || (Module.stakoraPage = {});
    if (!page.context)
        page.context = document.getElementById("screen").getContext("2d", {alpha: false});
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4);
    page.context.putImageData(new ImageData(bytes, w, h), x, y);
    if (!last)
        return;
    // For the tests and the figures: how often, and when first, it showed.
    page.presents = (page.presents || 0) + 1;
    if (!page.firstFrame) {
        page.firstFrame = performance.now();
        if (page.shown)
            setTimeout(page.shown);
    }
});

EM_JS(void, SetCanvasCursor, (int visible), { document.getElementById("screen").style.cursor = visible ? "auto" : "none"; });

EM_JS(void, SetPageTitle, (const char* title), { document.title = UTF8ToString(title); });

}  // namespace

TWebWindowHost::TWebWindowHost(int32_t scale) : scale_(scale), pixels_(scale) { Cover(MeasureViewport()); }

void TWebWindowHost::Cover(const TWebViewport& viewport)
{
    viewport_ = viewport;
    const std::optional<TSmallScreenFit> fit = scale_ == 1 ? PhoneFit(viewport) : std::nullopt;
    const TRect& device = viewport.Device;
    fractional_ = fit.has_value();
    if (fractional_) {
        pixels_.SetSize(0, 0);
        logical_.SetSize(fit->Logical.Width, fit->Logical.Height);
        physical_.SetSize(device.Width(), device.Height());
        view_ = fit->View;
    } else {
        logical_.SetSize(0, 0);
        physical_.SetSize(0, 0);
        pixels_.SetScale(scale_);
        pixels_.SetSize(device.Width(), device.Height());
    }
    SurfaceReplaced();
    PlaceCanvas(device, viewport.Ratio);
}

void TWebWindowHost::Reshape(const TForm&, int32_t scale)
{
    scale_ = scale;
    Cover(MeasureViewport());
}

bool TWebWindowHost::Follow()
{
    const TWebViewport now = MeasureViewport();
    if (now.Device == viewport_.Device && now.Ratio == viewport_.Ratio)
        return false;
    Cover(now);
    return true;
}

TPoint TWebWindowHost::ToLogical(double x, double y) const
{
    // From CSS pixels on the canvas to device pixels, then to the form's.
    const double dx = x * viewport_.Ratio, dy = y * viewport_.Ratio;
    if (fractional_)
        return view_.ToLogical(dx, dy);
    return {int32_t(std::floor(dx / scale_)), int32_t(std::floor(dy / scale_))};
}

void TWebWindowHost::Present(const TRect& rect)
{
    const TRect r = fractional_ ? view_.Show(logical_, rect, physical_) : pixels_.Show(rect);
    if (r.IsEmpty())
        return;
    const TBitmap& physical = fractional_ ? physical_ : pixels_.Physical();
    const int32_t w = r.Width();
    // The colours are put in the canvas's order a band of rows at a time,
    // through one small buffer: a buffer the size of the screen was memory
    // touched for the first time at the first frame, and the page faults of
    // its three megabytes were a good part of the time to that frame.
    const int32_t band = std::max(1, int32_t(kBandPixels / std::size_t(w)));
    const std::size_t size = std::size_t(w) * std::size_t(std::min(band, r.Height()));
    if (size > rgbaSize_) {
        rgba_.reset(new uint32_t[size]);
        rgbaSize_ = size;
    }
    for (int32_t top = r.Top; top < r.Bottom; top += band) {
        const int32_t bottom = std::min(r.Bottom, top + band);
        uint32_t* out = rgba_.get();
        for (int32_t y = top; y < bottom; ++y) {
            const TPixel* row = physical.ScanLine(y) + r.Left;
            for (int32_t x = 0; x < w; ++x) {
                const uint32_t p = row[x];
                *out++ = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
            }
        }
        PutCanvasPixels(rgba_.get(), r.Left, top, w, bottom - top, bottom == r.Bottom);
    }
}

void TWebWindowHost::SetCursorVisible(bool visible) { SetCanvasCursor(visible); }

void TWebWindowHost::SetCaption(const std::string& caption) { SetPageTitle(caption.c_str()); }
