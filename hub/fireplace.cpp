/*
 * Draws the parts of the fireplace around its breast and switches them from broken to burning.
 * They are added in two calls, so that the room can put the breast between them. Both must come
 * before showRepaired, which uses the sprites they leave in the members. The tiles can also be put
 * away on their own.
 */
#include "hub/fireplace.h"

#include "engine/engine.h"
#include "engine/random.h"
#include "hub/objects.h"

namespace ombrevale {
namespace {

constexpr Vec2 kHearthScale{0.3f, 0.3f};
constexpr Pose kLog{.scale = kHearthScale, .hidden = true};
constexpr Placement kLogs[] = {
    {"LVR_PopChimni_SetWood_0.png", {927.08f, 321.9f}, kLog},
    {"LVR_PopChimni_SetWood_1.png", {958.82f, 319.98f}, kLog},
    {"LVR_PopChimni_SetWood_2.png", {926.06f, 310.38f}, kLog},
    {"LVR_PopChimni_SetWood_3.png", {953.7f, 311.34f}, kLog},
};

constexpr Vec2 kSlots[] = {{935.27f, 616.47f}, {902.5f, 581.93f}, {986.47f, 565.62f}, {1019.24f, 599.2f}};
constexpr Vec2 kTiles[] = {{885.1f, 255.69f}, {904.55f, 180.85f}, {989.54f, 226.91f}, {1073.51f, 225.95f}};

} // namespace

void Fireplace::addHearth(Node& room)
{
    createSprite(room, "LVR_Chimni_BackPart.png", {949.61f, 337.25f}, 0, 1.2f, 1.1f);
    chimneyBackCrack = &createSprite(room, "LVR_Chimni_BackPart_Crack.png", {947.56f, 327.66f});
    chimneyWoods = placeAll(room, kLogs);
    woodFire = &place(room, {"LVR_PopChimni_WoodFire.png",
                             {944.49f, 309.42f},
                             {.anchor = {0.5f, 0.1f}, .scale = kHearthScale, .hidden = true}});
    fireParticle = &placeEmitter(room, "ChimniPopFirePart.plist", {943.46f, 332.45f}, {.z = 1, .grouped = true});
    fireParticle->setScale(kHearthScale);
}

void Fireplace::addGuardAndTiles(Node& room)
{
    for (const Vec2 gap : kSlots) {
        chimneySlots.push_back(&place(room, {"LVR_ChimniTileUse.png", gap, {.opacity = kGapOpacity}}));
        chimneySlots.back()->setColor(kBlack);
    }
    chimneyRailing = &createSprite(room, "LVR_Chimni_CrackRelling.png", {950.63f, 270.08f});
    for (const Vec2 spot : kTiles) {
        // Each loose tile lies at a random angle, chosen anew whenever the room is built.
        const auto turn = static_cast<float>(engine().random().between(0, 360));
        chimneyTiles.push_back(
            &place(room, {"LVR_ChimniTilePnl.png", spot, {.rotation = turn, .opacity = kNotYet.opacity}}));
    }
}

void Fireplace::showRepaired()
{
    // The visible fire marks the work as done; without this check a second call would add a second
    // endless pulse to it.
    if (woodFire->visible())
        return;
    chimneyBackCrack->hide();
    chimneyRailing->hide();
    // The repaired breast stands a little higher, so the tiles that were set would no longer lie in its courses.
    putTilesAway();
    for (Sprite* log : chimneyWoods)
        log->show();
    woodFire->show();
    // Width and height trade places every half second, 0.28 by 0.35 and back, and the anchor near
    // the foot keeps the base almost still.
    woodFire->run(forever(scaleTo(0.5f, {0.28f, 0.35f}), scaleTo(0.5f, {0.35f, 0.28f})));
    fireParticle->restart();
}

void Fireplace::putTilesAway()
{
    // The list copies the two vectors but not the sprites they point to, so hiding reaches the
    // ones in the room.
    for (const Sprites& group : {chimneySlots, chimneyTiles})
        for (Sprite* sprite : group)
            sprite->hide();
}

} // namespace ombrevale
