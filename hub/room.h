#pragma once

#include "engine/layer.h"
#include "hub/fireplace.h"
#include "hub/mess.h"
#include "hub/objects.h"

namespace ombrevale {

/// The living room and all that is in it, as neglected as on the first day. It is wider than the screen and scrolls
/// sideways. It takes no input and knows nothing of progress: the chores, the task road and the looks work on it.
class Room : public Layer {
public:
    // The room's x when that part of it is in view.
    static constexpr float kLeftEnd = 625;
    static constexpr float kMiddle = 0;
    static constexpr float kRightEnd = -625;

    // The current chore's rings count up from 0. These may show beside them.
    static constexpr int kTableLampRing = 26;
    static constexpr int kFlowerPotRing = 27;
    static constexpr int kFirstDoorRing = 28;

    Room();

    void scrollTo(float view);
    /// The finger wins over a scroll that is under way.
    void scrollBy(float offset);

    void showRing(int ring, const Node& target);
    void hideRing(int ring) { hintRings.at(ring)->hide(); }
    /// Whether the ring is on show, with the touch inside it.
    [[nodiscard]] bool ringHolds(int ring, const Touch& touch) const;

    /// Makes the sprite available, and puts a ring on it.
    void offer(Sprite& target, int ring);

    /// Gives the object its restored picture and place. Its button becomes a decorate badge, or goes.
    void showRepaired(int object);
    void shutDoor(int door);

    /// The clean buttons and the badges come out, which they do once the chores are over.
    void showButtons();
    void removeButtons();

    Sprite* ceiling;
    Sprite* ceilingMirror;
    Sprite* wall;
    Sprite* floor;
    Sprite* floorMirror;

    Sprite* windowSprite;  ///< Can be decorated once it is available.
    Sprite* curtainSprite; ///< The same.
    Sprite* tvTable;
    Sprite* windowDecorButton;
    Sprite* curtainDecorButton;
    Sprite* tvTableDecorButton;

    Sprites tvTableDoors;
    Sprites smallFrames;
    Fireplace fireplace;
    Sprites roomObjects;  ///< By object index.
    Sprites cleanButtons; ///< By object index.
    std::map<Mess, Stains> mess;

private:
    void addSurfaces();
    void addFixtures();
    void addObjects();

    Emitter* boardSpark;
    Sprites hintRings;
};

} // namespace ombrevale
