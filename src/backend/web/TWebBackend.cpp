#include "TWebBackend.h"
#include "EventLoopPass.h"
#include "TApplication.h"
#include "TForm.h"
#include "TWebWindowHost.h"
#include "WakeLock.h"
#include "WebKeyMap.h"
#include "WebViewport.h"
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <vector>

namespace {

// A page cannot close its tab; it starts over as a fresh load would.
EM_JS(void, StartOver, (), { location.reload(); });

constexpr TScreen kDesktop{1024, 768};

}  // namespace

TScreen TWebBackend::PrimaryScreen()
{
    // Where the page shows the game at a ratio of its own, the form lays
    // itself out on the logical screen as on a screen of that size.
    const TWebViewport viewport = MeasureViewport();
    if (const auto fit = PhoneFit(viewport))
        return fit->Logical;
    return {viewport.Device.Width(), viewport.Device.Height()};
}

int32_t TWebBackend::DefaultScale(TScreen physical, TScreen minimum) const
{
    // On a phone or a small tablet the desktop rule would leave the well a
    // speck; there the game is as large as its frames allow.
    const TScreen css = MeasureViewport().Css;
    if (css.Width >= kDesktop.Width && css.Height >= kDesktop.Height)
        return TBackend::DefaultScale(physical, minimum);
    int32_t s = 1;
    while (physical.Width / (s + 1) >= minimum.Width && physical.Height / (s + 1) >= minimum.Height)
        ++s;
    return s;
}

std::unique_ptr<TWindowHost> TWebBackend::CreateWindow(TForm&, int32_t scale)
{
    // Whatever the form's style, the page shows the whole viewport.
    auto host = std::make_unique<TWebWindowHost>(scale);
    host_ = host.get();
    return host;
}

bool TWebBackend::Run(TForm& form, TWindowHost&)
{
    form_ = &form;
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, OnKey);
    // On the canvas rather than the window, where the browser would make the
    // listeners passive and the page would scroll and zoom under the game.
    emscripten_set_touchstart_callback("#screen", this, false, OnTouch);
    emscripten_set_touchmove_callback("#screen", this, false, OnTouch);
    emscripten_set_touchend_callback("#screen", this, false, OnTouch);
    emscripten_set_touchcancel_callback("#screen", this, false, OnTouch);
    emscripten_set_click_callback("#screen", this, false, OnClick);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, OnResize);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, OnBlur);
    emscripten_set_visibilitychange_callback(this, false, OnVisibility);
    pads_ = std::make_unique<TWebPads>(form, [this](const std::function<void()>& deliver) { Pass(deliver); });
    Pass([] {});
    // Unwinds main without returning, so the application keeps its form and
    // window while the browser delivers the events.
    emscripten_exit_with_live_runtime();
    return true;
}

int TWebBackend::OnKey(int, const EmscriptenKeyboardEvent* e, void* self)
{
    auto& b = *static_cast<TWebBackend*>(self);
    // Shortcuts with Ctrl, Alt or the system key belong to the browser.
    if (e->ctrlKey || e->altKey || e->metaKey)
        return false;
    const uint16_t key = VirtualKeyFromBrowser(uint32_t(e->keyCode), e->code);
    if (!IsGameKey(key))
        return false;
    b.Pass([&] { b.form_->KeyDown(key, e->shiftKey ? ssShift : 0, e->repeat); });
    return true;
}

int TWebBackend::OnTouch(int type, const EmscriptenTouchEvent* e, void* self)
{
    auto& b = *static_cast<TWebBackend*>(self);
    if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
        b.gestures_.Cancel();
        return true;
    }
    std::vector<uint16_t> keys;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged)
            continue;
        const TPoint at = b.host_->ToLogical(t.targetX, t.targetY);
        std::vector<uint16_t> sent;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
            sent = b.gestures_.Down(t.identifier, at, b.form_->TouchLayout());
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
            sent = b.gestures_.Move(t.identifier, at);
        else
            sent = b.gestures_.Up(t.identifier, at);
        keys.insert(keys.end(), sent.begin(), sent.end());
    }
    b.Pass([&] {
        for (const uint16_t key : keys)
            b.form_->KeyDown(key, 0);
    });
    // Kept from the browser, which would otherwise scroll, zoom or click.
    return true;
}

int TWebBackend::OnClick(int, const EmscriptenMouseEvent* e, void* self)
{
    auto& b = *static_cast<TWebBackend*>(self);
    const uint16_t key = TTouchGestures::Click(b.form_->TouchLayout(), b.host_->ToLogical(e->targetX, e->targetY));
    if (!key)
        return false;
    b.Pass([&] { b.form_->KeyDown(key, 0); });
    return true;
}

int TWebBackend::OnResize(int, const EmscriptenUiEvent*, void* self)
{
    auto& b = *static_cast<TWebBackend*>(self);
    b.Pass([&] {
        // The logical screen may stay as it was while the canvas must follow
        // the viewport, as when only the ratio or the safe area changed.
        if (!Application.ScreenChanged() && b.host_ && b.host_->Follow()) {
            b.form_->PaintAll();
            b.form_->Present({0, 0, b.form_->Width, b.form_->Height});
        }
    });
    return false;
}

int TWebBackend::OnBlur(int, const EmscriptenFocusEvent*, void* self)
{
    auto& b = *static_cast<TWebBackend*>(self);
    b.Pass([&] { b.form_->Deactivate(); });
    return false;
}

int TWebBackend::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self)
{
    auto& b = *static_cast<TWebBackend*>(self);
    b.pads_->SetVisible(!e->hidden);
    if (e->hidden)
        b.Pass([&] { b.form_->Deactivate(); });
    return false;
}

void TWebBackend::OnTimeout(void* self)
{
    auto& b = *static_cast<TWebBackend*>(self);
    b.timeout_ = 0;
    b.Pass([] {});
}

void TWebBackend::Pass(const std::function<void()>& deliver)
{
    const int32_t sleep = EventLoopPass(*form_, deliver);
    if (form_->Closed()) {
        StartOver();
        return;
    }
    if (timeout_)
        emscripten_clear_timeout(timeout_);
    timeout_ = sleep == kSleepUntilEvent ? 0 : emscripten_set_timeout(OnTimeout, sleep, this);
    // The fall timer is armed exactly while a game runs: paused, ended or
    // behind another tab, the game is stopped and the screen may dim.
    KeepScreenOn(sleep != kSleepUntilEvent);
}
