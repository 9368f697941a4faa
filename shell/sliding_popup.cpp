/*
 * Brings a popup in and out with one vector: pictures start at `rest - kSlide`, 1000 to the right,
 * move by `kSlide` to their rest, and leave by the same move again.
 */
#include "shell/sliding_popup.h"

#include "shell/controls.h"
#include "shell/screen.h"

namespace ombrevale {
namespace {

constexpr Vec2 kSlide{-1000, 0};
constexpr float kSlideSeconds = 1;

} // namespace

SlidingPopup::SlidingPopup(std::string_view boardPicture)
    : dimLayer(addDimLayer(*this, 0)), board(slideIn(boardPicture, centred(byShape(592.f, 464.f))))
{
    dimLayer.run(fadeTo(kSlideSeconds, 150));
}

Sprite& SlidingPopup::slideIn(std::string_view picture, Vec2 rest)
{
    Sprite& sprite = createSprite(*this, picture, rest - kSlide);
    sprite.run(moveBy(kSlideSeconds, kSlide, Ease::BackOut));
    return sprite;
}

void SlidingPopup::closePopup(Callback gone)
{
    for (const NodePtr& child : children())
        child->run(child.get() == &dimLayer ? fadeOut(kSlideSeconds) : moveBy(kSlideSeconds, kSlide, Ease::BackIn));
    // The callback runs after the slide but before the removal, so the popup still exists at that
    // moment.
    run(sequence(delay(kSlideSeconds), call(std::move(gone)), removeSelf()));
}

} // namespace ombrevale
