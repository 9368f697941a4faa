/*
 * Lays a dialog out once, in the constructor, and from then on only ages it, follows touches and
 * rebuilds its draw list. Rows are stacked down from the board's top edge, at negative y, and the
 * height they add up to sizes the board, which is therefore made last. One transform places the
 * board in the area and its inverse takes touches back, so hits agree with what is drawn even
 * while the board opens.
 */
#include "host/desktop/dialog.h"

#include "engine/clock.h"

#include <utility>

namespace ombrevale {
namespace {

constexpr float kAreaWidth = 768;
constexpr Color kInk{0x4a, 0x2c, 0x40};
constexpr int kDimming = 150;
constexpr int kOpeningSteps = 9;

// The board's picture is stretched between its two ends.
constexpr Size kBoardPicture{640, 300};
// Kept unstretched at the top and the bottom, which leaves 300 - 2 * 130 = 40 units of the picture
// to stretch.
constexpr float kBoardEnd = 130;
constexpr float kHeadRoom = 108;
constexpr float kFootRoom = 30;
constexpr float kRowGap = 24;

constexpr Vec2 kTitleCentre{0, -42};
constexpr float kTitleSize = 42;
constexpr float kTitleOutline = 4;
constexpr float kTextSize = 28;
constexpr float kTextWidth = 520;

constexpr Size kBar{400, 34};
constexpr Size kButton{212, 84};
constexpr float kButtonGap = 28;
constexpr Color kPressedTint{205, 195, 200};

} // namespace

// The area is always 768 wide and takes its height from the surface's shape: 1080x1920 gives about
// 768x1365. The calls below add the rows from top to bottom.
Dialog::Dialog(DialogContent content, Size surface, Assets& assets, SdlRenderer& renderer)
    : area_{kAreaWidth, kAreaWidth * surface.height / surface.width}, pictures_(assets, renderer), height_(kHeadRoom),
      lifetime_(stepsIn(content.seconds)), onTimeUp_(std::move(content.onTimeUp))
{
    addTitle(pictures_.text(content.title, Fonts::kLettering, kTitleSize));
    if (const PicturePtr illustration = pictures_.get(content.illustration))
        pieces_.push_back({illustration, addRow(illustration->size())});
    if (const auto [texture, size] = renderer.createParagraph(content.text, Fonts::kLettering, kTextSize, kTextWidth);
        texture != kNoTexture)
        pieces_.push_back({std::make_shared<Picture>(renderer, content.text, texture, size), addRow(size), kInk});
    if (lifetime_ > 0) {
        // The filling shares the empty bar's box but stays out of the pieces, since its width
        // changes with age.
        barFilling_ = {pictures_.get("DialogBarFull.png"), addRow(kBar)};
        pieces_.push_back({pictures_.get("DialogBarEmpty.png"), barFilling_.box});
    }
    addButtons(std::move(content.buttons));
    addBoard();
}

void Dialog::touchDown(Vec2 point)
{
    // Points into the buttons, which do not change after the constructor, or is null beside them.
    pressed_ = buttonAt(point);
}

void Dialog::touchUp(Vec2 point)
{
    // The press is forgotten whatever happens, and counts only if it ends on the button where it
    // began.
    const Button* button = std::exchange(pressed_, nullptr);
    if (!button || button != buttonAt(point))
        return;
    closed_ = true;
    if (button->onPress)
        button->onPress();
}

void Dialog::step()
{
    // A closed dialog stops ageing, so its time cannot run out after a button was pressed. With a
    // lifetime of 0 the age is already 1 at the first comparison and never matches. A dialog with
    // a lifetime must bring an `onTimeUp`, as it is called unchecked.
    if (!closed_ && ++age_ == lifetime_) {
        closed_ = true;
        onTimeUp_();
    }
}

const DrawList& Dialog::drawList()
{
    list_.begin(area_);
    // The dimming grows with age: 150 * 3 / 9 = 50 at step 3, and 150 from step 9 on.
    list_.add({.corners = Transform().corners(Rect::at({}, area_)),
               .color = kBlack,
               .opacity = static_cast<std::uint8_t>(kDimming * std::min(age_, kOpeningSteps) / kOpeningSteps)},
              0);
    for (const Piece& piece : pieces_)
        draw(piece);
    if (lifetime_ > 0) {
        Piece filled = barFilling_;
        // Crop and width shrink together, so the picture is uncovered and not squeezed: at 45 of
        // 180 steps, a quarter of it fills 100 of the 400 units.
        filled.crop.right = static_cast<float>(age_) / static_cast<float>(lifetime_);
        filled.box.width *= filled.crop.right;
        draw(filled);
    }
    for (const Button& button : buttons_)
        draw({button.piece.picture, button.piece.box, &button == pressed_ ? kPressedTint : kWhite});
    list_.end();
    return list_;
}

Rect Dialog::addRow(Size size)
{
    // A first row 200 high reaches from -108 down to -308, and the next one starts at -332.
    const Rect row = Rect::at({-size.width / 2, -height_ - size.height}, size);
    height_ += size.height + kRowGap;
    return row;
}

void Dialog::addTitle(const PicturePtr& line)
{
    if (!line)
        return;
    const Rect box = Rect::at(kTitleCentre - line->size().centre(), line->size());
    // The outline that all the game's lettering has.
    for (float angle = 0; angle < 360; angle += 22.5f)
        pieces_.push_back(
            {line, box.movedBy(Vec2{std::cos(radians(angle)), std::sin(radians(angle))} * kTitleOutline), kInk});
    // Last, to lie over its sixteen ink copies.
    pieces_.push_back({line, box});
}

void Dialog::addButtons(std::vector<DialogContent::Button> buttons)
{
    const float pitch = kButton.width + kButtonGap;
    // There is one gap fewer than buttons: two need 2 * 240 - 28 = 452, and start at -226 and 14.
    const Rect row = addRow({pitch * static_cast<float>(buttons.size()) - kButtonGap, kButton.height});
    for (Vec2 corner{row.x, row.y}; DialogContent::Button & button : buttons) {
        buttons_.push_back({{pictures_.get(button.picture), Rect::at(corner, kButton)}, std::move(button.onPress)});
        corner.x += pitch;
    }
}

void Dialog::addBoard()
{
    // The minimum of 300 keeps the two ends, 260 together, from overlapping.
    height_ = std::max(height_ + kFootRoom, kBoardPicture.height);
    const PicturePtr picture = pictures_.get("DialogBoard.png");
    // `from` and `to` are distances below the board's top edge; `top` and `bottom` are fractions
    // of the picture's height.
    const auto slice = [&](float from, float to, float top, float bottom) {
        return Piece{picture,
                     {-kBoardPicture.width / 2, -to, kBoardPicture.width, to - from},
                     kWhite,
                     {.bottom = bottom, .top = top}};
    };
    const float end = kBoardEnd / kBoardPicture.height;
    // Put in front of the other pieces, to be painted behind them.
    pieces_.insert(pieces_.begin(), {slice(0, kBoardEnd, 0, end), slice(kBoardEnd, height_ - kBoardEnd, end, 1 - end),
                                     slice(height_ - kBoardEnd, height_, 1 - end, 1)});
}

Transform Dialog::boardToArea() const
{
    const float closedness = 1 - static_cast<float>(std::min(age_, kOpeningSteps)) / kOpeningSteps;
    // A board taller than the area is shrunk to fit. While opening it grows from 0.8 of that size,
    // quickly at first: at step 3 it has about 0.91.
    const float scale = std::min(1.0f, area_.height / height_) * (1 - 0.2f * closedness * closedness);
    // The board's origin is on its top edge, so it is raised by half the scaled height to be
    // centred.
    return {{scale, 0}, {0, scale}, area_.centre() + Vec2{0, scale * height_ / 2}};
}

const Dialog::Button* Dialog::buttonAt(Vec2 point) const
{
    const Vec2 onBoard = boardToArea().undo({point.x * area_.width, point.y * area_.height});
    const auto hit = std::ranges::find_if(buttons_, [&](const Button& b) { return b.piece.box.contains(onBoard); });
    return hit == buttons_.end() ? nullptr : &*hit;
}

void Dialog::draw(const Piece& piece)
{
    // A missing picture is passed over, but its box remains, so such a button can still be
    // pressed.
    if (piece.picture)
        list_.add({.corners = boardToArea().corners(piece.box),
                   .crop = piece.crop,
                   .texture = piece.picture->texture(),
                   .color = piece.color},
                  0);
}

} // namespace ombrevale
