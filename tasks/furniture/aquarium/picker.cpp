/*
 * Scatters rubbish in the tank and runs the rounds in which a picker takes it away bit by bit.
 * When the held tool reaches a bit, work() plays a script: over the rim, down behind the glass,
 * grip, lift, across to the bin, drop and home again. During the carry the bit is a child of the
 * picker. When the rounds are done the bin leaves, and only then does the panel finish.
 */
#include "tasks/furniture/aquarium/picker.h"

#include "tasks/common/dustbin.h"
#include "tasks/common/rounds.h"
#include "tasks/furniture/aquarium/tank.h"

#include <fmt/core.h>

namespace ombrevale::aquarium {
namespace {

constexpr Vec2 kRubbish[] = {
    {335.87f, 409.14f}, {490.5f, 403.77f},  {281.6f, 415.28f},  {385.02f, 396.86f},
    {152.58f, 458.27f}, {419.84f, 442.91f}, {527.36f, 432.17f}, {210.94f, 409.91f},
    {593.92f, 452.13f}, {436.22f, 412.98f}, {306.18f, 413.75f},
};

constexpr Tool kPicker{.item = "LVR_PopFish_PnlToolPluker.png",
                       .picture = "LVR_PopFish_DirtPickTool_1.png",
                       .reach = kLongToolReach,
                       .anchor = kLongToolGrip,
                       .z = kToolZ};

/// Where the picker stands, from the bit between its jaws.
constexpr Vec2 kOverBit{70, 300};
constexpr Vec2 kInJaws{61.36f, 12.78f};
constexpr Vec2 kBin{689.15f, 180};

class Picking : public Rounds<Sprite*> {
public:
    explicit Picking(Sprites rubbishBits) : Rounds(std::move(rubbishBits)) {}

    void onEnter() override { bin_->DustbinEnter(); }

private:
    void build() override
    {
        // One above the foremost z, so that the bin is in front of the picker at 10 and of the bit
        // that it drops.
        bin_.emplace(panel().board(), kBin, kForemostZ + 1);
        pickerFront =
            &place(tool(), {"LVR_PopFish_DirtPickTool_Front.png", {85.93f, 71.89f}, {.z = 1, .hidden = true}});
    }

    [[nodiscard]] Vec2 ringPoint(Sprite* const& bit) const override { return bit->position(); }
    [[nodiscard]] bool reaches(Sprite* const& bit, int) const override { return panel().reaches(bit->box()); }

    void work() override
    {
        Sprite& bit = *target();
        const Vec2 over = bit.position() + kOverBit;
        // For the first bit, at (335.87, 409.14), the picker goes down to (405.87, 709.14) and
        // lifts to y 1059.14. That is above kOverTheRim, so the z can change there; the lowest bit
        // still gives 1046.86.
        tool().run(sequence(moveTo(0.5f, {over.x, kOverTheRim}), changeZ(tool(), kDippedZ), moveTo(0.5f, over),
                            call([this, &bit] { grip(bit); }), delay(0.5f), moveBy(0.5f, {0, 350}),
                            changeZ(tool(), kForemostZ), moveTo(0.5f, kBin + Vec2{80, 400}),
                            call([this, &bit] { drop(bit); }), delay(1), flyHome()));
    }

    void grip(Sprite& bit)
    {
        playSound("tooth pick.mp3");
        bit.moveToParent(tool(), 0);
        bit.setAnchor({0.5f, 0});
        // The bit now belongs to the picker, so this position counts in the picker's own space and
        // must be set after the change of parent.
        bit.setPosition(kInJaws);
        tool().setPicture("LVR_PopFish_DirtPickTool_2.png");
        pickerFront->show();
    }

    void drop(Sprite& bit)
    {
        tool().setPicture(kPicker.picture);
        pickerFront->hide();
        // The fall takes 0.5 s and the script waits 1 s after calling drop(), so the bit has
        // removed itself before the picker that it hangs on flies home.
        bit.run(sequence(together(moveBy(0.5f, {0, -100}), scaleTo(0.5f, 0.8f)), call([this] {
                             setParticle(panel().board(), kBin, false);
                             appritiation();
                         }),
                         removeSelf()));
    }

    void allDone() override
    {
        bin_->leave([this] { panel().finish(); });
    }

    Sprite* pickerFront = nullptr;
    std::optional<Dustbin> bin_;
};

} // namespace

Sprites placeRubbish(Node& scene)
{
    Sprites bits;
    // The size is read before the push, so the pictures are numbered from 0 to 10 in the order of
    // the points.
    for (const Vec2 point : kRubbish)
        bits.push_back(
            &createSprite(scene, fmt::format("LVR_PopFish_DustBinItm_{}.png", bits.size()), point, kContentsZ));
    return bits;
}

StagePtr pickOut(Sprites rubbishBits)
{
    return useTool(kPicker.arrivingAt({285.7f, 160.43f}), std::make_unique<Picking>(std::move(rubbishBits)));
}

} // namespace ombrevale::aquarium
