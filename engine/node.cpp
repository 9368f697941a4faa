/*
 * Keeps the scene tree, places nodes in space, and runs and draws them. Children stay sorted by z,
 * which drawing relies on. gatherBusy first fixes how many actions are due, then step advances
 * those. Removing a node or stopping an action only marks motions as stopped, and step erases
 * them.
 */
#include "engine/node.h"

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/motion.h"

#include <cassert>

namespace ombrevale {

// A child held elsewhere may outlive its parent and must not point to it.
Node::~Node()
{
    for (const NodePtr& child : children_)
        child->parent_ = nullptr;
}

void Node::adopt(NodePtr child, int z)
{
    assert(!child->parent_);
    child->parent_ = this;
    child->z_ = z;
    // Equal z goes last: into z 0, 1, 5 a new 1 is inserted before the 5.
    const auto after = std::ranges::upper_bound(children_, z, {}, &Node::z_);
    children_.insert(after, std::move(child));
}

NodePtr Node::detach()
{
    std::vector<NodePtr>& siblings = parent_->children_;
    const auto found = std::ranges::find(siblings, this, &NodePtr::get);
    // Taken out before the erase, which could otherwise destroy the node this runs on.
    NodePtr self = std::move(*found);
    siblings.erase(found);
    parent_ = nullptr;
    return self;
}

void Node::removeFromParent()
{
    if (!parent_)
        return;
    endTree();
    // The removal may come from the node's own call-back, which must be able to finish.
    engine().keepUntilStepEnds(detach());
}

void Node::endTree()
{
    for (Running& running : running_)
        running.action.motion().stopped = true;
    onRemoved();
    for (const NodePtr& child : children_)
        child->endTree();
}

void Node::moveToParent(Node& parent, int z)
{
    assert(parent_);
    parent.adopt(detach(), z);
}

void Node::setZ(int z)
{
    if (parent_ && z != z_)
        moveToParent(*parent_, z);
}

void Node::setRotation(float degrees)
{
    rotation_ = degrees;
    // Clockwise with y up: 90 degrees gives (0, -1).
    heading_ = {std::cos(radians(degrees)), -std::sin(radians(degrees))};
}

Transform Node::localTransform() const
{
    Transform local{heading_ * scale_.x, Vec2{-heading_.y, heading_.x} * scale_.y, position_};
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // Puts the pivot back in place after turning and scaling. Size 100 by 40, scale 2, a centre
    // anchor and position (10, 10) give a pivot of (50, 20) that turns into (100, 40), so the
    // origin is (-90, -30), or (-40, -10) when positioned by corner.
    local.origin += (positionedByCorner_ ? pivot : Vec2{}) - local.turn(pivot);
    return local;
}

Transform Node::sceneTransform() const
{
    return parent_ ? parent_->sceneTransform() * localTransform() : localTransform();
}

Rect Node::box() const
{
    if (scale_.x == 0 || scale_.y == 0)
        return Rect::at(position_, {});
    return Rect::around(localTransform().corners(Rect::at({}, size_)));
}

Vec2 Node::positionIn(const Node& space) const
{
    if (parent_ == &space)
        return position_;
    return space.fromScene(parent_ ? parent_->toScene(position_) : position_);
}

void Node::settle()
{
    constexpr float kHair = 0.01f;
    if (distance(position_, destination_) < kHair)
        position_ = destination_;
}

void Node::start(Action action, TimerId timer)
{
    // Start values are read now, though the first advance waits until gatherBusy has counted the
    // action.
    action.motion().start(*this);
    running_.push_back({std::move(action), timer});
}

void Node::run(Action action)
{
    start(std::move(action), 0);
}

bool Node::runsAction() const
{
    return std::ranges::any_of(
        running_, [](const Running& running) { return running.timer == 0 && !running.action.motion().stopped; });
}

void Node::stopActions()
{
    for (Running& running : running_)
        if (running.timer == 0)
            running.action.motion().stopped = true;
}

Node::TimerId Node::after(float seconds, Callback callback)
{
    // Ids start at 1, because 0 marks plain actions and is ignored by cancel.
    start(sequence(delay(seconds), call(std::move(callback))), ++lastTimer_);
    return lastTimer_;
}

void Node::cancel(TimerId timer)
{
    for (Running& running : running_)
        if (timer != 0 && running.timer == timer)
            running.action.motion().stopped = true;
}

void Node::gatherBusy(std::vector<Node*>& busy)
{
    if (updating_ || !running_.empty()) {
        due_ = static_cast<std::uint32_t>(running_.size());
        busy.push_back(this);
    }
    for (const NodePtr& child : children_)
        child->gatherBusy(busy);
}

void Node::step()
{
    bool anyStopped = false;
    // By index: a call-back may run more actions, which moves the list but not the motions.
    for (std::uint32_t i = 0; i < due_; ++i) {
        Motion& motion = running_[i].action.motion();
        Motion::Step time{*this, motion};
        if (!motion.stopped && motion.advance(time))
            motion.stopped = true;
        anyStopped |= motion.stopped;
    }
    // Erased only after the loop, so that the indexes stay valid.
    if (anyStopped)
        std::erase_if(running_, [](const Running& running) { return running.action.motion().stopped; });
    if (updating_)
        update();
}

void Node::drawTree(DrawList& list, const Transform& parentToScene) const
{
    if (!visible_ || scale_.x == 0 || scale_.y == 0)
        return;
    const Transform toScene = parentToScene * localTransform();
    // A turned node clips to the upright box around it.
    const std::uint16_t outerClip = clips_ ? list.pushClip(Rect::around(toScene.corners(Rect::at({}, size_)))) : 0;

    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->drawTree(list, toScene);
    // Opacity 0 hides only the node itself; invisibility and zero scale hide the whole tree.
    if (opacity_ > 0)
        draw(list, toScene);
    for (; child != children_.end(); ++child)
        (*child)->drawTree(list, toScene);

    if (clips_)
        list.popClip(outerClip);
}

} // namespace ombrevale
