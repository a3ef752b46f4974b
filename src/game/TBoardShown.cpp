/*
 * Changed gathers what was drawn, ToCopy tells what the window needs, and Copied starts the
 * gathering anew.
 */
#include "TBoardShown.h"

TBoardShown::TBoardShown(int32_t width, int32_t height, int32_t wellRight)
    : board_{0, 0, width, height}, wellArea_{0, 0, wellRight, height}, panelArea_{wellRight, 0, width, height}
{
}

void TBoardShown::StartWell(int32_t tileSet)
{
    well_ = std::array<TCellLook, kCells>{};
    tileSet_ = tileSet;
}

void TBoardShown::ForgetPanel()
{
    preview_ = {};
    counters_.fill(kNone);
}

void TBoardShown::Changed(const TRect& rect)
{
    changed_[0] = changed_[0].Union(rect.Intersect(wellArea_));
    changed_[1] = changed_[1].Union(rect.Intersect(panelArea_));
}

std::array<TRect, 2> TBoardShown::ToCopy(TPoint place) const
{
    if (window_ != place)
        return {board_, TRect{}};
    return changed_;
}

void TBoardShown::Copied(TPoint place, bool whole)
{
    // After a cut-short copy the place is forgotten, so the next ToCopy returns the whole board
    // and clearing changed_ loses nothing.
    if (whole)
        window_ = place;
    else
        window_.reset();
    changed_ = {};
}
