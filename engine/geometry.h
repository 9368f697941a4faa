#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace ombrevale {

/// A point or an offset in design points. The origin is at the bottom left and y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

[[nodiscard]] inline float distance(Vec2 a, Vec2 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

[[nodiscard]] constexpr float radians(float degrees)
{
    return degrees * 0.017453292f;
}

struct Size {
    float width = 0;
    float height = 0;

    [[nodiscard]] constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle, given by its bottom left corner. Its edges belong to it; one without area holds no point and
/// meets nothing.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] static constexpr Rect at(Vec2 corner, Size size)
    {
        return {corner.x, corner.y, size.width, size.height};
    }

    [[nodiscard]] static constexpr Rect around(const std::array<Vec2, 4>& p)
    {
        const float left = std::min(std::min(p[0].x, p[1].x), std::min(p[2].x, p[3].x));
        const float right = std::max(std::max(p[0].x, p[1].x), std::max(p[2].x, p[3].x));
        const float bottom = std::min(std::min(p[0].y, p[1].y), std::min(p[2].y, p[3].y));
        const float top = std::max(std::max(p[0].y, p[1].y), std::max(p[2].y, p[3].y));
        return {left, bottom, right - left, top - bottom};
    }

    [[nodiscard]] constexpr float right() const { return x + width; }
    [[nodiscard]] constexpr float top() const { return y + height; }
    [[nodiscard]] constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] constexpr Rect movedBy(Vec2 offset) const { return {x + offset.x, y + offset.y, width, height}; }

    [[nodiscard]] constexpr bool contains(Vec2 point) const
    {
        return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }

    [[nodiscard]] constexpr bool meets(const Rect& other) const
    {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top() && !empty() &&
               !other.empty();
    }

    /// The part that both cover; empty when there is none.
    [[nodiscard]] constexpr Rect within(const Rect& other) const
    {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::min(right(), other.right()) - left, std::min(top(), other.top()) - bottom};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Takes points from one space into another: where that space's axes point, and where its origin lies.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    [[nodiscard]] constexpr Vec2 turn(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    [[nodiscard]] constexpr Vec2 apply(Vec2 point) const { return origin + turn(point); }

    /// Bottom left, bottom right, top right, top left.
    [[nodiscard]] constexpr std::array<Vec2, 4> corners(const Rect& rect) const
    {
        const Vec2 corner = apply({rect.x, rect.y});
        const Vec2 across = xAxis * rect.width;
        const Vec2 up = yAxis * rect.height;
        return {corner, corner + across, corner + across + up, corner + up};
    }

    /// The way back. A space at scale 0 has none, and yields a point far from everything.
    [[nodiscard]] constexpr Vec2 undo(Vec2 point) const
    {
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0)
            return {-1e9f, -1e9f};
        const Vec2 p = point - origin;
        return {(p.x * yAxis.y - p.y * yAxis.x) / area, (p.y * xAxis.x - p.x * xAxis.y) / area};
    }

    /// First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner)
    {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
    }
};

/// A tint: a picture's colours are multiplied by it, so white changes nothing.
struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

} // namespace ombrevale
