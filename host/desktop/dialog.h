#pragma once

#include "engine/assets.h"
#include "host/sdl_renderer.h"

#include <functional>
#include <string>

namespace ombrevale {

/// What a dialog says and does. Every button closes it, and so does the back key.
struct DialogContent {
    struct Button {
        std::string_view picture;
        std::function<void()> onPress;
    };

    std::string title;
    std::string_view illustration;
    std::string text;
    std::vector<Button> buttons;

    /// If not 0, a bar fills in this time; then the dialog calls `onTimeUp` and closes.
    float seconds = 0;
    std::function<void()> onTimeUp;
};

/// One of the host's own dialogs: a board in the game's style, over the dimmed scene. It is laid out in true
/// proportions whatever the screen's shape; touches are given as fractions of the view.
class Dialog {
public:
    Dialog(DialogContent content, Size surface, Assets& assets, SdlRenderer& renderer);

    void touchDown(Vec2 point);
    void touchUp(Vec2 point);
    void touchCancel() { pressed_ = nullptr; }
    void backKey() { closed_ = true; }
    void step();

    [[nodiscard]] bool closed() const { return closed_; }
    [[nodiscard]] const DrawList& drawList();

private:
    /// A picture on the board, whose space has its origin at the middle of the board's top edge.
    struct Piece {
        PicturePtr picture;
        Rect box;
        Color color;
        Quad::Crop crop;
    };

    struct Button {
        Piece piece;
        std::function<void()> onPress;
    };

    /// Centres a box of that size below what is there, and makes the board as much higher.
    Rect addRow(Size size);
    void addTitle(const PicturePtr& line);
    void addButtons(std::vector<DialogContent::Button> buttons);
    void addBoard();

    [[nodiscard]] Transform boardToArea() const;
    [[nodiscard]] const Button* buttonAt(Vec2 point) const;
    void draw(const Piece& piece);

    Size area_;
    PictureCache pictures_;
    std::vector<Piece> pieces_; ///< Back to front.
    std::vector<Button> buttons_;
    Piece barFilling_;
    float height_;

    const Button* pressed_ = nullptr;
    int age_ = 0; ///< In steps.
    int lifetime_;
    std::function<void()> onTimeUp_;
    bool closed_ = false;
    DrawList list_;
};

} // namespace ombrevale
