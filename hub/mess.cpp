/*
 * Strews the dirt and litter over the room from fixed tables and keeps track of which kinds are
 * cleared. placeMess() puts the sprites into the room and returns them grouped by kind, so that
 * callers can work through one kind at a time. Progress is kept for a whole kind, not for a single
 * stain, and recordCleared() and isCleared() meet in the store through the number of the kind.
 */
#include "hub/mess.h"

#include "hub/objects.h"
#include "shell/game_handler.h"

namespace ombrevale {
namespace {

// The positions are the room's own, so the mess scrolls along with it. Like the tables below, this
// one has no names for its rows: a stain is known only by its kind and its place in the list.
constexpr Placement kCobwebs[] = {
    {"LVR_SpiderWeb_2.png", {-590.18f, 235.54f}},  {"LVR_SpiderWeb_3.png", {-450.92f, 272}},
    {"LVR_SpiderWeb_3.png", {-381.29f, 294.07f}},  {"LVR_SpiderWeb_2.png", {-169.32f, 496.53f}},
    {"LVR_SpiderWeb_5.png", {-171.37f, 312.3f}},   {"LVR_SpiderWeb_11.png", {-291.18f, 808.38f}},
    {"LVR_SpiderWeb_10.png", {-206.18f, 746.97f}}, {"LVR_SpiderWeb_5.png", {507.9f, 534.91f}},
    {"LVR_SpiderWeb_4.png", {695.3f, 578.09f}},    {"LVR_SpiderWeb_4.png", {645.12f, 483.1f}},
    {"LVR_SpiderWeb_11.png", {644.1f, 713.38f}},   {"LVR_SpiderWeb_10.png", {699.39f, 707.63f}},
    {"LVR_SpiderWeb_10.png", {962.92f, 739.29f}},  {"LVR_SpiderWeb_8.png", {1066.34f, 806.46f}},
    {"LVR_SpiderWeb_8.png", {1056.1f, 472.54f}},   {"LVR_SpiderWeb_4.png", {994.66f, 390.98f}},
    {"LVR_SpiderWeb_5.png", {1274.22f, 850.8f}},   {"LVR_SpiderWeb_6.png", {1277.29f, 652.93f}},
};

// Serves four of the five grease stains and both window marks. The fourth grease stain brings a
// larger foam of 0.7.
constexpr Foam kFoam{.scale = {0.5f, 0.5f}};

// Each row carries its foam, as the sizes differ. The window marks all share one, so they get by
// with a plain table and pass the foam to placeStains() separately.
constexpr StainPlacement kGrease[] = {
    {{"LVR_SprayDirt_1.png", {623.66f, 538.75f}}, kFoam},
    {{"LVR_SprayDirt_2.png", {615.46f, 480.22f}}, kFoam},
    {{"LVR_SprayDirt_3.png", {666.66f, 650.05f}}, kFoam},
    {{"LVR_SprayDirt_4.png", {-565.61f, 286.4f}}, {.scale = {0.7f, 0.7f}}},
    {{"LVR_SprayDirt_5.png", {-379.24f, 349.72f}}, kFoam},
};

constexpr Placement kFloorDirt[] = {
    {"LVR_FloorDirt_2.png", {-118.12f, 146.56f}}, {"LVR_FloorDirt_1.png", {-335.21f, 146.41f}},
    {"LVR_FloorDirt_1.png", {997.74f, 153.98f}},  {"LVR_FloorDirt_1.png", {700.78f, 142.47f}},
    {"LVR_FloorDirt_2.png", {863.59f, 138.18f}},  {"LVR_FloorDirt_2.png", {1147.24f, 158.03f}},
};

constexpr Placement kCeilingDust[] = {
    {"LVR_JaduDirt_1.png", {-429.42f, 980.13f}},
    {"LVR_JaduDirt_3.png", {-184.68f, 720.1f}},
    {"LVR_JaduDirt_2.png", {74.39f, 963.82f}},
    {"LVR_JaduDirt_2.png", {537.6f, 882.26f}},
};

constexpr Placement kPuddles[] = {
    {"LVR_MopWater.png", {-254.31f, 194.28f}},
    {"LVR_MopWater.png", {-135.53f, 158.99f}},
    {"LVR_MopWater.png", {525.31f, 131.76f}},
    {"LVR_MopWater.png", {889.19f, 124.24f}},
};

constexpr Placement kSmears[] = {
    {"LVR_SpongeDirt_7.png", {-581.99f, 147.27f}}, {"LVR_SpongeDirt_9.png", {-397.67f, 238.42f}},
    {"LVR_SpongeDirt_3.png", {-205.16f, 121.36f}}, {"LVR_SpongeDirt_4.png", {-115.05f, 192.36f}},
    {"LVR_SpongeDirt_5.png", {228.35f, 582.89f}},  {"LVR_SpongeDirt_1.png", {446.46f, 530.11f}},
    {"LVR_SpongeDirt_6.png", {137.02f, 142.68f}},  {"LVR_SpongeDirt_12.png", {956.78f, 501.33f}},
    {"LVR_SpongeDirt_13.png", {945.51f, 529.16f}}, {"LVR_SpongeDirt_14.png", {954.73f, 470.62f}},
    {"LVR_SpongeDirt_15.png", {962.92f, 330.53f}}, {"LVR_SpongeDirt_10.png", {1027.43f, 317.1f}},
    {"LVR_SpongeDirt_3.png", {982.38f, 158.78f}},  {"LVR_SpongeDirt_2.png", {1271.14f, 366.04f}},
    {"LVR_SpongeDirt_11.png", {854.38f, 400.58f}},
};

// The last of the smears has this same picture. The table a stain stands in decides its kind, not
// the picture, so these wait for their own slot.
constexpr Placement kWindowMarks[] = {
    {"LVR_SpongeDirt_11.png", {-143.72f, 541.63f}},
    {"LVR_SpongeDirt_11.png", {-72.04f, 540.67f}},
};

// These lie to either side of the window's x of -102.76, but they are placed in the room and not
// on the window. If the window is moved, they and the window marks have to be moved by hand.
constexpr Placement kWindowDirt[] = {
    {"LVR_TowelDirt_3.png", {-138.6f, 611.67f}},
    {"LVR_TowelDirt_3.png", {-71.02f, 611.67f}},
};

// The same goes for the curtain, which hangs at the window's position.
constexpr Placement kCurtainDirt[] = {
    {"LVR_TowelDirt_1.png", {-212.33f, 650.05f}},
    {"LVR_TowelDirt_1.png", {-1.38f, 658.69f}},
    {"LVR_TowelDirt_2.png", {-224.62f, 524.36f}},
    {"LVR_TowelDirt_2.png", {22.17f, 523.4f}},
};

// The fan wing in the last row counts as litter like the rest, so the kind has 14 pieces to clear.
constexpr Placement kLitter[] = {
    {"LVR_DustbinItem_1.png", {140.6f, 201.75f}},    {"LVR_DustbinItem_2.png", {-444.78f, 406.34f}},
    {"LVR_DustbinItem_3.png", {-450.92f, 118.48f}},  {"LVR_DustbinItem_4.png", {-170.34f, 177.97f}},
    {"LVR_DustbinItem_5.png", {-20.84f, 119.44f}},   {"LVR_DustbinItem_6.png", {-247.14f, 122.98f}},
    {"LVR_DustbinItem_7.png", {299.01f, 230.74f}},   {"LVR_DustbinItem_8.png", {133.12f, 152.06f}},
    {"LVR_DustbinItem_9.png", {570.37f, 217.31f}},   {"LVR_DustbinItem_10.png", {473.09f, 265.29f}},
    {"LVR_DustbinItem_11.png", {603.14f, 380.43f}},  {"LVR_DustbinItem_12.png", {765.29f, 134.79f}},
    {"LVR_DustbinItem_13.png", {1178.98f, 166.46f}}, {"LVR_Fan_Wing.png", {454, 128.18f}},
};

// The null pointer stands for the missing foam. Code that walks a list of stains must check for it
// before it touches the foam.
Stains withoutFoam(Node& room, std::span<const Placement> table)
{
    Stains stains;
    for (Sprite* dirt : placeAll(room, table))
        stains.push_back({dirt, nullptr});
    return stains;
}

} // namespace

// The entries of a braced list are evaluated in the order they are written, and each one places
// its sprites as it is evaluated. That order therefore decides what covers what, while the
// finished map is sorted by number: grease is placed second, but as 27 it comes after the smears,
// 26, in the map. A kind listed twice would leave its second set of sprites in the room without an
// entry.
std::map<Mess, Stains> placeMess(Node& room)
{
    // From back to front.
    return {
        {Mess::Cobwebs, withoutFoam(room, kCobwebs)},
        {Mess::Grease, placeStains(room, kGrease)},
        {Mess::FloorDirt, withoutFoam(room, kFloorDirt)},
        {Mess::CeilingDust, withoutFoam(room, kCeilingDust)},
        {Mess::Puddles, withoutFoam(room, kPuddles)},
        {Mess::Smears, withoutFoam(room, kSmears)},
        {Mess::WindowMarks, placeStains(room, kWindowMarks, kFoam)},
        {Mess::WindowDirt, withoutFoam(room, kWindowDirt)},
        {Mess::CurtainDirt, withoutFoam(room, kCurtainDirt)},
        {Mess::Litter, withoutFoam(room, kLitter)},
    };
}

bool isCleared(Mess mess)
{
    return isSlotDone(static_cast<int>(mess));
}

void recordCleared(Mess mess)
{
    // This touches no sprite. It is meant for when the last stain of the kind is gone, because
    // restoreCleaning() will then show all of them as finished.
    GameHandler::get().setUserDefaultValue(static_cast<int>(mess));
}

} // namespace ombrevale
