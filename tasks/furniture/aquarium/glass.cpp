/*
 * Lays three kinds of dirt on the front of the tank and makes the stage that removes each kind.
 * Sponge and brush use ready-made strokes over lists of sprites, while the scrubber has a stroke
 * of its own for a single patch, with a turning head, a hum and particles. placeGrime() has to run
 * first, since its result tells each stage which sprites to clear.
 */
#include "tasks/furniture/aquarium/glass.h"

#include "tasks/common/stroke.h"
#include "tasks/furniture/aquarium/tank.h"

namespace ombrevale::aquarium {
namespace {

constexpr Pose kOnGlass{.z = kGlassZ};

constexpr Placement kSmears[] = {
    {"LVR_PopFish_SpongeDirt_0.png", {576.51f, 583.39f}, kOnGlass},
    {"LVR_PopFish_SpongeDirt_1.png", {352.26f, 531.19f}, kOnGlass},
    {"LVR_PopFish_SpongeDirt_2.png", {582.66f, 426.03f}, kOnGlass},
    {"LVR_PopFish_SpongeDirt_3.png", {162.82f, 575.71f}, kOnGlass},
};

constexpr Placement kCrusts[] = {
    {"LVR_PopFish_BrushDirt_0.png", {650.24f, 667.83f}, kOnGlass},
    {"LVR_PopFish_BrushDirt_1.png", {576.51f, 692.39f}, kOnGlass},
    {"LVR_PopFish_BrushDirt_2.png", {413.7f, 690.85f}, kOnGlass},
    {"LVR_PopFish_BrushDirt_3.png", {166.91f, 663.22f}, kOnGlass},
    {"LVR_PopFish_BrushDirt_4.png", {137.22f, 352.34f}, kOnGlass},
    {"LVR_PopFish_BrushDirt_5.png", {461.82f, 350.03f}, kOnGlass},
    {"LVR_PopFish_BrushDirt_6.png", {625.66f, 353.1f}, kOnGlass},
};

constexpr Placement kAlgae{"LVR_PopFish_ScrubDirt.png", {385.02f, 523.51f}, kOnGlass};

constexpr Tool kScrubber{.item = "LVR_PopFish_PnlToolScrubber.png",
                         .picture = "LVR_PopFish_UseToolScrub_1.png",
                         .reach = {-70, 80, 30, 30},
                         .holdOffset = {-30, 30},
                         .takeOffset = Vec2{-30, 25},
                         .z = kToolZ};

/// Rubbing with a motor: the head spins and hums for as long as the tool is held.
class Scrubbing : public Stroke {
public:
    // Stroke is constructed before the fields below, so these hooks may only be stored at this
    // point. They use the head and the emitter, which are null until build() has run.
    explicit Scrubbing(Sprite& dirt)
        : Stroke({{&dirt}}, kRubPace,
                 {.sound = kWipeSound,
                  .exit = Exit::Swing,
                  .onTake = [this] { switchOn(); },
                  .onRelease = [this] { switchOff(); },
                  .onSound = [this] { glassParticle->restart(); },
                  .onDone =
                      [this](int) {
                          // The dirt can be gone while the tool is still held, so the hum is cut
                          // here too and doesn't wait for a release.
                          glassParticle->stop();
                          hum_.stopAllEffects();
                      }})
    {
    }

private:
    void build() override
    {
        Stroke::build();
        // The particles hang on the head, and the head on the tool, so neither needs moving by
        // hand.
        scrubberHead = &createSprite(tool(), "LVR_PopFish_UseToolScrub_2.png", {28.97f, 72.49f}, -1);
        glassParticle = &placeEmitter(*scrubberHead, "GlassCleanParticle.plist", scrubberHead->centre(),
                                      {.z = -1, .grouped = true});
    }

    void switchOn()
    {
        // One turn takes 0.3 s, and the loop has no end of its own, so switchOff() has to stop it.
        scrubberHead->run(forever(rotateBy(0.3f, 360)));
        hum_.start("Trimmer.mp3");
    }

    void switchOff()
    {
        scrubberHead->stopActions();
        hum_.stopAllEffects();
    }

    Sprite* scrubberHead = nullptr;
    Emitter* glassParticle = nullptr;
    LoopingSound hum_;
};

} // namespace

Grime placeGrime(Node& scene)
{
    return {placeAll(scene, kSmears), placeAll(scene, kCrusts), place(scene, kAlgae)};
}

StagePtr scrubGlass(const Grime& grime)
{
    return useTool(kScrubber.arrivingAt({387.07f, 156.59f}), std::make_unique<Scrubbing>(grime.scrubDirt));
}

StagePtr spongeGlass(const Grime& grime)
{
    // The shared tool gets the tank's tool z, 5, which puts it in front of the dirt at 3.
    return useTool(kSponge.arrivingAt({370.69f, 159.66f}).with(&Tool::z, kToolZ),
                   rub(grime.spongeDirts, {.sound = kSoapSound, .exit = Exit::Swing}));
}

StagePtr brushTrim(const Grime& grime)
{
    return useTool(kBrush.arrivingAt({384, 160.43f}).with(&Tool::z, kToolZ), scrub(grime.brushDirts));
}

} // namespace ombrevale::aquarium
