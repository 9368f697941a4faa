#pragma once

#include "engine/node.h"

namespace ombrevale {

/// The finger, in the scene's space. `Node::fromScene` takes it into any other.
struct Touch {
    Vec2 location;
    Vec2 previous;
};

/// A node as large as the design area that can listen to the finger and the back key. It is positioned by its bottom
/// left corner and scales about its centre.
///
/// A touch is offered to the listening layers from front to back, visible or not. Each one that claims it gets its
/// moves and its end; one that claims and swallows it hides it from those behind.
class Layer : public Node {
public:
    enum class Touches { PassOn, Swallow };

    Layer();

    /// Starts listening, to the back key as well. Calling it again changes only whether touches are swallowed.
    void registerTouch(Touches touches = Touches::PassOn);

    void DisableTouch() { touchEnabled_ = false; }
    void EnableTouch() { touchEnabled_ = true; }
    void HoldTouchOFF(float seconds);

    void DisableBackKey() { backKeyEnabled_ = false; }
    void EnableBackKey() { backKeyEnabled_ = true; }
    void HoldKeyBackOFF(float seconds);

    [[nodiscard]] Layer* asLayer() final { return this; }

protected:
    /// True claims the touch.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
    virtual void onBackKey() {}

    void onRemoved() override { listening_ = false; }

private:
    friend class Input;

    bool listening_ = false;
    bool swallows_ = false;
    bool touchEnabled_ = true;
    bool backKeyEnabled_ = true;
    bool hasTouch_ = false;
    TimerId touchHold_ = 0;
    TimerId backKeyHold_ = 0;
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    ColorLayer(Color fill, std::uint8_t opacity);

private:
    void draw(DrawList& list, const Transform& toScene) const override;
};

/// What the engine runs: one root layer and everything in it.
class Scene : public Node {
public:
    explicit Scene(std::shared_ptr<Layer> root) : root_(add(std::move(root))) {}

    [[nodiscard]] Layer& root() const { return root_; }

private:
    Layer& root_;
};

using ScenePtr = std::shared_ptr<Scene>;

template <std::derived_from<Layer> Root, class... Arguments>
[[nodiscard]] ScenePtr sceneOf(Arguments&&... arguments)
{
    return std::make_shared<Scene>(std::make_shared<Root>(std::forward<Arguments>(arguments)...));
}

} // namespace ombrevale
