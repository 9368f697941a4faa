#pragma once

#include "tasks/common/stage.h"
#include "tasks/common/tool.h"

#include <optional>

namespace ombrevale {

/// How loose parts behave in the hand.
struct Handling {
    Vec2 holdOffset = kAboveFinger;
    /// What must meet the goal, from the finger.
    Rect reach = kUsualReach;
    /// A small part is also taken by a press nearer than this to its position.
    float grabRadius = 0;
    /// Otherwise it lies still until the finger first moves.
    bool jumpsToHand = false;
    /// Its z while it is carried.
    std::optional<int> carryZ = {};
    /// Let go, it keeps that z until it is home. Otherwise it drops back under what covered it at once, and flies home
    /// behind it.
    bool staysInFrontUntilHome = false;
    void (*takeSound)() = TapItem;
    /// Whether it flies home with the sound of a tool.
    bool releaseSound = false;

    // These are told the part's index.
    std::function<void(int)> onTake = {};
    std::function<void(int)> onRelease = {};
    std::function<void(int)> onReturn = {};
};

/// The base of stages in which the player drags parts that lie about, one at a time, to some goal. A part can be taken
/// while it is `State::Available`; let go of too early, it flies back to where it was taken, under whatever lay over
/// it.
class Carry : public Stage {
public:
    void onPress(Vec2 finger) override;
    void onMove(Vec2 finger) override;
    void onRelease() override;

protected:
    /// The parts are busy until the stage offers them.
    Carry(Sprites parts, Handling handling);

    [[nodiscard]] int count() const { return static_cast<int>(parts_.size()); }
    [[nodiscard]] Sprite& part(int index) const { return *parts_[index]; }
    [[nodiscard]] bool isHeld(int index) const { return pickedPart == index; }
    void offerAll();

    [[nodiscard]] virtual bool isUnder(int index, Vec2 finger) const;
    virtual void taken(int /*index*/) {}
    [[nodiscard]] virtual Rect goal(int index) const = 0;
    /// The part has reached its goal. It is out of the hand, and busy.
    virtual void delivered(int index) = 0;
    virtual void released(int /*index*/) {}
    virtual void returned(int /*index*/) {}

private:
    void lift(Sprite& sprite);
    void putBack(Sprite& sprite);

    Sprites parts_;
    Handling handling_;
    std::optional<int> pickedPart;
    Vec2 savedPosition;
    int savedZ_ = 0;
    std::vector<std::weak_ptr<Node>> covers_; ///< Those of the part's own z that were drawn after it.
};

} // namespace ombrevale
