#pragma once
#include "TBackend.h"
#include "TForm.h"
#include "TScreen.h"
#include <memory>

// Creates the main window and runs the event loop until it closes.
class TApplication {
public:
    // The form lays itself out on the logical screen: the primary screen
    // divided by a whole scale, where 0 asks for DefaultScale. A scale above 1
    // that leaves a logical screen smaller than MinimumScreen is refused with
    // one line on stderr: the game would not fit on it.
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

    // Shows the main form and runs until it closes. False, after one line
    // on stderr, when the form could not be created, the window could not
    // be made, or the window system stopped delivering events.
    bool Run();
    // The primary screen may have changed size; true when the main form was
    // laid out again on it.
    bool ScreenChanged() { return false; }
    TForm* MainForm() const { return mainForm_.get(); }
    int32_t Scale() const { return scale_; }

    // The least logical screen the main form can be laid out on.
    TScreen MinimumScreen;

private:
    // Writes the line, frees the form while the window system is still up,
    // and returns false.
    bool Fail(const std::string& line);

    TBackend* backend_ = nullptr;
    int32_t scale_ = 1;
    std::unique_ptr<TForm> mainForm_;
    std::unique_ptr<TWindowHost> window_;
};

extern TApplication Application;
