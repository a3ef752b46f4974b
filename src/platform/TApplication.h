#pragma once
#include "TBackend.h"
#include "TForm.h"
#include "TRect.h"
#include "TScreen.h"
#include <memory>

// Creates the main window and runs the event loop until it closes.
class TApplication {
public:
    // The form lays itself out on the logical screen: the primary screen
    // divided by a whole scale, where 0 asks for DefaultScale. A scale above 1
    // that leaves a logical screen smaller than MinimumScreen is refused with
    // the backend's ShowFailure: the game would not fit on it.
    bool Initialize(TBackend& backend, int32_t scale = 0);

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
    bool ScreenChanged();
    TForm* MainForm() const { return mainForm_.get(); }
    int32_t Scale() const { return scale_; }
    // The scale the player asked for, 0 for none; known to the backend from
    // the start of Initialize.
    int32_t AskedScale() const { return askedScale_; }

    // The least logical screen the main form can be laid out on, and where
    // the board in its frame lies on it.
    TScreen MinimumScreen;
    TRect MinimumFrames;

private:
    // Frees the window and the form while the window system is still up,
    // shows the line, and returns false. The line is a copy, as it may be
    // the form's own.
    bool Fail(std::string line);
    void Free();
    // Whether the logical screen at this scale leaves the game room, by the
    // rule Initialize applies.
    bool Fits(TScreen physical, int32_t scale) const;

    TBackend* backend_ = nullptr;
    int32_t scale_ = 1;
    // The scale the player asked for, 0 for the default, and the primary
    // screen the form was last laid out for.
    int32_t askedScale_ = 0;
    TScreen physical_;
    std::unique_ptr<TForm> mainForm_;
    std::unique_ptr<TWindowHost> window_;
};

extern TApplication Application;
