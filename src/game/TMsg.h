#pragma once
#include "TBitmap.h"
#include "TObject.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

// The message plate shown over the well: a caption and "Press Enter".
class TMsg : public TObject {
public:
    TMsg();

    TCanvas& Canvas() { return Bitmap->Canvas(); }
    int32_t Width() const { return Bitmap->Width(); }
    int32_t Height() const { return Bitmap->Height(); }
    void Render();
    void SetText(const std::string& s);

    std::unique_ptr<TBitmap> Bitmap;
    std::string Text;

private:
    // The caption the bitmap shows, if any, and the plates drawn before for
    // other captions, kept to be shown again.
    std::optional<std::string> shown_;
    std::map<std::string, std::unique_ptr<TBitmap>> drawn_;
};
