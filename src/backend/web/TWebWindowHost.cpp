#include "TWebWindowHost.h"
#include "WebViewport.h"
#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

// The canvas and its 2D context are looked up once; the context is opaque,
// so the page below never shows through and pixels keep their exact values.
EM_JS(void, PutCanvasPixels, (const void* rgba, int x, int y, int w, int h), {
    const page = Module.stakoraPage || (Module.stakoraPage = {});
    if (!page.context)
        page.context = document.getElementById("screen").getContext("2d", {alpha: false});
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4);
    page.context.putImageData(new ImageData(bytes, w, h), x, y);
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

TWebWindowHost::TWebWindowHost(TScreen physical, int32_t scale) : pixels_(scale) { Cover(physical); }

void TWebWindowHost::Cover(TScreen physical)
{
    pixels_.SetSize(physical.Width, physical.Height);
    SurfaceReplaced();
    emscripten_set_canvas_element_size("#screen", physical.Width, physical.Height);
}

void TWebWindowHost::Reshape(const TForm&, int32_t scale)
{
    pixels_.SetScale(scale);
    Cover(DeviceViewport());
}

void TWebWindowHost::Present(const TRect& rect)
{
    const TRect r = pixels_.Show(rect);
    if (r.IsEmpty())
        return;
    const TBitmap& physical = pixels_.Physical();
    const int32_t w = r.Width();
    const std::size_t size = std::size_t(w) * std::size_t(r.Height());
    if (size > rgbaSize_) {
        rgba_.reset(new uint32_t[size]);
        rgbaSize_ = size;
    }
    uint32_t* out = rgba_.get();
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
        const TPixel* row = physical.ScanLine(y) + r.Left;
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            *out++ = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
        }
    }
    PutCanvasPixels(rgba_.get(), r.Left, r.Top, w, r.Height());
}

void TWebWindowHost::SetCursorVisible(bool visible) { SetCanvasCursor(visible); }

void TWebWindowHost::SetCaption(const std::string& caption) { SetPageTitle(caption.c_str()); }
