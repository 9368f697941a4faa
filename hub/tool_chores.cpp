/*
 * Cleans the room with hand-held tools, one chore for each row of kToolStages. The player presses
 * the tool and drags it; each move shifts its working end to the finger and hits the stains it
 * meets, until all are finished and the tool slides away. Rubbing wears the dirt itself down.
 * Spraying and wiping are a pair of rows on the same stains: the first builds up foam, the second
 * takes off foam and dirt together and is the one that gets stored.
 */
#include "hub/chore.h"
#include "shell/controls.h"
#include "shell/screen.h"
#include "shell/sounds.h"
#include "shell/state.h"

namespace ombrevale {
namespace {

enum class Stroke {
    Rub,
    Spray, ///< Covers the stains in foam. It is not stored: the wiping that follows is.
    Wipe,  ///< Rubs off the foam with the stain.
};

// Dust is moved along with the finger, splashes hang on the tool, and suds are added to the sponge
// without an emitter in effect_.
enum class Effect { None, Dust, Splashes, Suds };

// One row of the table. All offsets are measured from the finger, so the picture and the part that
// cleans can be tuned apart.
struct ToolStage {
    std::string_view tool;
    Mess mess;
    Stroke stroke = Stroke::Rub;
    Vec2 anchor{0.5f, 0.5f};
    /// The tool and its working end, from the finger.
    Vec2 carriedAt{0, 80};
    // Shifted by the finger's place in the room. With the finger at (300, 200), the curtain
    // brush's {-100, 100, 30, 30} becomes {200, 300, 30, 30}.
    Rect workingEnd;
    RubSound sound = {};
    Effect effect = Effect::None;
    Vec2 dustAt = {};
    // For cloths that cover several stains at once: each move then works only on the first
    // unfinished one in the list.
    bool oneStainAtATime = false;
    /// What is left to do in the room when the stage ends.
    void (*afterwards)(const Workplace&) = nullptr;
};

constexpr Vec2 kByTheHandle{1, 0};
constexpr std::string_view kTowel = "LVR_TowelTool.png";
constexpr std::string_view kSpray = "LVR_SprayTool_1.png";
constexpr Rect kMist{-100, 170, 20, 20};

// The task road accepts the curtain's badge only while the curtain itself is Available, so both
// are set.
void offerCurtainLooks(const Workplace& at)
{
    at.room.curtainSprite->set(State::Available);
    at.room.curtainDecorButton->set(State::Available);
}

// Belongs to the wiping of the grease, the last row, so the window cannot be decorated from here
// before its final stains are gone.
void offerWindowLooks(const Workplace& at)
{
    at.room.windowSprite->set(State::Available);
}

void pauseInput(const Workplace& at)
{
    at.lockBriefly();
}

// clang-format off
constexpr ToolStage kToolStages[] = {
    {.tool = "LVR_BrushTool.png", .mess = Mess::CurtainDirt, .workingEnd = {-100, 100, 30, 30},
     .sound = kBrushSound, .effect = Effect::Dust, .dustAt = {-100, 80}, .afterwards = offerCurtainLooks},
    {.tool = "LVR_FloorDirtTool.png", .mess = Mess::FloorDirt, .workingEnd = {0, -150, 80, 30},
     .sound = kTowelSound, .effect = Effect::Dust, .dustAt = {0, -200}},
    {.tool = "LVR_JaduTool.png", .mess = Mess::CeilingDust, .anchor = kByTheHandle, .carriedAt = {25, -50},
     .workingEnd = {-50, 165, 80, 30}, .sound = kTowelSound, .effect = Effect::Dust, .dustAt = {-100, 180}},
    {.tool = "LVR_MopTool.png", .mess = Mess::Puddles, .carriedAt = {-30, -30}, .workingEnd = {0, -185, 30, 10},
     .sound = kTowelSound, .effect = Effect::Splashes},
    {.tool = "LVR_SpiderTool.png", .mess = Mess::Cobwebs, .anchor = kByTheHandle, .carriedAt = {0, 0},
     .workingEnd = {-25, 95, 20, 20}, .sound = kCobwebSound},
    {.tool = "LVR_SpongeTool.png", .mess = Mess::Smears, .workingEnd = {0, 80, 20, 20},
     .sound = kSoapSound, .effect = Effect::Suds},
    {.tool = kTowel, .mess = Mess::WindowDirt, .workingEnd = {0, 80, 50, 50},
     .sound = kWipeSound, .oneStainAtATime = true},
    {.tool = kSpray, .mess = Mess::WindowMarks, .stroke = Stroke::Spray, .workingEnd = kMist,
     .afterwards = pauseInput},
    {.tool = "LVR_ViperTool.png", .mess = Mess::WindowMarks, .stroke = Stroke::Wipe, .anchor = kByTheHandle,
     .workingEnd = {-50, 150, 10, 10}, .sound = kWipeSound},
    {.tool = kSpray, .mess = Mess::Grease, .stroke = Stroke::Spray, .workingEnd = kMist},
    {.tool = kTowel, .mess = Mess::Grease, .stroke = Stroke::Wipe, .workingEnd = {0, 80, 60, 60},
     .sound = kWipeSound, .afterwards = offerWindowLooks},
};
// clang-format on

class ToolChore : public Chore {
public:
    // Keeps references to the table row and to the room's stains. The lookup throws if the room
    // has no entry for this kind of mess.
    ToolChore(Workplace workplace, const ToolStage& stage)
        : Chore(workplace), stage_(stage), stains_(at.room.mess.at(stage.mess))
    {
    }

    bool isDone() const override { return isCleared(stage_.mess); }
    bool holds() const override { return held_; }

    // Spray and wipe rows ask the same stored flag. If spraying set it, the wiping would count as
    // done too; as it is, leaving between the two means spraying again.
    void record() const override
    {
        if (!sprays())
            recordCleared(stage_.mess);
    }

    void begin() override
    {
        // Creates tool_, which goToRest() needs.
        addTool();
        goToRest();
        for (int i = 0; i < std::ssize(stains_); ++i) {
            at.room.showRing(i, *stains_[i].dirt);
            // Wiping does not rely on what the spraying left: it sets the foam to full itself.
            if (stage_.stroke == Stroke::Wipe)
                coverInFoam(stains_[i]);
        }
    }

    void onPress(const Touch& touch) override
    {
        if (!touches(touch, *tool_))
            return;
        TapItem();
        held_ = true;
        if (sprays()) {
            effect_->restart();
            tool_->run(*squeezing_);
        }
    }

    void onMove(const Touch& touch) override
    {
        // Two coordinate spaces are in play. The tool and its dust live in the hub, which stays
        // put, while the stains scroll with the room.
        const Vec2 finger = at.hub.fromScene(touch.location);
        tool_->setPosition(finger + stage_.carriedAt);
        if (stage_.effect == Effect::Dust)
            effect_->setPosition(finger + stage_.dustAt);

        const Rect workingEnd = stage_.workingEnd.movedBy(at.room.fromScene(touch.location));
        for (int i = 0; i < std::ssize(stains_); ++i) {
            // Skipping finished stains keeps a stain from hiding its ring and sparkling a second
            // time.
            if (isFinished(stains_[i]) || !workingEnd.meets(stains_[i].dirt->box()))
                continue;
            if (sprays() ? spray(stains_[i]) : rub(stains_[i])) {
                at.room.hideRing(i);
                sparkleOn(stains_[i]);
            }
            if (stage_.oneStainAtATime)
                break;
        }
        // Checked on each move, even one that hit nothing. An empty list counts as finished.
        if (std::ranges::all_of(stains_, [this](const Stain& stain) { return isFinished(stain); }))
            end();
    }

    void onRelease() override { ToolExit(); }

private:
    bool sprays() const { return stage_.stroke == Stroke::Spray; }

    // Spraying is measured by the foam and everything else by the dirt, since the sprayed dirt is
    // still there.
    bool isFinished(const Stain& stain) const
    {
        return sprays() ? kSprayPace.isDone(*stain.foam) : kRubPace.isDone(*stain.dirt);
    }

    void addTool()
    {
        tool_ = &place(at.hub, {stage_.tool, kParked, {.z = 20, .anchor = stage_.anchor}});
        // An empty child node handed to the rubbing sound at each hit. Being apart from the tool,
        // it is not touched by the tool's own stopActions().
        soundGate_ = &tool_->add<Node>();
        if (sprays()) {
            squeezing_ = rigSprayBottle(*tool_);
            effect_ = &placeEmitter(at.hub, "ScreenBubbleParticle.plist", {-100, byShape(512.f, 384.f)});
        } else if (stage_.effect == Effect::Dust) {
            effect_ = &placeEmitter(at.hub, "FloorDirtParticle.plist", kParked);
        } else if (stage_.effect == Effect::Splashes) {
            effect_ = &placeEmitter(*tool_, "MopWaterParticle.plist", tool_->centre() - Vec2{0, 190},
                                    {.z = -1, .grouped = true});
        } else if (stage_.effect == Effect::Suds) {
            addSpongeBubbles(*tool_);
        }
    }

    static void coverInFoam(const Stain& stain)
    {
        stain.foam->setOpacity(kSprayPace.goal());
        stain.dirt->set(State::Busy);
    }

    /// Stars that come with the foam rise from the stain itself. Those that see it off must outlast it.
    void sparkleOn(const Stain& stain) const { sparkleAt(sprays() ? *stain.foam : *stain.dirt); }

    /// One hit. True if it finished the stain.
    static bool spray(const Stain& stain) { return kSprayPace.hit(*stain.foam); }

    bool rub(const Stain& stain)
    {
        // The sound is asked first, so tools without an emitter are still heard. The emitter
        // restarts only when play() returns true, not at each hit.
        if (stage_.sound.play(*soundGate_) && effect_)
            effect_->restart();
        if (stage_.stroke == Stroke::Wipe)
            kRubPace.nudge(*stain.foam);
        // The foam above is only thinned for show; the dirt alone decides when the stain is done.
        if (!kRubPace.hit(*stain.dirt))
            return false;
        stain.dirt->hide();
        return true;
    }

    void goToRest() { tool_->run(moveTo(kFlight, centred(byShape(312.f, 184.f)))); }

    // Stops whatever the tool is running, the squeezing included. Call it before giving the tool a
    // new movement, as ToolExit() and end() do, or that movement is cancelled.
    void letGo()
    {
        held_ = false;
        tool_->stopActions();
        if (sprays())
            effect_->stop();
    }

    void ToolExit()
    {
        letGo();
        at.lockBriefly();
        goToRest();
    }

    void end()
    {
        letGo();
        appritiation();
        // The tool is on its way out: it slides 1000 to the right in one second and then removes
        // itself.
        tool_->set(State::Busy);
        tool_->run(sequence(moveBy(1, {1000, 0}), removeSelf()));
        if (stage_.afterwards)
            stage_.afterwards(at);
        finished();
    }

    // Refers into the constant table, which lasts as long as the program.
    const ToolStage& stage_;
    const Stains& stains_;
    Sprite* tool_ = nullptr;
    Node* soundGate_ = nullptr;
    /// Dust or splashes with each rubbing sound, or the bubbles that drift over the screen while a spray is held.
    Emitter* effect_ = nullptr;
    // Set only for sprays; the press that reads it checks that first.
    std::optional<Action> squeezing_;
    bool held_ = false;
};

} // namespace

// The order of the table is the order of the chores, so a spray row must stand before its wipe
// row.
std::vector<ChorePtr> cleanWithTools(Workplace workplace)
{
    std::vector<ChorePtr> chores;
    for (const ToolStage& stage : kToolStages)
        chores.push_back(std::make_unique<ToolChore>(workplace, stage));
    return chores;
}

} // namespace ombrevale
