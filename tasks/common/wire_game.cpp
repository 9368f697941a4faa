/*
 * A stage in which the player drags a spark from one end of a broken wire to the other. The popup
 * is built at scale 0 and grows in when the stage begins. A press on a free end sets activeEnd,
 * which picks the spark and the partner to reach; a release clears it, and reaching the partner
 * mends the wire. The last mended wire calls onMended and ends the stage.
 */
#include "tasks/common/wire_game.h"

#include "tasks/common/task_scene.h"

#include <fmt/core.h>

namespace ombrevale {
namespace {

constexpr Vec2 kWires[] = {{386.05f, 515.07f}, {386.05f, 454.43f}, {385.02f, 520.44f}};
constexpr int kWireCount = std::size(kWires);

/// One end of each wire, and then the other end of each.
constexpr Vec2 kEnds[] = {
    {320.51f, 530.42f}, {333.82f, 488.2f},  {410.62f, 494.34f},
    {451.58f, 394.55f}, {461.82f, 490.51f}, {422.91f, 629.45f},
};
constexpr int kEndCount = std::size(kEnds);

/// Never shown: it only lends an end its size.
constexpr std::string_view kEndPicture = "LVR_Telephone_2.png";
constexpr Size kSparkReach{20, 20};
constexpr float kZooming = 0.8f;

class WireGame : public Stage {
public:
    explicit WireGame(WireStyle style) : style_(std::move(style)) {}

    void begin() override
    {
        wireLayer->run(sequence(scaleTo(kZooming, 1, Ease::ExpoOut), call([this] {
                                    hints().oneWayHandIndication(wireEnds[0]->position(), partnerOf(0).position());
                                })));
    }

    void onPress(Vec2 finger) override
    {
        for (int end = 0; end < kEndCount; ++end) {
            if (!wireEnds[end]->is(State::Available) || !wireEnds[end]->box().contains(finger))
                continue;
            TapItem();
            // Must be set before spark() is used, which reads it to choose the emitter.
            activeEnd = end;
            spark().setPosition(finger);
            spark().restart();
            hints().HideHandIndication();
            buzz_.start("eSpark.mp3");
            return;
        }
    }

    void onMove(Vec2 finger) override
    {
        if (!activeEnd)
            return;
        spark().setPosition(finger);
        // Checked on moves alone, so the wire is joined as soon as the finger gets there, without
        // a release.
        if (Rect::at(finger, kSparkReach).meets(partnerOf(*activeEnd).box()))
            join(*activeEnd);
    }

    void onRelease() override
    {
        if (activeEnd)
            letGo();
    }

private:
    void build() override
    {
        const Vec2 lift{0, style_.lift};
        wireLayer = &board().add(std::make_shared<Layer>(), 10);
        wireLayer->setScale(0);
        createSprite(*wireLayer, "LVR_Sp_WirePopup.png", designCentre() + lift);
        for (int wire = 0; wire < kWireCount; ++wire)
            crackWires.push_back(
                &createSprite(*wireLayer, fmt::format("LVR_Sp_CrackWire_{}_0.png", wire), kWires[wire] + lift));
        // These hidden sprites are the touch areas. They are lifted by the same amount as the
        // pictures, to stay over the wire ends.
        for (const Vec2 end : kEnds)
            wireEnds.push_back(&place(*wireLayer, {kEndPicture, end + lift, {.scale = {0.5f, 0.5f}, .hidden = true}}));
        // The emitter files count from 1 and the crack pictures from 0, so wire 0 sparks with
        // WireSpark_1.plist.
        for (int wire = 0; wire < kWireCount; ++wire)
            sparks.push_back(&placeEmitter(*wireLayer, fmt::format("WireSpark_{}.plist", wire + 1), kParked));
    }

    // The two halves of kEnds lie kWireCount apart: end 1 gives 4, and end 4 gives 7 % 6 = 1. Both
    // belong to wire 1, as 4 % 3 is 1.
    [[nodiscard]] Sprite& partnerOf(int end) const { return *wireEnds[(end + kWireCount) % kEndCount]; }
    [[nodiscard]] Emitter& spark() const { return *sparks[*activeEnd % kWireCount]; }

    void letGo()
    {
        buzz_.stopAllEffects();
        spark().stop();
        spark().setPosition(kParked);
        // Comes last, because spark() needs activeEnd in the lines before.
        activeEnd.reset();
    }

    // Takes the end by value, since letGo clears activeEnd at once. Ends marked finished here no
    // longer answer presses.
    void join(int end)
    {
        letGo();
        wireEnds[end]->set(State::Finished);
        partnerOf(end).set(State::Finished);
        const int wire = end % kWireCount;
        crackWires[wire]->setPicture(fmt::format("LVR_Sp_CrackWire_{}_1.png", wire));
        sparkleAt(*crackWires[wire]);
        if (++countToolDone < kWireCount)
            return;

        notify(style_.onMended);
        appritiation();
        // One second outlasts both ways out, the closing zoom of 0.8 and the plain wait of 0.5, so
        // no press gets in before the stage finishes.
        task().lockInput(1);
        wireLayer->run(
            sequence(style_.closes ? scaleTo(kZooming, 0, Ease::ExpoIn) : delay(0.5f), call([this] { finish(); })));
    }

    WireStyle style_;
    Layer* wireLayer = nullptr;
    Sprites crackWires;
    Sprites wireEnds;
    std::vector<Emitter*> sparks;
    std::optional<int> activeEnd;
    int countToolDone = 0;
    LoopingSound buzz_;
};

} // namespace

StagePtr mendWires(WireStyle style)
{
    return std::make_unique<WireGame>(std::move(style));
}

} // namespace ombrevale
