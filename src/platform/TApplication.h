#pragma once
#include "TBackend.h"
#include "TForm.h"
#include <cstdint>
#include <memory>

// Creates the main window and runs the event loop until it closes.
class TApplication {
public:
    // Scale is the size of the block each logical pixel is shown as; 0 lets
    // the screen's size choose. False when the game cannot run at that scale.
    bool Initialize(TBackend& backend, int32_t scale);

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
    TForm* MainForm() const { return mainForm_.get(); }

private:
    // Writes the line, frees the form while the window system is still up,
    // and returns false.
    bool Fail(const std::string& line);

    TBackend* backend_ = nullptr;
    std::unique_ptr<TForm> mainForm_;
    std::unique_ptr<TWindowHost> window_;
};

extern TApplication Application;
