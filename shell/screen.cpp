/*
 * Works out, from the view's proportions, the design size, the squeeze and the band it uncovers,
 * which layouts then read.
 */
#include "shell/screen.h"

#include "shell/globals.h"

namespace ombrevale {
namespace {

constexpr float kLongSide = 1024;
constexpr float kShortSide = 768;
constexpr float kDesignRatio = kShortSide / kLongSide;

} // namespace

void adaptToView(Size view)
{
    const float ratio = std::min(view.width, view.height) / std::max(view.width, view.height);
    isPhone = ratio < kDesignRatio;
    // A 2400 x 1080 view has ratio 0.45, so the scale is 0.45 / 0.75 = 0.6 and the band (1024 -
    // 614.4) / 2 = 204.8.
    phoneScale = isPhone ? ratio / kDesignRatio : 1;
    phonePosChange = (kLongSide - phoneScale * kLongSide) / 2;
    engine().setDesignSize(view.width > view.height ? Size{kLongSide, kShortSide} : Size{kShortSide, kLongSide});
}

void applyPhoneSqueeze(Layer& root)
{
    root.setScale(byShape(Vec2{1, phoneScale}, Vec2{phoneScale, 1}));
}

float uncoveredBand()
{
    // Dividing undoes the root's own scale: a band of 204.8 at scale 0.6 is about 341 units inside
    // the layer.
    return phonePosChange / phoneScale;
}

float topEdgeLift()
{
    return isLandscape() ? 0 : std::min(130.f, uncoveredBand());
}

} // namespace ombrevale
