#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ombrevale {

class Room;

// The decoration categories that are not one of the room's objects. Those have theirs in `kObjects`.
inline constexpr int kTelevisionTableLooks = 20;
inline constexpr int kCeilingLooks = 21;
inline constexpr int kWallLooks = 22;
inline constexpr int kFloorLooks = 23;
inline constexpr int kWindowLooks = 24;
inline constexpr int kCurtainLooks = 25;

/// The looks of a category are its items 1 to 5. Item 0 is the look that it has when just restored.
inline constexpr int kPlainLook = 0;
inline constexpr int kLookCount = 5;

/// Something that can be decorated, as the panel and the room both see it.
struct Decoration {
    /// How the panel shows it large.
    struct Preview {
        float scale = 1;
        float raysScale = 1.1f;
        float lift = 0;
    };

    int category;
    std::string_view name; ///< In the file name of its thumb in the strip.
    std::string_view plainPicture;
    std::string_view looksPrefix;
    float view; ///< The room's x that shows it.
    Preview preview = {};

    [[nodiscard]] std::string picture(int item) const;
    [[nodiscard]] std::string thumb(int item) const;
    [[nodiscard]] std::string mainThumb() const;
    /// The index of the object that its preview shows. What is no object counts on from the last of them.
    [[nodiscard]] int whichItem() const;
};

/// In the order of the panel's strip.
[[nodiscard]] std::span<const Decoration> decorations();
/// The category must exist.
[[nodiscard]] const Decoration& decorationOf(int category);

/// Puts a look on whatever of its category is repaired. Looks are not stored.
void dress(Room& room, int category, int item);

} // namespace ombrevale
