/*
 * Maps a decoration category and an item number to picture names and puts the chosen look on the
 * room's sprites. dress() finds the category's row, builds the picture name once, and then either
 * changes the one surface or fixture the category stands for or walks kObjects and changes the
 * repaired objects of that category. The rows are tied to kObjects by two keys: the category
 * number for dress(), and the name of the restored picture for whichItem().
 */
#include "hub/looks.h"

#include "hub/room.h"

#include <fmt/core.h>

namespace ombrevale {
namespace {

// These are positions of the room node, not places within it. The room moves left to show its
// right end, so kLeftEnd is the greater number and kRightEnd the smaller.
constexpr float kLeft = Room::kLeftEnd;
constexpr float kMiddle = Room::kMiddle;
constexpr float kRight = Room::kRightEnd;

// The values go in field order: scale, raysScale, lift. kLarger gives only the first, so its rays
// stay at 1.1 and its lift at 0.
constexpr Decoration::Preview kLarger{1.5f};
constexpr Decoration::Preview kDoubled{2, 0.65f};
constexpr Decoration::Preview kCloseUp{3.5f, 0.35f};
constexpr Decoration::Preview kFromAfar{0.35f, 4};

/// Its looks are larger than the plain set, and stand here.
constexpr Vec2 kDressedHomeTheatre{-434.54f, 405.38f};

// A category may have only one row, since the lookup stops at the first match. The plain picture
// of an object's row must be spelled exactly as `restored` in kObjects, or whichItem() will not
// find it.
constexpr Decoration kDecorations[] = {
    {0, "TV", "LVR_Television_2.png", "LVR_Deco_UseItem_0", kLeft},
    {1, "HomeTheater", "LVR_HomeTheater_2.png", "LVR_Deco_UseItem_1", kLeft, kLarger},
    {5, "StandingLamp", "LVR_StandLamp_2.png", "LVR_Deco_UseItem_5", kLeft, kLarger},
    {6, "AquaTable", "LVR_AquaTable_2.png", "LVR_Deco_UseItem_6", kRight},
    {8, "Carpet", "LVR_Carpet_2.png", "LVR_Deco_UseItem_8", kMiddle},
    {9, "Sofa", "LVR_Sofa_2.png", "LVR_Deco_UseItem_9", kMiddle, kLarger},
    {10, "Table", "LVR_Stool_2.png", "LVR_Deco_UseItem_10", kMiddle, kDoubled},
    {11, "Chair", "LVR_Chair_2.png", "LVR_Deco_UseItem_11", kMiddle, kLarger},
    {12, "Telephone", "LVR_Telephone_2.png", "LVR_Deco_UseItem_12", kMiddle, kCloseUp},
    {13, "Fan", "LVR_Fan_2.png", "LVR_Deco_UseItem_13", kMiddle},
    {14, "Juumar", "LVR_BigJummar_2.png", "LVR_Deco_UseItem_14", kMiddle, kLarger},
    {15, "Chimni", "LVR_Chimni_1.png", "LVR_Deco_UseItem_15", kRight, {.scale = 1.2f, .lift = 100}},
    {16, "Tipoi", "LVR_SofaTable_2.png", "LVR_Deco_UseItem_16", kMiddle, kDoubled},
    {18, "Clock", "LVR_Clock_2.png", "LVR_Deco_UseItem_18", kRight, kLarger},
    {19, "Flower", "LVR_Stool_Flower.png", "LVR_Deco_UseItem_Flower", kMiddle, kCloseUp},
    {kTelevisionTableLooks, "TVTable", "LVR_TV_Table.png", "LVR_Deco_UseItem_TVTable", kLeft},
    {kCeilingLooks, "BGTop", "LVR_Background_0_0.png", "LVR_Background_0", kMiddle, kFromAfar},
    {kWallLooks, "BGWall", "LVR_Background_1_0.png", "LVR_Background_1", kMiddle, kFromAfar},
    {kFloorLooks, "BGFloor", "LVR_Background_2_0.png", "LVR_Background_2", kMiddle, kFromAfar},
    {kWindowLooks, "Window", "LVR_Window.png", "LVR_Deco_UseItem_Window", kLeft, kLarger},
    {kCurtainLooks, "Curtain", "LVR_Curtain.png", "LVR_Deco_UseItem_Curtain", kLeft, kLarger},
};

void dressSprite(Sprite& sprite, std::string_view picture)
{
    sprite.setPicture(picture);
    sparkleAt(sprite);
}

void dressObject(Room& room, int object, int item, std::string_view picture)
{
    Sprite& sprite = *room.roomObjects[object];
    if (object == kHomeTheatre)
        sprite.setPosition(item == kPlainLook ? kObjects[object].neglected.position : kDressedHomeTheatre);
    // Item 0 needs the scale too: the plain picture of category 14 is LVR_BigJummar_2.png, not the
    // small one that showRepaired() gives them at scale 1.
    if (object == kLeftSmallChandelier || object == kRightSmallChandelier)
        sprite.setScale(0.65f); // They share the pictures of the big ones.
    dressSprite(sprite, picture);
}

} // namespace

std::string Decoration::picture(int item) const
{
    // For the sofa, item 0 gives LVR_Sofa_2.png and item 3 gives LVR_Deco_UseItem_9_3.png.
    return item == kPlainLook ? std::string(plainPicture) : fmt::format("{}_{}.png", looksPrefix, item);
}

std::string Decoration::thumb(int item) const
{
    return fmt::format("LVR_Deco_SubThumb_{}_{}.png", category, item);
}

std::string Decoration::mainThumb() const
{
    return fmt::format("LVR_MainThumb_{}.png", name);
}

int Decoration::whichItem() const
{
    // Category 20 gives 28 + 20 - 20 = 28, the first number after the objects, and category 25
    // gives 33.
    if (category >= kTelevisionTableLooks)
        return kObjectCount + category - kTelevisionTableLooks;
    // The first object with that restored picture stands for the category: the stools give 10, not
    // 11, and the chandeliers give 17, because the small one at 16 is restored to another picture.
    return static_cast<int>(std::ranges::find(kObjects, plainPicture, &RoomObject::restored) - kObjects);
}

std::span<const Decoration> decorations()
{
    return kDecorations;
}

const Decoration& decorationOf(int category)
{
    // The result is dereferenced without a check, which is why the category has to exist.
    return *std::ranges::find(kDecorations, category, &Decoration::category);
}

void dress(Room& room, int category, int item)
{
    const std::string picture = decorationOf(category).picture(item);
    switch (category) {
    case kTelevisionTableLooks:
        // Each look has doors of its own.
        for (Sprite* door : room.tvTableDoors)
            door->setVisible(item == kPlainLook);
        return dressSprite(*room.tvTable, picture);
    case kCeilingLooks:
        // The mirror is a sprite with a picture of its own, so without this it would go on showing
        // the old ceiling beyond the edge.
        room.ceilingMirror->setPicture(picture);
        return dressSprite(*room.ceiling, picture);
    case kWallLooks:
        return dressSprite(*room.wall, picture);
    case kFloorLooks:
        room.floorMirror->setPicture(picture);
        return dressSprite(*room.floor, picture);
    case kWindowLooks:
        return dressSprite(*room.windowSprite, picture);
    case kCurtainLooks:
        return dressSprite(*room.curtainSprite, picture);
    default:
        // One category can cover several objects: 14 goes to the chandeliers at 16, 17, 19 and 20,
        // but only to those already repaired. An object without a task, like the flower pot, has
        // no repair to ask about and is dressed at once.
        for (int object = 0; object < kObjectCount; ++object)
            if (const RoomObject& row = kObjects[object]; row.category == category && (!row.task || isRepaired(row)))
                dressObject(room, object, item, picture);
    }
}

} // namespace ombrevale
