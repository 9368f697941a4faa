/*
 * Gathers a frame's quads in two lists, ordinary ones in call order and raised ones sorted by
 * global z, and joins them at the end of the frame.
 */
#include "engine/draw_list.h"

#include <utility>

namespace ombrevale {

void DrawList::begin(Size area)
{
    area_ = area;
    quads_.clear();
    raised_.clear();
    clips_.assign(1, Rect::at({}, area));
    currentClip_ = 0;
}

std::uint16_t DrawList::pushClip(const Rect& window)
{
    // Cutting the window down to the current clip keeps a nested one from showing more than its
    // parent.
    clips_.push_back(window.within(clips_[currentClip_]));
    return std::exchange(currentClip_, static_cast<std::uint16_t>(clips_.size() - 1));
}

Quad& DrawList::addRaised(const Quad& quad, int globalZ)
{
    // Inserting after equals keeps quads of one global z in the order they were added.
    const auto after = std::ranges::upper_bound(raised_, globalZ, {}, &Raised::globalZ);
    return raised_.insert(after, {globalZ, quad})->quad;
}

void DrawList::end()
{
    for (const Raised& raised : raised_)
        quads_.push_back(raised.quad);
}

} // namespace ombrevale
