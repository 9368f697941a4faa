/*
 * Puts the decorations into the tank as hidden sprites and gives each one a panel stage that
 * reveals it. A tap makes a flying copy that arcs up over the tank, falls in behind its layers and
 * gives way to the waiting sprite. The table and the list of sprites are read with the same index,
 * so they must keep the same order.
 */
#include "tasks/furniture/aquarium/decorations.h"

#include "tasks/common/tool_panel.h"
#include "tasks/furniture/aquarium/tank.h"

namespace ombrevale::aquarium {
namespace {

struct Decoration {
    std::string_view item;
    std::string_view picture;
    Vec2 position;
};

/// The first two are plants of one kind, and look the same in the panel.
constexpr Decoration kDecorations[] = {
    {"LVR_PopFish_DecoPnlObject_1.png", "LVR_PopFish_DecoUseObject_0.png", {594.94f, 455.96f}},
    {"LVR_PopFish_DecoPnlObject_1.png", "LVR_PopFish_DecoUseObject_1.png", {212.99f, 439.08f}},
    {"LVR_PopFish_DecoPnlObject_2.png", "LVR_PopFish_DecoUseObject_2.png", {378.88f, 428.33f}},
    {"LVR_PopFish_DecoPnlObject_3.png", "LVR_PopFish_DecoUseObject_3.png", {157.7f, 402.23f}},
    {"LVR_PopFish_DecoPnlObject_4.png", "LVR_PopFish_DecoUseObject_4.png", {495.62f, 455.2f}},
    {"LVR_PopFish_DecoPnlObject_5.png", "LVR_PopFish_DecoUseObject_5.png", {283.65f, 419.89f}},
    {"LVR_PopFish_DecoPnlObject_6.png", "LVR_PopFish_DecoUseObject_6.png", {237.57f, 409.91f}},
};

class Tossing : public Job {
public:
    Tossing(Sprite& decoration, bool praised) : decoration_(decoration), praised_(praised) {}

    void onTake() override
    {
        panel().letGo();
        Sprite& flying =
            createSprite(panel().board(), decoration_.pictureName(), panel().finger(), kForemostZ, 0.5f, 0.5f);
        // The copy rises to 350 above its goal, goes behind the tank's layers and drops 300, so it
        // ends 50 above the spot where land() reveals the real sprite. land() also finishes the
        // panel, which is why it comes after the whole flight.
        flying.run(
            sequence(together(moveTo(0.5f, decoration_.position() + Vec2{0, 350}), hop(0.5f, 50), scaleTo(0.5f, 1)),
                     changeZ(flying, kDippedZ), moveBy(0.5f, {0, -300}), call([this] { land(); }), removeSelf()));
    }

private:
    void build() override { panel().item().setAnchor({0.5f, 0}); }

    void land()
    {
        decoration_.show();
        sparkleAt(decoration_);
        panel().finish();
        if (praised_)
            appritiation();
    }

    Sprite& decoration_;
    bool praised_;
};

} // namespace

Sprites placeDecorations(Node& scene)
{
    Sprites decorations;
    for (const Decoration& row : kDecorations) {
        Sprite& decoration = place(scene, {row.picture, row.position, {.z = kContentsZ, .hidden = true}});
        // The delay is inside the loop: the first sprite repeats every 1.5 s and the seventh every
        // 2.1 s, so they don't sway in step.
        decoration.run(forever(delay(0.1f * static_cast<float>(decorations.size())), scaleTo(0.5f, {0.99f, 1.05f}),
                               scaleTo(0.5f, {1.05f, 0.99f}), scaleTo(0.5f, 1, Ease::BackOut)));
        decorations.push_back(&decoration);
    }
    return decorations;
}

StagePtr dropIn(const Sprites& decorations, int decoIndex)
{
    // With seven rows, index 6 is the last and goes without the praise.
    const bool last = decoIndex + 1 == std::ssize(decorations);
    return useTool(tappedItem(kDecorations[decoIndex].item).arrivingAt(centred(160.43f)),
                   std::make_unique<Tossing>(*decorations[decoIndex], !last));
}

} // namespace ombrevale::aquarium
