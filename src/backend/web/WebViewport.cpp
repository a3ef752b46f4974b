#include "WebViewport.h"
#include <cmath>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

EM_JS(double, ViewportWidth, (), { return window.innerWidth; });
EM_JS(double, ViewportHeight, (), { return window.innerHeight; });

}  // namespace

TScreen CssViewport() { return {int32_t(std::lround(ViewportWidth())), int32_t(std::lround(ViewportHeight()))}; }

TScreen DeviceViewport()
{
    const double ratio = emscripten_get_device_pixel_ratio();
    return {int32_t(std::lround(ViewportWidth() * ratio)), int32_t(std::lround(ViewportHeight() * ratio))};
}
