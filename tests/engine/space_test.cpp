/*
 * Tests where nodes stand, what they hit and how they are drawn: coordinates, drawing order,
 * visibility, textures and particles. Most tests build a small tree under the root layer and
 * compare the draw list with positions worked out by hand. The sprites get distinct x positions,
 * so a list of x values is enough to tell which were drawn and in what order.
 */
#include "fixture.h"

#include "engine/clock.h"
#include "engine/emitter.h"
#include "engine/label.h"
#include "engine/progress_bar.h"
#include "host/emitter_file.h"

#include <gmock/gmock.h>

namespace ombrevale::testing {
namespace {

using ::testing::ElementsAre;

class Space : public EngineTest {
protected:
    /// The x of each quad's centre, back to front.
    std::vector<int> drawn()
    {
        std::vector<int> xs;
        // The box around the corners gives the centre even of a turned quad, and rounding hides
        // float noise.
        for (const Quad& quad : engine.drawList().quads())
            xs.push_back(static_cast<int>(std::lround(Rect::around(quad.corners).centre().x)));
        return xs;
    }
};

// The parent is 80 by 100 about (300, 400), so its corner is (260, 350) and the child at (40, 100)
// lands on (300, 450).
TEST_F(Space, ChildrenArePlacedFromThePicturesCornerAndTurnClockwise)
{
    Sprite& parent = addSprite(root(), {300, 400}, 0, kOblong);
    const Sprite& child = addSprite(parent, {40, 100});
    EXPECT_EQ(parent.box(), (Rect{260, 350, 80, 100}));
    EXPECT_EQ(child.positionIn(root()), (Vec2{300, 450}));

    parent.setFlippedY(true);
    parent.setRotation(90);
    parent.setScale(2);
    parent.hide();
    // The child was 50 above the parent's centre. Scaled by 2 and turned a quarter clockwise, that
    // is 100 to the right. The flip has no say in it, or the child would be at x 200; nor has
    // hiding.
    EXPECT_LT(distance(child.positionIn(root()), {400, 400}), 0.01f);
    // After the quarter turn the width comes from the height, 100 times 2.
    EXPECT_NEAR(parent.box().width, 200, 0.01f);
    EXPECT_LT(distance(parent.fromScene({400, 400}), {40, 100}), 0.01f);

    parent.setPicture(kSquare);
    EXPECT_EQ(parent.size(), (Size{90, 90}));
}

TEST_F(Space, LayerIsPositionedByItsCornerAndScalesAboutItsCentre)
{
    Layer& layer = root().add<Layer>();
    layer.setPosition({10, 0});
    layer.setScale({1, 0.75f});
    // The layer is 768 by 1024. At 0.75 it is 768 high, and the 256 lost are shared between top
    // and bottom, hence y 128.
    EXPECT_EQ(layer.box(), (Rect{10, 128, 768, 768}));
}

TEST_F(Space, NothingHitsAtScaleZero)
{
    Sprite& sprite = addSprite(root(), {100, 100});
    sprite.setRotation(30);
    // With no height the transform has no inverse, yet `fromScene` must still give finite numbers,
    // and ones outside the sprite.
    sprite.setScale({1, 0});
    EXPECT_FALSE(sprite.box().contains({100, 100}));
    EXPECT_FALSE(sprite.box().meets({0, 0, 500, 500}));
    const Vec2 inside = sprite.fromScene({100, 100});
    EXPECT_TRUE(std::isfinite(inside.x) && std::isfinite(inside.y));
    EXPECT_FALSE(Rect::at({}, sprite.size()).contains(inside));
}

TEST_F(Space, DrawingOrder)
{
    Sprite& first = addSprite(root(), {100, 100});
    Sprite& second = addSprite(root(), {200, 100});
    addSprite(second, {95, 45}, -1);
    addSprite(root(), {300, 100}, 1);
    // The child stands at 155 + 95 = 250, and its z of -1 puts it behind its own parent but not
    // behind the parent's earlier sibling.
    EXPECT_THAT(drawn(), ElementsAre(100, 250, 200, 300));

    // Going to another z and back makes the sprite the last among its equals, yet it stays behind
    // the sibling with z 1.
    first.setZ(5);
    first.setZ(0);
    EXPECT_THAT(drawn(), ElementsAre(250, 200, 100, 300));

    // Global z outranks the tree, and children do not inherit it: the child at 250 stays where it
    // was while its parent moves to the front.
    second.setGlobalZ(2);
    first.setGlobalZ(1);
    EXPECT_THAT(drawn(), ElementsAre(250, 300, 100, 200));
}

TEST_F(Space, OnlyVisibilityPassesToChildrenAndTheUnseenIsSkipped)
{
    Sprite& parent = addSprite(root(), {100, 100});
    addSprite(parent, {145, 45});
    addSprite(root(), {100000, 100000});
    parent.setOpacity(0);
    parent.setColor(kBlack);
    // The parent has no opacity and the far sprite is off the screen, so the child at 55 + 145 =
    // 200 is left alone, with its own opacity and colour. This is an ASSERT because the next lines
    // read the first quad.
    ASSERT_THAT(drawn(), ElementsAre(200));
    EXPECT_EQ(engine.drawList().quads()[0].opacity, 255);
    EXPECT_EQ(engine.drawList().quads()[0].color, kWhite);

    parent.hide();
    EXPECT_THAT(drawn(), ElementsAre());
}

TEST_F(Space, ProgressBarShowsItsLowerPartAndLabelItsShadowFirst)
{
    ProgressBar& bar = root().add<ProgressBar>(kOblong, 100.0f);
    bar.setPosition({100, 100});
    bar.run(progressFromTo(1, 100, 0));
    Label& label = root().add<Label>("arial", 50.0f);
    label.setPosition({300, 300});
    label.setText("Text");
    label.setShadow(kBlack, {2, -2});
    // 45 steps are 0.75 s, so the bar has run down from 100 to 25.
    steps(45);

    ASSERT_THAT(drawn(), ElementsAre(100, 302, 300));
    const Quad& level = engine.drawList().quads()[0];
    // A quarter of the height of 100 is left, standing on the bar's lower edge at y 50; the upper
    // 0.75 of the picture is cropped.
    EXPECT_EQ(Rect::around(level.corners), (Rect{60, 50, 80, 25}));
    EXPECT_EQ(level.crop.top, 0.75f);
}

TEST_F(Space, TexturesAreSharedAndFreedWithTheirLastUser)
{
    Sprite& one = addSprite(root(), {});
    Sprite& other = addSprite(root(), {});
    // Both sprites show the same picture, so one texture serves them, and it must outlast the
    // first removal.
    EXPECT_EQ(renderer.textures.size(), 1);
    one.removeFromParent();
    steps(1);
    EXPECT_TRUE(renderer.holds(kSquare));
    other.removeFromParent();
    steps(1);
    EXPECT_FALSE(renderer.holds(kSquare));
}

TEST_F(Space, FreeParticlesStayBehindAndGroupedOnesFollow)
{
    for (const bool grouped : {false, true}) {
        // A rate of 600 a second is 10 a step, so the limit of 2 is reached at once; the duration
        // of 0.1 s is over after 6 steps.
        Emitter& emitter = root().add<Emitter>(EmitterSettings{
            .texture = std::string(kSquare), .totalParticles = 2, .emissionRate = 600, .duration = 0.1f});
        emitter.setGrouped(grouped);
        emitter.setPosition({100, 100});
        steps(6);
        EXPECT_FALSE(emitter.emitting());
        emitter.setPosition({200, 100});
        // Particles already out follow a grouped emitter to 200, while free ones stay where they
        // were born.
        const int x = grouped ? 200 : 100;
        EXPECT_THAT(drawn(), ElementsAre(x, x));

        steps(60);
        EXPECT_THAT(drawn(), ElementsAre());
        emitter.restart();
        steps(1);
        // New particles start from the emitter's present place, whether grouped or not.
        EXPECT_THAT(drawn(), ElementsAre(200, 200));
        // Unlike a sprite's opacity, an emitter's reaches its particles. This also keeps the first
        // emitter out of the list during the second round.
        emitter.setOpacity(0);
        EXPECT_THAT(drawn(), ElementsAre());
    }
}

TEST_F(Space, ParticlesNeverCoverMoreThanTheCapsReckonWith)
{
    // Steady, growing and shrinking, each as the caps reckon; then lives and sizes that vary widely, as many as may
    // live, and in bursts.
    const EmitterSettings effects[] = {
        {.totalParticles = 100, .emissionRate = 30, .life = 1, .startSize = 20},
        {.totalParticles = 100, .emissionRate = 10, .life = 1, .startSize = 0, .endSize = 100},
        {.totalParticles = 100, .emissionRate = 10, .life = 1, .startSize = 100, .endSize = 0},
        {.totalParticles = 60,
         .emissionRate = 30,
         .life = 1,
         .lifeVariance = 0.8f,
         .startSize = 2,
         .endSize = 60,
         .endSizeVariance = 30},
        {.totalParticles = 60,
         .emissionRate = 30,
         .life = 1,
         .lifeVariance = 0.8f,
         .startSize = 60,
         .startSizeVariance = 30,
         .endSize = 2},
        {.totalParticles = 25, .emissionRate = 1'000, .life = 0.5f, .startSize = 20, .startSizeVariance = 20},
        {.totalParticles = 300, .emissionRate = 7, .life = 3, .lifeVariance = 3, .startSize = 0, .endSize = 40},
        {.totalParticles = 30,
         .emissionRate = 100,
         .duration = 0.2f,
         .life = 0.4f,
         .lifeVariance = 0.3f,
         .startSize = 10,
         .endSize = 50,
         .endSizeVariance = 10},
    };
    // Taken by copy, because the table is constant and the texture has yet to be filled in.
    for (EmitterSettings effect : effects) {
        effect.texture = kSquare;
        const float reckoned = coverageOf(effect);
        SCOPED_TRACE(reckoned);
        Emitter& emitter = root().add<Emitter>(effect);
        // The middle of the layer, since quads off the screen are skipped and would not be
        // counted.
        emitter.setPosition({384, 512});
        float most = 0;
        for (int step = 0; step < 20 * kStepsPerSecond; ++step) {
            engine.step();
            float covered = 0;
            for (const Quad& quad : engine.drawList().quads()) {
                const Vec2 across = quad.corners[1] - quad.corners[0], up = quad.corners[3] - quad.corners[0];
                // The cross product of two neighbouring edges gives the area even when the quad is
                // turned.
                covered += std::abs(across.x * up.y - across.y * up.x);
            }
            most = std::max(most, covered);
            // A burst that has ended is started again at whole seconds, so old and new particles
            // may overlap during the 20 s.
            if (!emitter.emitting() && step % kStepsPerSecond == 0)
                emitter.restart();
        }
        // Without this an effect that drew nothing would pass.
        EXPECT_GT(most, 0);
        // The factor allows a thousandth for float error.
        EXPECT_LE(most, reckoned * 1.001f);
        // Otherwise its particles would be counted with the next effect.
        emitter.removeFromParent();
    }
}

} // namespace
} // namespace ombrevale::testing
