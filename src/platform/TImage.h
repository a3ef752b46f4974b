#pragma once
#include "TBitmap.h"
#include "TControl.h"

// A picture control. The picture is held decoded, as a bitmap, whatever it
// was stored as.
class TImage : public TControl {
public:
    explicit TImage(TObject* owner);

    TBitmap& Picture() { return picture_; }
    const TBitmap& Picture() const { return picture_; }
    // Takes the picture's size when AutoSize is on.
    void PictureChanged();

    bool AutoSize = false;
    // Leaves out the colour of the picture's bottom-left pixel.
    bool Transparent = false;

    void Paint() override;

private:
    TBitmap picture_;
};
