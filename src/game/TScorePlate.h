#pragma once
#include "TBitmap.h"
#include "TControl.h"
#include "TScoreTable.h"
#include "TScreen.h"
#include <memory>
#include <optional>

// The table of best games on the wall, on a plate like the message plate.
// It shows only while the table holds a game, and marks the row of a game
// just ended until the next one starts.
class TScorePlate : public TGraphicControl {
public:
    static constexpr int32_t kWidth = 270;
    static constexpr int32_t kHeight = 238;
    // The least wall kept free between the plate and what it stands beside.
    static constexpr int32_t kGap = 10;

    explicit TScorePlate(TObject* owner);

    // Draws the table afresh, marking the game at marked, if any; the plate
    // shows while there is a game to show and a place for it.
    void Show(const TScoreTable& table, std::optional<size_t> marked);
    std::optional<size_t> Marked() const { return marked_; }
    void Paint() override;

    // Where the plate goes on the wall: beside the board where the screen is
    // wide, below it where it is tall, and nowhere where it would touch the
    // title, the frames or the screen's edge. title and frames are the
    // rectangles they cover.
    static std::optional<TRect> Place(TScreen screen, const TRect& title, const TRect& frames);

    std::unique_ptr<TBitmap> Bitmap;
    // Whether the layout found room for the plate.
    bool Placed = false;

private:
    void Render(const TScoreTable& table);
    bool hasGames_ = false;
    std::optional<size_t> marked_;
};
