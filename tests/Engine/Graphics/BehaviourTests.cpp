/*
 * Checks three components through the real frame loop: a line's point list, a timer that destroys
 * its object, and a particle system's playback. The timed tests count frames of 1/60 s and look a
 * little before and after the expected moment, so rounding does not decide the result. A Ref made
 * before the frames run shows whether the object still exists, since it reads as null once the
 * object is gone.
 */
#include "GraphicsTest.h"

#include "Engine/Graphics/DestroyAfter.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/SceneRenderer.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using graphics_test::GraphicsTest;

using LineRendererTests = GraphicsTest;

TEST_F(LineRendererTests, PointsAreSetWithinTheCountOnly) {
    auto* line = GameObject::Create("Laser")->AddComponent<engine::LineRenderer>();
    // A fresh line already has room for its first point.
    line->SetPosition(0, {1, 2, 3});
    EXPECT_EQ(line->GetPosition(0), Vector3(1, 2, 3));

    engine::LogCapture log;
    // The count itself is the first index past the end. Both calls are ignored with only a
    // debug-level message, so a script doing this each frame raises no warnings.
    line->SetPosition(line->positionCount(), {9, 9, 9});
    line->SetPosition(-1, {9, 9, 9});
    EXPECT_TRUE(log.Contains("SetPosition(-1)", engine::LogLevel::Debug)) << log.Joined();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
    // Reading out of range gives the zero vector, which a caller cannot tell from a real point at
    // the origin.
    EXPECT_EQ(line->GetPosition(99), Vector3::zero);

    // Growing the list keeps the points already set, as the check of point 0 below shows.
    line->SetPositionCount(4);
    line->SetPosition(3, {4, 4, 4});
    EXPECT_EQ(line->GetPosition(3), Vector3(4, 4, 4));
    EXPECT_EQ(line->GetPosition(0), Vector3(1, 2, 3));
    // A negative count is taken as 0.
    line->SetPositionCount(-2);
    EXPECT_EQ(line->positionCount(), 0);
}

using DestroyAfterTests = GraphicsTest;

TEST_F(DestroyAfterTests, CountsScaledTime) {
    struct Case {
        float scale;
        int aliveAfter;
        int goneAfter;
    };
    // 0.1 s at 60 frames a second: about 6 frames, twice that at half speed.
    for (const Case& c : {Case{1.0f, 5, 7}, Case{0.5f, 11, 13}}) {
        SCOPED_TRACE(c.scale);
        engine::Time::SetScale(c.scale);
        GameObject* effect = GameObject::Create("Effect");
        effect->AddComponent<engine::DestroyAfter>()->seconds = 0.1f;
        // The raw pointer dangles once the timer fires, so the checks after the frames go through
        // the handle.
        Ref<GameObject> handle(effect);
        RunFrames(c.aliveAfter);
        EXPECT_NE(handle.get(), nullptr);
        RunFrames(c.goneAfter - c.aliveAfter);
        EXPECT_EQ(handle.get(), nullptr);
    }
}

TEST_F(DestroyAfterTests, NothingHappensWhilePaused) {
    engine::Time::SetScale(0.0f);
    GameObject* effect = GameObject::Create("Effect");
    auto* timer = effect->AddComponent<engine::DestroyAfter>();
    // Equals 3 frames at normal speed, so the 60 paused frames would be ample if the timer ignored
    // the scale.
    timer->seconds = 0.05f;
    Ref<GameObject> handle(effect);
    RunFrames(60);
    EXPECT_NE(handle.get(), nullptr);
    EXPECT_EQ(timer->elapsed(), 0.0f);
    // A copy of a running timer starts its own count.
    engine::Time::SetScale(1.0f);
    // Two frames are about 0.033 s, short of 0.05 s, so the original is part way through when it
    // is copied. Two more bring it to about 0.067 s and it goes.
    RunFrames(2);
    GameObject* copy = engine::Instantiate(effect);
    EXPECT_EQ(copy->GetComponent<engine::DestroyAfter>()->elapsed(), 0.0f);
    RunFrames(2);
    EXPECT_EQ(handle.get(), nullptr);
}

using ParticleTests = GraphicsTest;

TEST_F(ParticleTests, PlaysOnEnableForItsDurationAndStopsWhenDisabled) {
    GameObject* object = GameObject::Create("Sparks");
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    // Set after the component was added, yet it must still govern the playback: 0.25 s is 15
    // frames, so it plays after 10 and has stopped after 20.
    particles->duration = 0.25f;
    EXPECT_TRUE(particles->isPlaying()) << "plays on enable by default";
    RunFrames(10);
    EXPECT_TRUE(particles->isPlaying());
    RunFrames(10);
    EXPECT_FALSE(particles->isPlaying()) << "stops after its duration";

    particles->Play();
    RunFrames(3);
    object->SetActive(false);
    EXPECT_FALSE(particles->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(particles->time(), 0.0f) << "restarted, not resumed";

    // With the flag off, disabling still stops playback but enabling no longer starts it.
    particles->playOnEnable = false;
    particles->SetEnabled(false);
    particles->SetEnabled(true);
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(ParticleTests, DrawsTheSamePictureForTheSameTimeAndNothingOnceStopped) {
    MakeCamera();
    auto* particles = GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    particles->startSize = 0.2f;
    engine::SceneRenderer scene;
    // Both images need the same size, because the comparison walks the second one for the length
    // of the first.
    engine::Image first(960, 540), second(960, 540);
    RunFrames(6);
    scene.Render(first);
    // Playing again starts from time 0, so both pictures show the effect after 6 frames.
    particles->Play();
    RunFrames(6);
    scene.Render(second);
    EXPECT_TRUE(std::equal(first.Pixels().begin(), first.Pixels().end(), second.Pixels().begin()));
    // Guards the comparison above: two empty pictures would be equal too.
    int painted = 0;
    for (const auto& pixel : first.Pixels()) painted += !(pixel == BackgroundPixel);
    EXPECT_GT(painted, 0);

    particles->Stop();
    // Reuses an image that still holds particles, so the render must also clear it. The assertion
    // ends the test at the first wrong pixel instead of reporting up to 518400 of them.
    scene.Render(second);
    for (const auto& pixel : second.Pixels()) ASSERT_EQ(pixel, BackgroundPixel);
}

} // namespace
