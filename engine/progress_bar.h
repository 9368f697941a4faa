#pragma once

#include "engine/sprite.h"

namespace ombrevale {

/// A sprite that shows only the lower part of its picture, like the level in a glass. `progressFromTo` drives it.
class ProgressBar : public Sprite {
public:
    ProgressBar(std::string_view picture, float percent) : Sprite(picture), percent_(percent) {}

    void setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

private:
    void draw(DrawList& list, const Transform& toScene) const override
    {
        if (percent_ > 0)
            drawUpTo(percent_ / 100, list, toScene);
    }

    float percent_;
};

} // namespace ombrevale
