#pragma once
#include "TBackend.h"
#include "TForm.h"
#include <memory>

// Creates the main window and runs the event loop until it closes.
class TApplication {
public:
    void Initialize(TBackend& backend);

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

    void Run();
    TForm* MainForm() const { return mainForm_.get(); }

private:
    TBackend* backend_ = nullptr;
    std::unique_ptr<TForm> mainForm_;
    std::unique_ptr<TWindowHost> window_;
};

extern TApplication Application;
