#pragma once

#include "engine/layer.h"
#include "shell/sprites.h"

namespace ombrevale {

inline constexpr int kHintRingCount = 30;

/// Numbered pulsing rings, parked until they are shown.
Sprites addHintRings(Node& parent);

/// Down and up, for ever.
[[nodiscard]] Action arrowBob();

/// The hint overlay of a task: numbered rings, a hand that swipes, a bobbing arrow and a hand that taps. Tasks also use
/// the rings and the arrow as hit areas; a hidden one keeps its box where it last stood.
class IndicationClass : public Layer {
public:
    static constexpr int kEndlessly = -1;

    IndicationClass();

    void showRoundIndication(int ring, Vec2 point);
    void hideRoundIndication();

    void oneWayHandIndication(Vec2 from, Vec2 to, int count = kEndlessly);
    void HideHandIndication();

    void showArrowIndication(Vec2 point);
    void HideArrowIndication();

    void showClickHandInd(Vec2 point);
    void hideClickIndication();

    const Sprites hintRings;
    Sprite& hintHand;
    Sprite& hintArrow;
    Sprite& clickHand;
};

} // namespace ombrevale
