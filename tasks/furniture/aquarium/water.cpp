/*
 * Runs the hose for both halves of the water change, out and then in. Two bars stand at the same
 * place, one that starts full and one that starts empty: draining takes the first from 100 to 0,
 * and refilling takes the second from 0 to 100. Pumping does either job according to its Flow, on
 * the same pipe and bubbles. A tap fades the pipe in, start() sets the water going, and stop()
 * ends it after kFlowing seconds.
 */
#include "tasks/furniture/aquarium/water.h"

#include "tasks/common/tool_panel.h"
#include "tasks/furniture/aquarium/tank.h"

namespace ombrevale::aquarium {
namespace {

constexpr Tool kHose = tappedItem("LVR_PopFish_PnlToolPipe.png").arrivingAt({357.38f, 163.5f});
constexpr std::string_view kDryPipe = "LVR_PopFish_WaterPipeAnim_0.png";
constexpr float kFlowing = 5;

enum class Flow { Out, In };

class Pumping : public Job {
public:
    Pumping(const Water& water, Flow flow) : water_(water), flow_(flow) {}

    void onTake() override
    {
        panel().letGo();
        water_.pipe.run(sequence(fadeIn(0.5f), call([this] { start(); }), delay(kFlowing), call([this] { stop(); })));
    }

private:
    void start()
    {
        std::vector<PicturePtr> frames =
            loadFrames({"LVR_PopFish_WaterPipeAnim_1.png", "LVR_PopFish_WaterPipeAnim_2.png",
                        "LVR_PopFish_WaterPipeAnim_3.png", "LVR_PopFish_WaterPipeAnim_4.png"});
        // Frames 1 to 4 are played as 4 to 1 when water leaves. The bar takes kFlowing as well, so
        // it runs out just as stop() is due.
        if (flow_ == Flow::Out) {
            std::ranges::reverse(frames);
            water_.tankBubbleParticle.stop();
            water_.dirty.run(progressFromTo(kFlowing, 100, 0));
            gurgle_.start("water pour out side.mp3");
        } else {
            water_.tankBubbleParticle.restart();
            water_.clean.run(progressFromTo(kFlowing, 0, 100));
            gurgle_.start("water pour.mp3");
        }
        water_.pipe.run(forever(animate(std::move(frames), 0.1f)));
    }

    void stop()
    {
        gurgle_.stopAllEffects();
        setParticle(panel().board(), tankCentre(), false);
        // This ends the endless animation, which would otherwise put its next frame over the dry
        // picture. The fade-out has to be started after it, or it would be stopped as well.
        water_.pipe.stopActions();
        water_.pipe.setPicture(kDryPipe);
        water_.pipe.run(fadeOut(1));
        panel().finish();
        appritiation();
    }

    Water water_;
    Flow flow_;
    LoopingSound gurgle_;
};

ProgressBar& placeLevel(Node& scene, std::string_view picture, float percent)
{
    ProgressBar& level = scene.add(std::make_shared<ProgressBar>(picture, percent), kContentsZ);
    level.setPosition(tankCentre());
    return level;
}

} // namespace

Water placeWater(Node& scene)
{
    return {place(scene, {kDryPipe, {629.76f, 634.05f}, {.z = kDippedZ, .opacity = 0}}),
            placeLevel(scene, "LVR_PopFish_Water_0.png", 100), placeLevel(scene, "LVR_PopFish_Water_1.png", 0),
            placeEmitter(scene, "AquariamBubblePart.plist", {374.78f, 405.3f}, {.z = kContentsZ, .running = true})};
}

StagePtr drain(const Water& water)
{
    return useTool(kHose, std::make_unique<Pumping>(water, Flow::Out));
}

StagePtr refill(const Water& water)
{
    return useTool(kHose, std::make_unique<Pumping>(water, Flow::In));
}

} // namespace ombrevale::aquarium
