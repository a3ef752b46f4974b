#pragma once
#include "TBackend.h"
#include "TTouchGestures.h"
#include "TWebPads.h"
#include <functional>
#include <memory>

class TWebWindowHost;
struct EmscriptenKeyboardEvent;
struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenUiEvent;
struct EmscriptenFocusEvent;
struct EmscriptenVisibilityChangeEvent;

// The browser as the window system. A page cannot block in an event loop,
// so Run hands control back to the browser and the game is driven by the
// browser's callbacks: keys, touches, one timeout for the next timer
// deadline, the viewport's size and the page's visibility. Nothing runs while
// nothing is due, so an idle page costs no CPU.
class TWebBackend : public TBackend {
public:
    TScreen PrimaryScreen() override;
    int32_t DefaultScale(TScreen physical, TScreen minimum) const override;
    std::unique_ptr<TWindowHost> CreateWindow(TForm& form, int32_t scale) override;
    // Never returns: the game goes on in the callbacks it sets up.
    bool Run(TForm& form, TWindowHost& window) override;

private:
    static int OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
    static int OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static int OnClick(int type, const EmscriptenMouseEvent* e, void* self);
    static int OnResize(int type, const EmscriptenUiEvent* e, void* self);
    static int OnBlur(int type, const EmscriptenFocusEvent* e, void* self);
    static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
    static void OnTimeout(void* self);
    // Each callback is one pass of the loop a desktop program runs: deliver
    // hands the form the event, the timers that are due fire, and one
    // timeout is armed for the next deadline; a closed game starts over.
    void Pass(const std::function<void()>& deliver);

    TForm* form_ = nullptr;
    // The window it made, which the application owns.
    TWebWindowHost* host_ = nullptr;
    long timeout_ = 0;
    TTouchGestures gestures_;
    std::unique_ptr<TWebPads> pads_;
};
