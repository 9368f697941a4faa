/*
 * Moves the fish between tank and pot with a net, in three stages. Lowering waits for the net to
 * reach an arrow over the tank and sinks it; Fishing lets the finger sweep the sunken net and ends
 * by emptying it into the pot; Ferrying brings the fish back by a script. No fish sprite is
 * carried over from one place to another: one is hidden and its partner with the same index is
 * shown. Lowering and Fishing share one net sprite, while Ferrying gives its own tool another set
 * of net fish.
 */
#include "tasks/furniture/aquarium/net.h"

#include "tasks/common/task_scene.h"
#include "tasks/furniture/aquarium/tank.h"

namespace ombrevale::aquarium {
namespace {

constexpr Tool kNet = Tool{.item = "LVR_PopFish_PnlToolNet.png",
                           .picture = "LVR_PopFish_UseNet.png",
                           .reach = kLongToolReach,
                           .anchor = kLongToolGrip,
                           .z = kToolZ}
                          .arrivingAt({535.55f, 175.78f});

constexpr Vec2 kSunken{619.52f, 700.08f};
constexpr float kSweepLeft = 250;
constexpr float kSweepRight = 600;
constexpr float kBetweenCatches = 0.5f;

/// Goes over the pot, dips in, and stays there while the fish change places.
Action dipIntoPot(Callback dipped)
{
    // With the pot at (142.34, 220.31) the net stops at (192.34, 720.31) and dips to y 450.31. The
    // callback fires before the wait, and the swap that it starts has to fit into those 1.5 s.
    return sequence(moveTo(0.8f, FishPot::kPlace + Vec2{50, 500}), moveBy(0.5f, {0, -270}), call(std::move(dipped)),
                    delay(1.5f));
}

Action sinkIntoTank(Sprite& net, Vec2 point)
{
    return sequence(moveTo(0.5f, {point.x, kOverTheRim}), changeZ(net, kDippedZ), moveTo(0.5f, point));
}

/// The fish change places one after another, each after its `farewell`.
void handOver(const Sprites& from, const Sprites& to, float interval, const Action& farewell = delay(0))
{
    // With four fish and an interval of 0.2 s they start at 0, 0.2, 0.4 and 0.6 s. With a jump of
    // 0.5 s as the farewell, the last is swapped at 1.1 s. The partner shows before the old sprite
    // vanishes, so there is no gap between them.
    for (std::size_t i = 0; i < from.size(); ++i)
        from[i]->run(sequence(delay(interval * static_cast<float>(i)), farewell, call([next = to[i]] { next->show(); }),
                              vanish()));
}

/// The pot comes in with the net, which works by itself once it has been brought to the arrow.
class NetJob : public Job {
public:
    NetJob(Fish fish, Vec2 arrow) : fish_(std::move(fish)), arrow_(arrow) {}

    void onEnter() override { fish_.pot.enter(); }
    void onTake() override { hints().showArrowIndication(arrow_); }
    void onRelease() override { hints().HideArrowIndication(); }

    void onMove() override
    {
        if (!panel().reaches(hints().hintArrow.box()))
            return;
        hints().HideArrowIndication();
        // The panel lets go before the script runs, so that finger and script don't both move the
        // net.
        panel().letGo();
        tool().run(sequence(script(), call([this] { panel().finish(); })));
    }

protected:
    [[nodiscard]] virtual Action script() = 0;

    const Fish fish_;

private:
    Vec2 arrow_;
};

class Lowering : public NetJob {
public:
    using NetJob::NetJob;

private:
    Action script() override { return sinkIntoTank(tool(), kSunken); }
};

class Ferrying : public NetJob {
public:
    using NetJob::NetJob;

private:
    void build() override { netFish = placeNetFish(tool()); }

    Action script() override
    {
        // The script is built when the net reaches the arrow, so tool().position() in the last
        // move is the position at that moment, not where the net is by then. The swap into the
        // tank starts its last fish at 2.4 s, within the 3 s of swinging.
        return sequence(dipIntoPot([this] { handOver(fish_.potFish, netFish, 0.2f); }),
                        sinkIntoTank(tool(), centred(780.08f)), call([this] {
                            fish_.pot.leave();
                            handOver(netFish, fish_.tankFish, 0.8f);
                        }),
                        repeat(3, sequence(rotateBy(0.5f, -25), rotateBy(0.5f, 25))), moveBy(0.5f, {0, 350}),
                        changeZ(tool(), kForemostZ), moveTo(kSlide, tool().position() + kOffStage), call([this] {
                            setParticle(panel().board(), tankCentre(), false);
                            panel().task().lockInput(1.5f);
                            appritiation();
                        }));
    }

    Sprites netFish;
};

class Fishing : public Stage {
public:
    Fishing(Sprite& net, Fish fish) : net_(net), fish_(std::move(fish)), netFish(placeNetFish(net)) {}

    void begin() override { hints().oneWayHandIndication(kSunken + Vec2{0, 50}, kSunken + Vec2{-350, 50}); }

    void onPress(Vec2 finger) override
    {
        if (isFull() || !net_.box().contains(finger))
            return;
        TapItem();
        hints().HideHandIndication();
        held_ = true;
    }

    void onMove(Vec2 finger) override
    {
        if (!held_)
            return;
        net_.setPosition({std::clamp(finger.x, kSweepLeft, kSweepRight), net_.y()});
        // scoop() gives the net a delay of 0.5 s to run, and this loop stops as soon as the net
        // runs anything, so two fish that touch it at once are caught one after the other.
        for (std::size_t i = 0; i < netFish.size() && !net_.runsAction(); ++i)
            if (fish_.tankFish[i]->visible() && fish_.tankFish[i]->box().meets(net_.box()))
                scoop(i);
    }

    void onRelease() override { held_ = false; }

private:
    [[nodiscard]] bool isFull() const { return countToolDone == netFish.size(); }

    void scoop(std::size_t index)
    {
        fish_.tankFish[index]->hide();
        netFish[index]->show();
        sparkleAt(*fish_.tankFish[index]);
        ++countToolDone;
        net_.run(delay(kBetweenCatches));
        if (isFull())
            emptyIntoPot();
    }

    void emptyIntoPot()
    {
        appritiation();
        held_ = false;
        // The position in the last move is read now, at the last catch, and not when that move
        // starts. Once the net is up, its z goes back to 5, which leaves it behind the pot's front
        // at 10.
        net_.run(sequence(delay(0.5f), moveBy(0.5f, {0, 400}), changeZ(net_, kToolZ), dipIntoPot([this] {
                              handOver(netFish, fish_.potFish, 0.2f, jumpBy(0.5f, {-10, -10}, 20));
                          }),
                          moveBy(0.5f, {0, 300}), call([this] { fish_.pot.leave(); }),
                          moveTo(kSlide, net_.position() - kOffStage), call([this] { finish(); })));
    }

    Sprite& net_;
    const Fish fish_;
    const Sprites netFish;
    std::size_t countToolDone = 0;
    bool held_ = false;
};

} // namespace

std::unique_ptr<ToolPanel> lowerNet(const Fish& fish)
{
    return useTool(kNet, std::make_unique<Lowering>(fish, tankCentre() + Vec2{0, 265}));
}

StagePtr catchFish(Sprite& net, const Fish& fish)
{
    return std::make_unique<Fishing>(net, fish);
}

StagePtr bringBack(const Fish& fish)
{
    // Its item comes from where the first pass parked it, so that it shows up in its slot instead of sliding in.
    return useTool(kNet.with(&Tool::entersFrom, kParked),
                   std::make_unique<Ferrying>(fish, FishPot::kPlace + Vec2{0, 200}));
}

} // namespace ombrevale::aquarium
