#pragma once

#include "engine/geometry.h"

#include <optional>
#include <string_view>

namespace ombrevale {

/// Most things are carried above the finger, where the hand does not hide them.
inline constexpr Vec2 kAboveFinger{0, 80};
/// What such a thing touches: a small square at its centre.
inline constexpr Rect kUsualReach{0, 80, 30, 30};
inline constexpr Rect kWideReach{0, 80, 50, 50};

/// Something that the player takes from the panel: a tool, or a new part. Start from one of the tools below or from
/// `newPart`, and say where it lies and how it departs: `kTowel.waitingAt({392, 152}).takenAtFinger()`.
struct Tool {
    enum class Entry {
        Waiting,   ///< Slides in from the right, half transparent, and can be taken once it is there.
        Arriving,  ///< The same, but opaque.
        FromLeft,  ///< Slides in, and can be taken on the way.
        FromRight, ///< Likewise.
        PopUp,     ///< Grows in its slot.
    };

    std::string_view item;    ///< As it lies in the panel.
    std::string_view picture; ///< As it is carried.

    /// Its working end, from the finger. Empty: the whole carried picture.
    Rect reach = kUsualReach;
    Vec2 holdOffset = kAboveFinger;
    /// Where it is until the finger first moves, if that is not the same.
    std::optional<Vec2> takeOffset = {};
    Vec2 anchor{0.5f, 0.5f};
    float scale = 1;
    int z = 0;
    bool bubbles = false;
    /// It grows from nothing when it is taken.
    bool growsInHand = false;

    Vec2 slot = {};
    Entry entry = Entry::Waiting;
    /// Where the item slides in from, if not from off the screen.
    std::optional<Vec2> entersFrom = {};
    float itemScale = 1;
    float itemRotation = 0;
    /// The item is a supply, and does not leave the panel while one of it is carried.
    bool itemStays = false;

    template <class Value>
    [[nodiscard]] constexpr Tool with(Value Tool::*field, std::type_identity_t<Value> value) const
    {
        Tool changed = *this;
        changed.*field = value;
        return changed;
    }

    [[nodiscard]] constexpr Tool waitingAt(Vec2 at) const { return entering(Entry::Waiting, at); }
    [[nodiscard]] constexpr Tool arrivingAt(Vec2 at) const { return entering(Entry::Arriving, at); }
    [[nodiscard]] constexpr Tool fromLeft(Vec2 to) const { return entering(Entry::FromLeft, to); }
    [[nodiscard]] constexpr Tool fromRight(Vec2 to) const { return entering(Entry::FromRight, to); }
    [[nodiscard]] constexpr Tool poppingUpAt(Vec2 at) const { return entering(Entry::PopUp, at); }
    [[nodiscard]] constexpr Tool reaching(Rect area) const { return with(&Tool::reach, area); }
    [[nodiscard]] constexpr Tool takenAtFinger() const { return with(&Tool::takeOffset, Vec2{}); }

private:
    [[nodiscard]] constexpr Tool entering(Entry how, Vec2 at) const
    {
        return with(&Tool::entry, how).with(&Tool::slot, at);
    }
};

[[nodiscard]] constexpr Tool newPart(std::string_view item, std::string_view picture)
{
    return {item, picture};
}

/// An item that is not carried: its job lets go of it as soon as it is taken.
[[nodiscard]] constexpr Tool tappedItem(std::string_view item)
{
    return {item, {}};
}

/// Long tools are held by their bottom right corner.
inline constexpr Vec2 kByTheHandle{25, -50};

inline constexpr Tool kTowel{"LVR_PnlTowel.png", "LVR_TowelTool.png"};
inline constexpr Tool kBrush{"LVR_PnlBrush.png", "LVR_BrushTool.png", {-100, 80, 50, 50}};
inline constexpr Tool kSpray{"LVR_PnlSpray.png", "LVR_SprayTool_1.png", {-100, 170, 20, 20}};
inline constexpr Tool kNeedle{"LVR_PopChairThumbSoi.png", "LVR_PopChairUseSoi.png", kWideReach};
inline constexpr Tool kTrowel{"LVR_PopTipai_CementTool_1.png", "LVR_PopTipai_CementTool_1.png", {-50, 80, 50, 50}};
inline constexpr Tool kPlasterer{"LVR_PopTipai_ThumbPlaster.png", "LVR_PopTipai_PlasterUseTool.png"};
inline constexpr Tool kSponge{
    .item = "LVR_PnlSponge.png", .picture = "LVR_SpongeTool.png", .reach = kWideReach, .bubbles = true};
inline constexpr Tool kWebCleaner{.item = "LVR_PnlWebCleaner.png",
                                  .picture = "LVR_SpiderTool.png",
                                  .reach = {-50, 80, 30, 30},
                                  .holdOffset = kByTheHandle,
                                  .anchor = {1, 0}};
inline constexpr Tool kHammer{.item = "LVR_PnlHummer.png",
                              .picture = "LVR_HummerTool.png",
                              .reach = {-120, 100, 50, 50},
                              .holdOffset = kByTheHandle,
                              .anchor = {1, 0}};

} // namespace ombrevale
