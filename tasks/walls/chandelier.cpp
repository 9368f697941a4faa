/*
 * Plays the repair of one of four chandeliers, built from the same pieces and told apart by a
 * table of data. Spraying, wiping, rubbing and scrubbing come first; hammering is added if the
 * entry has a bend, and a shade change if it has cracked shades. The sprites form a tree of stem,
 * arms, cup and shades, so turning a bent piece carries along what hangs on it. Completion is
 * stored per chandelier and passed to the base class when the four are done.
 */
#include "tasks/walls/chandelier.h"

#include "shell/game_handler.h"
#include "shell/globals.h"
#include "tasks/common/dustbin.h"
#include "tasks/common/fitting.h"
#include "tasks/common/hammer.h"
#include "tasks/common/stroke.h"

namespace ombrevale {
namespace {

// Indexes the list of pieces built in the constructor: the first three follow the order of kArms,
// and the cup is appended after them.
enum Piece { kLeftArm, kFrontArm, kRightArm, kRightCup };

// The piece starts at `degrees` and each blow adds `turnPerBlow`, so the two need opposite signs.
// Three blows take 65 to 2, -30 to 0 and -65 to -2.
struct Bend {
    Piece piece;
    float degrees;
    float turnPerBlow;
    Vec2 ringOffset = {}; ///< From the piece's pivot.
};

// Stains lie on the scene, not on an arm, so one on a bent arm needs that arm's angle itself: 65
// in the first entry, -65 in the last.
struct Grease {
    Vec2 position;
    float rotation = 0;
};

struct Chandelier {
    std::string_view backdrop;
    std::optional<Bend> bend = {};
    std::array<bool, 3> cracked = {}; ///< Left, front and right shade.
    std::array<Grease, 2> stains;
    std::array<Vec2, 3> spots;
    float shadeRingScale = 1;
};

constexpr std::string_view kBigBackdrop = "LVR_CommonBigJummarPopupBG.png";
constexpr std::string_view kSmallBackdrop = "LVR_CommonSmallJummarPopupBG.png";
constexpr Grease kOnLeftArm{{288.77f, 469.78f}};
constexpr Grease kOnRightArm{{482.3f, 465.18f}};
constexpr float kLargeRing = 1.2f;

constexpr Chandelier kChandeliers[] = {
    {.backdrop = kBigBackdrop,
     .bend = Bend{kRightArm, 65, -21},
     .stains = {Grease{{289.79f, 468.25f}}, Grease{{419.84f, 432.17f}, 65}},
     .spots = {{{362.5f, 547.31f}, {535.55f, 449.06f}, {203.78f, 582.62f}}}},
    {.backdrop = kSmallBackdrop,
     .bend = Bend{kRightCup, -30, 10, {0, 50}},
     .cracked = {false, true, true},
     .stains = {kOnLeftArm, kOnRightArm},
     .spots = {{{374.78f, 529.66f}, {519.17f, 530.42f}, {237.57f, 585.69f}}}},
    {.backdrop = kSmallBackdrop,
     .cracked = {true, true, true},
     .stains = {kOnLeftArm, kOnRightArm},
     .spots = {{{374.78f, 512}, {531.46f, 531.19f}, {224.26f, 535.03f}}},
     .shadeRingScale = kLargeRing},
    {.backdrop = kBigBackdrop,
     .bend = Bend{kLeftArm, -65, 21, {0, 50}},
     .cracked = {true, false, false},
     .stains = {Grease{{348.16f, 437.54f}, -65}, kOnRightArm},
     .spots = {{{528.38f, 516.61f}, {538.62f, 586.46f}, {353.28f, 587.23f}}}},
};

// The arms are on the stem, and the right arm's cup is on that arm.
constexpr Placement kArms[] = {
    {"LVR_popJummar_LampStand_0.png", {25.04f, -53.32f}, {.anchor = {0.97f, 0.38f}}},
    {"LVR_popJummar_LampStand_1.png", {66, -45.65f}},
    {"LVR_popJummar_LampStand_2.png", {107.98f, -55.62f}, {.anchor = {0.03f, 0.66f}}},
};
constexpr Placement kCup{"LVR_popJummar_LampStandTop_2.png", {116.69f, 41.67f}, {.anchor = {0.5f, 0.1f}}};

struct Shade {
    Piece holder;
    Vec2 position;
    std::string_view cracked;
};

// In the order of the `cracked` flags. The right shade hangs on the cup, so it follows both the
// cup and the arm that holds it.
constexpr Shade kShades[] = {
    {kLeftArm, {50.27f, 136.28f}, "LVR_popJummar_CrackLamp_0.png"},
    {kFrontArm, {50.95f, 136.35f}, "LVR_popJummar_CrackLamp_1.png"},
    {kRightCup, {34.9f, 96.28f}, "LVR_popJummar_CrackLamp_2.png"},
};
constexpr std::string_view kNewShade = "LVR_popJummar_NewLamp.png";

constexpr Placement kSmudges[] = {
    {"LVR_popJummar_TowelDirt_1.png", {389.12f, 696.23f}},
    {"LVR_popJummar_TowelDirt_2.png", {365.57f, 895.04f}},
};

constexpr Vec2 kRepairSlot{389.12f, 158.9f};

/// Gives each arm its shade, and yields the cracked ones.
Sprites placeShades(const Sprites& pieces, const Chandelier& chandelier)
{
    // Each shade starts as a new one, and the flagged ones then change picture. Flags {false,
    // true, true} yield the front and the right shade, in that order.
    Sprites cracked;
    for (std::size_t i = 0; i < std::size(kShades); ++i) {
        const Shade& shade = kShades[i];
        Sprite& lamp = createSprite(*pieces[shade.holder], kNewShade, shade.position);
        if (chandelier.cracked[i]) {
            lamp.setPicture(shade.cracked);
            cracked.push_back(&lamp);
        }
    }
    return cracked;
}

Sprites placeSpots(Node& board, const Chandelier& chandelier)
{
    Sprites spots;
    for (const Vec2 point : chandelier.spots)
        spots.push_back(&createSprite(
            board, spots.empty() ? "LVR_popJummar_BrushDirt_1.png" : "LVR_popJummar_BrushDirt_2.png", point));
    return spots;
}

Stains placeGrease(Node& board, const Chandelier& chandelier)
{
    std::vector<Placement> table;
    for (const Grease& stain : chandelier.stains)
        table.push_back({"LVR_popJummar_SprayDirt_0.png", stain.position, {.rotation = stain.rotation}});
    return placeStains(board, table, {});
}

/// The rings shrink back as they pulse.
Callback scalingRings(const IndicationClass& hints, float scale)
{
    // The rings are looked up when the callback runs, not when it is made, so `hints` has to live
    // as long as the stage that keeps the callback.
    return [&hints, scale] {
        for (Sprite* ring : hints.hintRings)
            ring->setScale(scale);
    };
}

} // namespace

// The backdrop is chosen from the global because the base class is built before chandelierIndex
// has a value. The index must lie within the table, 0 to 3.
LVR_JummarRepair::LVR_JummarRepair()
    : TaskScene({.doneSlot = 14, .backdrop = kChandeliers[whichJummarRepair].backdrop}),
      chandelierIndex(whichJummarRepair)
{
    const Chandelier& chandelier = kChandeliers[chandelierIndex];
    Sprite& mainStand = createSprite(*this, "LVR_popJummar_mainStand.png", centred(731.54f));
    Sprites pieces = placeAll(mainStand, kArms);
    pieces.push_back(&place(*pieces[kRightArm], kCup));
    const Sprites crackedLamps = placeShades(pieces, chandelier);
    const Sprites brushDirts = placeSpots(*this, chandelier);
    const Stains sprayDirts = placeGrease(*this, chandelier);
    const Sprites towelDirts = placeAll(*this, kSmudges);

    addStage(kSpray.waitingAt({360.45f, 212.63f}), spray(sprayDirts));
    addStage(kTowel.waitingAt({387.07f, 147.38f}).reaching({0, 80, 100, 100}), wipe(sprayDirts));
    addStage(kTowel.waitingAt({386.05f, 145.08f}), rub(towelDirts, {.sound = kWipeSound, .dust = kAboveFinger}));
    addStage(kBrush.waitingAt({385.02f, 151.99f}), scrub(brushDirts));
    if (const std::optional<Bend>& bend = chandelier.bend) {
        pieces[bend->piece]->setRotation(bend->degrees);
        addHammering(*pieces[bend->piece], bend->turnPerBlow, bend->ringOffset);
    }
    if (!crackedLamps.empty())
        addShadeChange(crackedLamps, chandelier.shadeRingScale);
}

void LVR_JummarRepair::addHammering(Sprite& bent, float turnPerBlow, Vec2 ringOffset)
{
    // A piece turns about this point, so it stays put under the blows and can be worked out once.
    // A ringOffset of {0, 50} moves the target 50 above it, but the sparkle stays on the pivot.
    const Vec2 pivot = bent.positionIn(*this);
    const Dent dent{.point = pivot + ringOffset, .sparkle = pivot, .onBlow = [&bent, turnPerBlow] {
                        bent.setRotation(bent.rotation() + turnPerBlow);
                    }};
    addStage(kHammer.waitingAt(kRepairSlot),
             hammer({dent}, {.sparks = false, .lift = 25, .onTake = scalingRings(indication, kLargeRing)}));
}

/// A shade belongs to its arm and cannot be carried about. So each cracked one hands its picture to a loose copy, which
/// is thrown away, and waits unseen to become the new shade.
void LVR_JummarRepair::addShadeChange(const Sprites& cracked, float ringScale)
{
    Sprites dragLamps;
    // The copies are made while the shades still have their cracked pictures, and wait at kParked
    // until the step below.
    for (const Sprite* lamp : cracked)
        dragLamps.push_back(&createSprite(*this, lamp->pictureName(), kParked));

    // Runs after any hammering, so the copies take the straightened place and angle. The angle is
    // the holder's own, without that of the arm a cup sits on.
    addStep([this, cracked, dragLamps] {
        for (std::size_t i = 0; i < cracked.size(); ++i) {
            dragLamps[i]->setPosition(cracked[i]->positionIn(*this));
            dragLamps[i]->setRotation(cracked[i]->parent()->rotation());
            cracked[i]->hide();
            cracked[i]->setPicture(kNewShade);
        }
    });
    addStage(
        throwAway(dragLamps, {.handling = {.jumpsToHand = true, .staysInFrontUntilHome = true, .releaseSound = true},
                              .hint = ThrowStyle::Hint::Rings,
                              .praisesEach = true}));
    addStage(newPart("LVR_popJummar_PnlLamp.png", kNewShade).reaching(kWideReach).waitingAt(kRepairSlot),
             fit(cracked, {.marking = Marking::None,
                           .praise = Praise::AllButLast,
                           .aim = Aim::Ring,
                           .onTake = scalingRings(indication, ringScale)}));
}

// Stores this chandelier first, then checks the whole table. With 0, 1 and 3 done, the loop
// returns at 2 and the base version is not called.
void LVR_JummarRepair::recordCompletion()
{
    GameHandler& progress = GameHandler::get();
    progress.setJummarCompleteValue(chandelierIndex);
    for (int i = 0; i < std::ssize(kChandeliers); ++i)
        if (progress.getUserDefaultnoOfJummarComplete(i) != 1)
            return;
    TaskScene::recordCompletion();
}

} // namespace ombrevale
