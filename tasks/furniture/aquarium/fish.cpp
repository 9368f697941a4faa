/*
 * Creates the fish in three sets, for the tank, the pot and the net, and slides the pot on and off
 * the stage. The sets are made by walking one table in order, so an index means the same fish in
 * each, and the code that swaps them relies on that. The pot's and the net's fish are children of
 * those sprites, so they move with them.
 */
#include "tasks/furniture/aquarium/fish.h"

#include "tasks/common/stage.h"
#include "tasks/furniture/aquarium/tank.h"

namespace ombrevale::aquarium {
namespace {

/// To and fro along a level line. A fish's picture faces the way that it sets off.
struct Lap {
    Vec2 start;
    float length;
    float seconds;
};

struct Kind {
    std::string_view picture;
    Lap inTank;
    Lap inPot;
    Vec2 inNet;
};

constexpr Kind kKinds[] = {
    {"LVR_PopFish_Fish_0.png", {{190.46f, 538.1f}, 350, 4}, {{56.65f, 69.01f}, 100, 4}, {90.54f, 49.82f}},
    {"LVR_PopFish_Fish_1.png", {{585.73f, 497.42f}, -400, 6}, {{185.68f, 112.76f}, -80, 5}, {93.61f, 69.01f}},
    {"LVR_PopFish_Fish_2.png", {{261.12f, 437.54f}, 300, 7}, {{90.44f, 42.14f}, 60, 5}, {102.82f, 45.22f}},
    {"LVR_PopFish_Fish_3.png", {{489.47f, 567.27f}, -300, 5}, {{138.57f, 92.81f}, -80, 4}, {112.04f, 62.87f}},
};

Sprites placeSwimmers(Node& water, Lap Kind::*where, const Pose& pose)
{
    Sprites swimmers;
    for (const Kind& kind : kKinds) {
        const Lap& lap = kind.*where;
        Sprite& fish = place(water, {kind.picture, lap.start, pose});
        fish.run(forever(delay(0.1f * static_cast<float>(swimmers.size())), scaleTo(0.2f, pose.scale - Vec2{0.1f, 0}),
                         scaleTo(0.4f, pose.scale, Ease::BackOut)));
        // The two legs cancel out, so a fish doesn't drift. A negative length sets off to the
        // left: the second fish in the tank goes from x 585.73 to 185.73 in 6 s, turns, and takes
        // 6 s back.
        fish.run(forever(moveBy(lap.seconds, {lap.length, 0}), flipX(true), moveBy(lap.seconds, {-lap.length, 0}),
                         flipX(false)));
        swimmers.push_back(&fish);
    }
    return swimmers;
}

} // namespace

FishPot::FishPot(Node& scene)
    : fishPot(createSprite(scene, "LVR_PopFish_FishPot.png", kPlace - kOffStage, kToolZ)),
      fishPotFront(place(scene, {"LVR_PopFish_FishPotFront.png", kPlace, {.z = kForemostZ, .hidden = true}}))
{
    createSprite(fishPot, "LVR_PopFish_FishPot_Water.png", fishPot.centre(), -1);
}

void FishPot::enter() const
{
    // The front stands at the pot's resting place from the start, so it may show only after the
    // slide is over, and leave() hides it before the pot moves.
    fishPot.run(sequence(moveTo(kSlide, kPlace), call([&front = fishPotFront] { front.show(); })));
}

void FishPot::leave() const
{
    fishPotFront.hide();
    fishPot.run(moveTo(kSlide, kPlace - kOffStage));
}

Fish placeFish(Node& scene)
{
    const FishPot pot(scene);
    return {placeSwimmers(scene, &Kind::inTank, {.z = kContentsZ}), pot,
            placeSwimmers(pot.fishPot, &Kind::inPot, {.z = -1, .scale = {0.5f, 0.5f}, .hidden = true})};
}

Sprites placeNetFish(Sprite& net)
{
    createSprite(net, "LVR_PopFish_UseNetTop.png", net.centre(), 1);
    Sprites netFish;
    // A fish that sets off to the right in the tank is mirrored here, so in the net they face
    // left.
    for (const Kind& kind : kKinds)
        netFish.push_back(&place(net, {kind.picture, kind.inNet, {.flipX = kind.inTank.length > 0, .hidden = true}}));
    return netFish;
}

} // namespace ombrevale::aquarium
