#pragma once
#include "TPoint.h"
#include "TRect.h"
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// What the board has shown: the look of each cell of the well as last
// painted into its buffer, the preview and counters drawn on the panel, and
// what of the buffer the window holds. The board asks it what to draw again
// and what to copy, so that a move or a tick redraws and copies a few cells.
// It keeps values only: a brick it once showed may be gone by the next paint.
class TBoardShown {
public:
    static constexpr int32_t kCells = 200;

    // What a cell of the well shows: grey, a brick's tile of a kind, or a
    // shade of a grey.
    struct TCellLook {
        enum : uint8_t { Grey, Brick, Shade } What = Grey;
        int32_t Value = 0;
        friend bool operator==(const TCellLook&, const TCellLook&) = default;
    };

    // The board is width x height, its well the part left of wellRight.
    TBoardShown() = default;
    TBoardShown(int32_t width, int32_t height, int32_t wellRight);

    // Whether the well's cells are known as painted with this tile set; when
    // not, the board paints the well afresh and calls StartWell.
    bool WellKnown(int32_t tileSet) const { return well_ && tileSet_ == tileSet; }
    // The well was just filled grey with this tile set.
    void StartWell(int32_t tileSet);
    // Something other than the cells was drawn over the well.
    void ForgetWell() { well_.reset(); }
    const TCellLook& Cell(std::size_t i) const { return (*well_)[i]; }
    void SetCell(std::size_t i, TCellLook look) { (*well_)[i] = look; }
    // The plate over the well, and the caption it showed; its picture
    // changes only with the caption.
    bool PlateShown() const { return plate_.has_value(); }
    bool ShowsPlate(const std::string& caption) const { return plate_ == caption; }
    void ShowPlate(const std::string& caption) { plate_ = caption; }
    void HidePlate() { plate_.reset(); }

    // The panel was drawn afresh: no preview and no counter on it.
    void ForgetPanel();
    const TRect& Preview() const { return preview_; }
    void SetPreview(const TRect& rect) { preview_ = rect; }
    // Whether counter i shows value, and whether it shows any.
    bool Shows(std::size_t counter, int32_t value) const { return counters_[counter] == value; }
    bool ShowsCounter(std::size_t counter) const { return counters_[counter] != kNone; }
    void SetCounter(std::size_t counter, int32_t value) { counters_[counter] = value; }

    // A part of the buffer drawn since the last copy to the window.
    void Changed(const TRect& rect);
    // The window no longer shows what was copied there: its pixels were
    // replaced, or something else was drawn over the board's place.
    void ForgetWindow() { window_.reset(); }
    // The parts of the buffer to copy to a window where the board lies at
    // place: what changed since the last whole copy there, or all of it.
    std::array<TRect, 2> ToCopy(TPoint place) const;
    // The copy was made; whole says whether all of it reached the window,
    // as a clip may have cut it short.
    void Copied(TPoint place, bool whole);

private:
    static constexpr int64_t kNone = INT64_MIN;

    TRect board_;
    TRect wellArea_;
    TRect panelArea_;
    std::optional<std::array<TCellLook, kCells>> well_;
    int32_t tileSet_ = 0;
    std::optional<std::string> plate_;
    TRect preview_;
    std::array<int64_t, 3> counters_{kNone, kNone, kNone};
    // Where the board lay at the last whole copy, while the window still
    // shows it, and the parts of the buffer drawn since: in the well and in
    // the panel apart, as one rectangle round both would take in most of
    // the board.
    std::optional<TPoint> window_;
    std::array<TRect, 2> changed_;
};
