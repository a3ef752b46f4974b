#include "WebViewport.h"
#include "TApplication.h"
#include <emscripten.h>

namespace {

// The safe area's insets come from a hidden element the page pads with
// env(safe-area-inset-*). Its edges are taken inwards to whole device
// pixels; the tiny allowance keeps a product such as 1024 x 2 that the
// floating point lands a hair below a whole number from losing a pixel.
EM_JS(void, MeasurePage, (int32_t* out, double* ratio), {
    const r = window.devicePixelRatio || 1;
    const safe = document.getElementById("safe");
    const style = safe ? getComputedStyle(safe) : null;
    const inset = (side) => style ? (parseFloat(style["padding" + side]) || 0) : 0;
    const w = window.innerWidth, h = window.innerHeight;
    // The browser keeps a CSS length in 64ths of a pixel, so at a ratio such
    // as 2.625 most edges in device pixels fall between two it can hold, and
    // it then drops or doubles a row. Each edge moves inwards to the nearest
    // one it holds exactly, a few pixels at most.
    const held = (d) => Math.abs(d * 64 / r - Math.round(d * 64 / r)) < 1e-3;
    const inwards = (d, step) => {
        for (let k = d, n = 0; n < 64; k += step, n++)
            if (held(k))
                return k;
        return d;
    };
    const left = inwards(Math.ceil(inset("Left") * r - 1e-4), 1), top = inwards(Math.ceil(inset("Top") * r - 1e-4), 1);
    const right = inwards(Math.floor((w - inset("Right")) * r + 1e-4), -1);
    const bottom = inwards(Math.floor((h - inset("Bottom")) * r + 1e-4), -1);
    HEAP32[out >> 2] = w;
    HEAP32[(out >> 2) + 1] = h;
    HEAP32[(out >> 2) + 2] = left;
    HEAP32[(out >> 2) + 3] = top;
    HEAP32[(out >> 2) + 4] = Math.max(left, right);
    HEAP32[(out >> 2) + 5] = Math.max(top, bottom);
    HEAPF64[ratio >> 3] = r;
});

EM_JS(void, SetCanvasBox, (int left, int top, int width, int height, double ratio), {
    const canvas = document.getElementById("screen");
    if (canvas.width !== width)
        canvas.width = width;
    if (canvas.height !== height)
        canvas.height = height;
    const s = canvas.style;
    s.left = (left / ratio) + "px";
    s.top = (top / ratio) + "px";
    s.width = (width / ratio) + "px";
    s.height = (height / ratio) + "px";
});

constexpr TScreen kDesktop{1024, 768};

}  // namespace

TWebViewport MeasureViewport()
{
    int32_t v[6] = {};
    double ratio = 1;
    MeasurePage(v, &ratio);
    return {{v[0], v[1]}, {v[2], v[3], v[4], v[5]}, ratio};
}

std::optional<TSmallScreenFit> PhoneFit(const TWebViewport& viewport)
{
    if (Application.AskedScale() != 0 || (viewport.Css.Width >= kDesktop.Width && viewport.Css.Height >= kDesktop.Height))
        return std::nullopt;
    const TSmallScreenFit fit = TSmallScreenFit::For({viewport.Device.Width(), viewport.Device.Height()},
                                                     Application.MinimumScreen, Application.MinimumFrames,
                                                     Application.MinimumTitle);
    if (fit.View.Den == 1)
        return std::nullopt;
    return fit;
}

void PlaceCanvas(const TRect& device, double ratio)
{
    SetCanvasBox(device.Left, device.Top, device.Width(), device.Height(), ratio);
}
