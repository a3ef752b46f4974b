#pragma once
#include "TForm.h"
#include "TFrameShape.h"
#include "TImage.h"
#include "TRect.h"
#include "TScreen.h"
#include <cstdint>
#include <memory>

class TBoard;
class TKeeper;
class TScorePlate;

// The full-screen main window: the tiled wall, the two frames, the title and
// the board, laid out from the screen's size at creation and again whenever
// the screen changes size.
class TFormMain : public TForm {
public:
    TFormMain();
    ~TFormMain() override;

    // The window definition: created in this order, which is also the order
    // they are painted in, back to front. The board comes last, in FormCreate.
    std::unique_ptr<TImage> Image;  // the tile sheet, hidden
    std::unique_ptr<TImage> MainImage;
    std::unique_ptr<TFrameShape> ShapeFade;
    std::unique_ptr<TFrameShape> ShapeMain;
    std::unique_ptr<TImage> OptionsImage;  // the side-panel picture, hidden
    std::unique_ptr<TBoard> Board;
    // The best games, on the wall while there are any.
    std::unique_ptr<TScorePlate> ScorePlate;

    int32_t TileSet = 0;

    // The least screen on which the layout keeps both frames whole:
    // the board sits 31 pixels below the middle, its black frame 5 pixels
    // around it and the shadow frame 5 pixels further right and down.
    static constexpr TScreen MinimumScreen{427, 583};
    // Where the board in its black frame lies on that screen.
    static constexpr TRect MinimumFrames{5, 67, 422, 578};
    // Where the title lies on that screen: centred at the top, wider than
    // the screen.
    static constexpr TRect MinimumTitle{-37, 0, 463, 150};

    // Remembers the player's games and tile set through keeper, and takes
    // the tile set and the table it kept. Without one the game remembers
    // nothing.
    void UseKeeper(TKeeper* keeper);

    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormResize(TObject* sender);
    void FormKeyDown(TObject* sender, uint16_t& key, TShiftState shift);
    void FormDeactivate(TObject* sender);
    void FormPaint(TObject* sender);
    // The well, the plate while it shows, the well's cell, and the panel's
    // "Pause" and "Quit".
    TTouchLayout TouchLayout() const override;

private:
    // Keeps the game just ended and shows the table with it.
    void GameOver();
    // Paints the plate's place afresh, shown or not, and puts it on the
    // screen.
    void RefreshScorePlate();
    TKeeper* keeper_ = nullptr;
};

extern TFormMain* FormMain;
