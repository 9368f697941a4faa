#pragma once

#include "engine/action.h"
#include "engine/geometry.h"

#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace ombrevale {

class DrawList;
class Layer;
class Node;

using NodePtr = std::shared_ptr<Node>;

/// Something in a scene. A node has a place in its parent's space, a space of its own whose origin is its bottom left
/// corner, children that it owns, and the actions that it runs. Time passes for it only while it is in the running
/// scene.
///
/// Code keeps plain references and pointers to nodes that its own node owns; a call-back that captures a `NodePtr` to
/// an ancestor would keep the scene alive for ever. A removed node lives until the step is over.
class Node {
public:
    using TimerId = std::uint32_t;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree.

    /// Children with a negative z are drawn behind their parent; equal z draws in the order added.
    template <class Kind>
    Kind& add(std::shared_ptr<Kind> child, int z = 0)
    {
        Kind& added = *child;
        adopt(std::move(child), z);
        return added;
    }

    /// Builds a child at z 0.
    template <class Kind, class... Arguments>
    Kind& add(Arguments&&... arguments)
    {
        return add(std::make_shared<Kind>(std::forward<Arguments>(arguments)...));
    }

    /// Ends the actions, timers and listeners of the node and of everything in it.
    void removeFromParent();

    /// The node keeps its position's numbers, and goes on with what it is doing.
    void moveToParent(Node& parent, int z);

    [[nodiscard]] Node* parent() const { return parent_; }
    /// In drawing order.
    [[nodiscard]] std::span<const NodePtr> children() const { return children_; }

    [[nodiscard]] int z() const { return z_; }
    /// A new z counts as adding the node again.
    void setZ(int z);

    [[nodiscard]] int globalZ() const { return globalZ_; }
    /// Above 0, the node (not its children) is drawn after everything of a lower global z, wherever it is in the tree.
    void setGlobalZ(int z) { globalZ_ = z; }

    // Space.

    [[nodiscard]] Vec2 position() const { return position_; }
    [[nodiscard]] float x() const { return position_.x; }
    [[nodiscard]] float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }

    [[nodiscard]] Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }

    /// Degrees, clockwise.
    [[nodiscard]] float rotation() const { return rotation_; }
    void setRotation(float degrees);

    /// The point that stands at the position and that the node turns and scales about, as fractions of its size.
    [[nodiscard]] Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    /// Before scaling.
    [[nodiscard]] Size size() const { return size_; }
    /// In the node's own space.
    [[nodiscard]] Vec2 centre() const { return size_.centre(); }

    /// The upright box around the scaled and rotated node, in its parent's space, whether it is visible or not.
    [[nodiscard]] Rect box() const;

    /// From the node's own space into the scene's, and back.
    [[nodiscard]] Vec2 toScene(Vec2 point) const { return sceneTransform().apply(point); }
    [[nodiscard]] Vec2 fromScene(Vec2 point) const { return sceneTransform().undo(point); }
    [[nodiscard]] Transform sceneTransform() const;

    /// The node's position as a point of another node's space.
    [[nodiscard]] Vec2 positionIn(const Node& space) const;

    // Looks. Visibility passes to children; opacity and colour do not.

    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }

    [[nodiscard]] std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

    /// For opacities that have names.
    template <class Named>
    requires std::is_enum_v<Named>
    [[nodiscard]] bool is(Named opacity) const { return opacity_ == static_cast<std::uint8_t>(opacity); }

    template <class Named>
    requires std::is_enum_v<Named>
    void set(Named opacity) { opacity_ = static_cast<std::uint8_t>(opacity); }

    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    // Time.

    void run(Action action);
    /// True from the moment an action is run until it ends. Timers do not count.
    [[nodiscard]] bool runsAction() const;
    /// Leaves timers alone.
    void stopActions();

    /// A one-shot timer.
    TimerId after(float seconds, Callback callback);
    void cancel(TimerId timer);

    // For the engine.

    /// Moves that add up leave rounding errors. The latest move tells where it is heading, and each move that ends
    /// within a hair of that point ends on it.
    void aimAt(Vec2 destination) { destination_ = destination; }
    void settle();

    /// Appends the nodes of this tree that have something to do, and marks their actions as due. What is run from here
    /// on waits for the next step.
    void gatherBusy(std::vector<Node*>& busy);
    void step();
    void drawTree(DrawList& list, const Transform& parentToScene) const;
    [[nodiscard]] virtual Layer* asLayer() { return nullptr; }

protected:
    void setSize(Size size) { size_ = size; }
    /// Makes the position that of the bottom left corner; the anchor is then only what the node scales about.
    void positionByCorner() { positionedByCorner_ = true; }
    void clipChildren() { clips_ = true; }
    /// Whether `update` is called on every step.
    void setUpdating(bool updating) { updating_ = updating; }

    virtual void update() {}
    virtual void draw(DrawList&, const Transform& /*toScene*/) const {}
    /// The node, or one of its ancestors, has been removed.
    virtual void onRemoved() {}

private:
    struct Running {
        Action action;
        TimerId timer; ///< 0 for a plain action.
    };

    void adopt(NodePtr child, int z);
    [[nodiscard]] NodePtr detach();
    void start(Action action, TimerId timer);
    void endTree();
    [[nodiscard]] Transform localTransform() const;

    std::vector<NodePtr> children_;
    std::vector<Running> running_;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_{0.5f, 0.5f};
    Vec2 heading_{1, 0}; ///< Where the rotation turns the x axis.
    Size size_;
    Color color_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool positionedByCorner_ = false;
    bool clips_ = false;
    bool updating_ = false;
    int z_ = 0;
    int globalZ_ = 0;
    float rotation_ = 0;
    std::uint32_t due_ = 0;
    TimerId lastTimer_ = 0;
    Vec2 destination_;
    Node* parent_ = nullptr;
};

} // namespace ombrevale
