/*
 * Builds the room as one wide node that scrolls sideways, and carries out the visible changes to
 * it, such as rings, shut doors, repaired objects and buttons. The constructor fills lists that
 * are reached by index afterwards: sprites and clean buttons by their row in kObjects, doors and
 * rings by their own numbers. The code here does not ask the store what is done; callers such as
 * restoreProgress() decide that and say what to show.
 */
#include "hub/room.h"

#include "engine/random.h"
#include "shell/indication.h"
#include "shell/screen.h"
#include "shell/state.h"

#include <fmt/core.h>

namespace ombrevale {
namespace {

constexpr std::string_view kBadge = "DecorMeBtn.png";
constexpr Vec2 kWindow{-102.76f, 608.8f};

constexpr Placement kOpenDoors[] = {
    {"LVR_TV_TableDoorOpen_1.png", {-405.86f, 243.22f}, kNotYet},
    {"LVR_TV_TableDoorOpen_2.png", {-494.95f, 199.08f}, kNotYet},
};

// Frames hang from the middle of their top edge, so setting the rotation to 0 straightens them
// without moving them.
constexpr Pose askew(float degrees)
{
    return {.anchor = {0.5f, 1}, .rotation = degrees, .opacity = kNotYet.opacity};
}

constexpr Placement kSmallFrames[] = {
    {"LVR_SmallFrame_1.png", {640.04f, 552.18f}, askew(20)}, {"LVR_SmallFrame_2.png", {700.46f, 490.77f}, askew(20)},
    {"LVR_SmallFrame_3.png", {754.73f, 633.74f}, askew(20)}, {"LVR_SmallFrame_4.png", {734.25f, 557.94f}, askew(55)},
    {"LVR_SmallFrame_5.png", {681, 653.89f}, askew(20)},     {"LVR_SmallFrame_6.png", {592.94f, 634.7f}, askew(75)},
};

// With opacity 0 the badge stays unseen until showButtons() makes it available.
Sprite* addBadge(Node& room, Vec2 position, int z = 0)
{
    return &place(room, {kBadge, position, {.z = z, .scale = {0.6f, 0.6f}, .opacity = 0}});
}

/// Continues a surface upside down beyond its top edge (1) or its bottom edge (0), for tall screens.
Sprite* addMirror(Sprite& surface, float edge)
{
    // The anchor lies on the shared edge, so the flip turns the picture outwards. On a surface 200
    // high, edge 1 puts the mirror at 200 to 400 and edge 0 at -200 to 0.
    const Vec2 middleOfEdge{surface.centre().x, surface.size().height * edge};
    return &place(surface, {surface.pictureName(), middleOfEdge, {.anchor = {0.5f, edge}, .scale = {1, -1}}});
}

float pulseSeconds()
{
    // Each call draws a new length, so the buttons do not all pulse in step.
    return 0.5f + engine().random().fraction();
}

} // namespace

Room::Room()
{
    // The order of these calls is the order from back to front where z is equal: the hearth lies
    // behind the objects, its guard and tiles before them, then the mess, and the rings on top.
    addSurfaces();
    addFixtures();
    fireplace.addHearth(*this);
    addObjects();
    fireplace.addGuardAndTiles(*this);
    mess = placeMess(*this);
    hintRings = addHintRings(*this);
}

void Room::addSurfaces()
{
    ceiling = &createSprite(*this, "LVR_Background_0_0.png", centred(973.41f));
    wall = &createSprite(*this, "LVR_Background_1_0.png", designCentre());
    floor = &createSprite(*this, "LVR_Background_2_0.png", centred(80.1f));
    ceilingMirror = addMirror(*ceiling, 1);
    floorMirror = addMirror(*floor, 0);
}

void Room::addFixtures()
{
    windowSprite = &place(*this, {"LVR_Window.png", kWindow, kNotYet});
    curtainSprite = &place(*this, {"LVR_Curtain.png", kWindow, kNotYet});
    curtainDecorButton = addBadge(*this, {-221.54f, 605.92f});
    windowDecorButton = addBadge(*this, kWindow);
    createSprite(*this, "LVR_Board.png", {-303.46f, 523.4f});
    tvTable = &createSprite(*this, "LVR_TV_Table.png", {-489.83f, 228.83f});
    // The doors and objects are placed later, so the badge needs its z to stay above them.
    tvTableDecorButton = addBadge(*this, {-462.18f, 226.91f}, 15);
    tvTableDoors = placeAll(*this, kOpenDoors);
    smallFrames = placeAll(*this, kSmallFrames);
}

void Room::addObjects()
{
    for (const RoomObject& object : kObjects) {
        roomObjects.push_back(&place(*this, object.neglected));
        // An object without a task gets a button as well, but a parked one, so that both lists
        // keep the indices of kObjects.
        const Vec2 spot = object.task ? object.neglected.position + object.buttonOffset : kParked;
        cleanButtons.push_back(&place(*this, {"CleanMeBtn.png", spot, {.z = 20, .anchor = {0.44f, 0}, .scale = {}}}));
    }
    createSprite(*roomObjects[kAquariumTable], "LVR_AquaTable_Shadow.png", {127.83f, 170.24f}, -1);
    boardSpark = &placeEmitter(*roomObjects[kTelevisionSwitchboard], "LVR_BordCrackParticle.plist", {67.36f, 46.46f},
                               {.running = true, .grouped = true});
}

void Room::scrollTo(float view)
{
    stopActions();
    run(moveTo(0.5f, {view, 0}, Ease::ExpoOut));
}

void Room::scrollBy(float offset)
{
    // A drag takes over from a scrollTo() that is still running, which would otherwise keep
    // pulling the room to its own goal.
    stopActions();
    setPosition({std::clamp(x() + offset, kRightEnd, kLeftEnd), 0});
}

void Room::showRing(int ring, const Node& target)
{
    hintRings.at(ring)->show();
    hintRings.at(ring)->setPosition(target.position());
}

bool Room::ringHolds(int ring, const Touch& touch) const
{
    const Sprite& hint = *hintRings.at(ring);
    // The ring answers as a circle around its centre: one 80 wide takes touches up to 40 away. The
    // touch is first turned into the room's coordinates, as the room may have scrolled. A hidden
    // ring holds nothing.
    return hint.visible() && distance(hint.position(), fromScene(touch.location)) <= hint.box().width / 2;
}

void Room::offer(Sprite& target, int ring)
{
    target.set(State::Available);
    showRing(ring, target);
}

void Room::showRepaired(int object)
{
    const RoomObject& row = kObjects[object];
    Sprite& sprite = *roomObjects[object];
    sprite.setPicture(row.restored);
    // The standing lamp moves from x -213.35 to -311.66, while the sofa has no place of its own
    // for this and stays where it was.
    sprite.setPosition(row.restoredAt.value_or(row.neglected.position));
    sprite.setScale(1);

    Sprite& button = *cleanButtons[object];
    // What can be decorated keeps its button, which now shows the badge. For the rest the button
    // has served its purpose.
    if (row.category)
        button.setPicture(kBadge);
    else
        button.setPosition(kParked);

    if (object == kTelevisionSwitchboard)
        boardSpark->stop();
    // The button was placed by the neglected lamp, so it has to follow the lamp to its new spot.
    // The sprite must already have been moved by now.
    if (object == kStandingLamp)
        button.setPosition(sprite.position() + Vec2{0, 20});
    if (object == kChimney) {
        sprite.set(State::Available);
        fireplace.showRepaired();
    }
}

void Room::shutDoor(int door)
{
    tvTableDoors[door]->set(State::Closed);
    // Doors count from 0 but their pictures from 1, so door 0 gets LVR_TV_TableDoorClose_1.png.
    tvTableDoors[door]->setPicture(fmt::format("LVR_TV_TableDoorClose_{}.png", door + 1));
    hideRing(kFirstDoorRing + door);
}

void Room::showButtons()
{
    for (Sprite* badge : {curtainDecorButton, windowDecorButton, tvTableDecorButton})
        badge->set(State::Available);
    for (int i = 0; i < kObjectCount; ++i) {
        // Both lengths are drawn once, when the action is built, so a button repeats the same
        // rhythm for as long as it runs.
        Action swell = scaleTo(pulseSeconds(), kObjects[i].pulse.large);
        cleanButtons[i]->run(forever(std::move(swell), scaleTo(pulseSeconds(), kObjects[i].pulse.small)));
    }
}

void Room::removeButtons()
{
    // The buttons are parked and not taken out of the lists, so the indices into cleanButtons
    // still hold.
    for (const Sprites& group : {cleanButtons, Sprites{curtainDecorButton, windowDecorButton, tvTableDecorButton}})
        for (Sprite* button : group)
            button->setPosition(kParked);
}

} // namespace ombrevale
