#pragma once
#include "TBackend.h"
#include "TForm.h"
#include "TRect.h"
#include "TScreen.h"
#include "TShiftState.h"
#include "TWindowMode.h"
#include <memory>
#include <optional>

// Creates the main window and runs the event loop until it closes.
class TApplication {
public:
    // The form lays itself out on the logical screen: the primary screen
    // divided by a whole scale, where 0 asks for DefaultScale. A scale above 1
    // that leaves a logical screen smaller than MinimumScreen is refused with
    // the backend's ShowFailure: the game would not fit on it.
    //
    // With window, the game starts in an ordinary framed window instead,
    // whose inner size, in the screen's pixels, is laid out on as a screen of
    // that size would be. A window of no size holds 1024 x 768 logical pixels
    // at the scale asked for or else the primary screen's default one. The
    // size is cut to the primary screen and grown to MinimumScreen.
    bool Initialize(TBackend& backend, int32_t scale = 0, std::optional<TScreen> window = {});

    // The reference is set before the form's creation handler runs, so code
    // called from it can already reach the form.
    template <class T>
    void CreateForm(T*& ref)
    {
        auto form = std::make_unique<T>();
        ref = form.get();
        mainForm_ = std::move(form);
        mainForm_->DoCreate();
    }

    // Shows the main form and runs until it closes. False, after the
    // backend's ShowFailure, when the form could not be created, the window
    // could not be made, or the window system stopped delivering events.
    bool Run();

    // The backend calls this when the primary screen may have changed size:
    // a new mode, a monitor plugged in or out, a new primary, a browser's
    // viewport resized. The scale is chosen again by the rules of Initialize,
    // except that a scale asked for that no longer leaves the game room gives
    // way to the default one for as long as the screen is too small, with one
    // line on stderr; the main form then lays itself out again with its game
    // kept as it is, the window covers the new screen, and the whole picture
    // is repainted and presented. False, with nothing done, when the screen's
    // size did not change, when there is no screen at all for the moment, or
    // when there is no window yet.
    //
    // In a window, the window's inner size takes the screen's place: the
    // backend calls this when the player has resized it, and the form is laid
    // out on the new size by the same rules, the window left as it is.
    bool ScreenChanged();
    // F11 and Alt+Enter switch between full screen and a window, with the
    // game kept as it is; true when the key was one of them, which then must
    // not reach the form. A held key switches once.
    bool WindowKey(uint16_t key, TShiftState shift, bool repeat);
    void ToggleFullScreen();
    bool Windowed() const { return windowed_; }
    // How the game is played now, for the settings to keep: full screen or
    // in a window, and where the window is or was last. A game started with
    // such bounds in its form's WindowBounds, and a window of their size,
    // comes back there.
    TWindowMode WindowMode() const;
    // The window mode as the main window went, for keeping once the game ends.
    const TWindowMode& LeftMode() const { return leftMode_; }
    TForm* MainForm() const { return mainForm_.get(); }
    int32_t Scale() const { return scale_; }
    // The scale the player asked for, 0 for none; known to the backend from
    // the start of Initialize.
    int32_t AskedScale() const { return askedScale_; }

    // The least logical screen the main form can be laid out on, and where
    // the board in its frame and the title lie on it.
    TScreen MinimumScreen;
    TRect MinimumFrames;
    TRect MinimumTitle;

private:
    // Frees the window and the form while the window system is still up,
    // shows the line, and returns false. The line is a copy, as it may be
    // the form's own.
    bool Fail(std::string line);
    void Free();
    // Whether the logical screen at this scale leaves the game room, by the
    // rule Initialize applies.
    bool Fits(TScreen physical, int32_t scale) const;
    // What the form lays itself out on: the primary screen, or the window's
    // inner area.
    TScreen Area() const;
    // Where a window of this inner size goes on the primary screen, by the
    // rules Initialize gives.
    TRect WindowBounds(TBackend& backend, TScreen primary, int32_t scale, TScreen size) const;
    void LayOut(TScreen physical);

    TBackend* backend_ = nullptr;
    int32_t scale_ = 1;
    // The scale the player asked for, 0 for the default, and the primary
    // screen the form was last laid out for.
    int32_t askedScale_ = 0;
    TScreen physical_;
    bool windowed_ = false;
    // Where the window goes when the game starts in one.
    TRect startBounds_;
    TWindowMode leftMode_;
    // Set while the form is laid out, as the window system may report the
    // new size of the window from inside that.
    bool layingOut_ = false;
    std::unique_ptr<TForm> mainForm_;
    std::unique_ptr<TWindowHost> window_;
};

extern TApplication Application;
