/*
 * Checks a particle burst from start to end by running a headless app and looking at the draw
 * commands it yields. The fixture makes seeded effects and a camera; a test plays an effect, moves
 * time forward and collects the drawables again. Nothing is drawn until Play is called, and a
 * burst ends by itself or when its owner is deactivated.
 */
#include "engine/world/ParticleEffect.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Runtime.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldDrawables.h"

using namespace engine;

namespace {

class ParticleEffectTest : public ::testing::Test {
protected:
    ParticleEffect& Effect(std::uint32_t seed) {
        auto* o = rt.CreateObject("Confetti");
        auto& e = o->AddComponent<ParticleEffect>();
        e.burstCount = 30;
        e.SetSeed(seed);
        return e;
    }
    // Uses a new list on each call, so the result holds only the current frame's commands.
    std::vector<DrawCommand> Drawn() {
        DrawList list;
        CollectWorldDrawables(rt, camera, list);
        return list.Commands();
    }

    // Must stay the first member: the runtime reference and the camera below are initialised from
    // it in declaration order.
    HeadlessApp app;
    Runtime& rt = app.GetRuntime();
    Camera& camera = rt.CreateObject("Camera")->AddComponent<Camera>();
};

TEST_F(ParticleEffectTest, ABurstFliesFadesAndEndsWithinTheLongestLifetime) {
    ParticleEffect& e = Effect(7);
    app.Step();
    EXPECT_FALSE(e.IsPlaying());
    EXPECT_TRUE(Drawn().empty());

    e.Play();
    EXPECT_TRUE(e.IsPlaying());
    EXPECT_EQ(e.ParticleCount(), 30u);
    app.Step(10);
    std::vector<DrawCommand> early = Drawn();
    ASSERT_FALSE(early.empty());
    for (const DrawCommand& c : early) {
        EXPECT_EQ(c.kind, DrawCommand::Kind::Image);
        EXPECT_EQ(c.sprite, nullptr);  // plain coloured pieces
        EXPECT_GT(c.rect.width, 0);
        EXPECT_FLOAT_EQ(c.color.a, 1);  // not fading yet
    }

    // Pieces fade over the last part of their lives.
    app.Advance(e.minLifetime - 0.1);
    // One faded piece is enough, as lifetimes differ and the pieces don't all reach their fading
    // part together.
    bool fading = false;
    for (const DrawCommand& c : Drawn()) fading |= c.color.a < 1;
    EXPECT_TRUE(fading);

    // This advance alone spans the longest lifetime, so no piece can be left whatever time passed
    // before.
    app.Advance(e.maxLifetime);
    EXPECT_FALSE(e.IsPlaying());
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(ParticleEffectTest, TheSameSeedGivesTheSameBurst) {
    ParticleEffect& a = Effect(42);
    ParticleEffect& b = Effect(42);
    a.Play();
    b.Play();
    app.Step(5);
    std::vector<DrawCommand> drawn = Drawn();
    // Two bursts of 30. The loop relies on the first effect's pieces all coming before the
    // second's, so piece i pairs with i + 30.
    ASSERT_EQ(drawn.size(), 60u);
    for (std::size_t i = 0; i < 30; ++i) {
        EXPECT_EQ(drawn[i].rect, drawn[i + 30].rect);
        EXPECT_EQ(drawn[i].rotationDegrees, drawn[i + 30].rotationDegrees);
        EXPECT_EQ(drawn[i].color, drawn[i + 30].color);
    }
}

TEST_F(ParticleEffectTest, ReplayRestartsAndDeactivationClears) {
    ParticleEffect& e = Effect(1);
    e.Play();
    app.Advance(e.maxLifetime * 0.9);
    // By the check below, 1.4 longest lifetimes have passed since the first Play but only 0.5
    // since this one. The count stays 30, not 60, because a replay replaces the old burst.
    e.Play();  // a fresh burst lives its full time again
    app.Advance(e.maxLifetime * 0.5);
    EXPECT_TRUE(e.IsPlaying());
    EXPECT_EQ(e.ParticleCount(), 30u);

    // Takes effect at once; no step is run before the check.
    e.Owner().SetActive(false);
    EXPECT_FALSE(e.IsPlaying());
}

}  // namespace
