/*
 * Drives the on-screen game controls with made-up fingers and checks the movement and jump values
 * they produce, along with the button sprites. StaticControls loads a scene of fixed buttons and
 * feeds it pointer events by hand; ScriptedControls replays a text script against a scene of
 * dynamic controls. In both, input is queued or hooked first, Step runs a frame, and H() and V()
 * are read afterwards, so an expectation always describes the frame that has just ended.
 */
#include "ControlsFixture.h"

#include "Engine/Input/ScriptedInput.h"
#include "Game/Views/UI/Screens/Game/StaticGameButtonView.h"
#include "Game/Views/UI/Screens/Game/StaticJumpControlsView.h"
#include "Game/Views/UI/Screens/Game/StaticMovementGameControlsView.h"

namespace controls_test {
namespace {

// Asset ids of the two button sprites; Sprite() turns them back into words.
const char* const kInactive = "9a0f3c21-6b7e-4d58-a1c2-0e4f8b7d3a16";
const char* const kActive = "2b7e4f90-13c8-4a6d-9e5f-d8a1c0b3e727";

// Jump touch area x [850, 1000), left button [0, 150), right button [150, 300), all y [0, 150).
class StaticControls : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        scene = Load("static.json");
        Step(); // injected
    }
    // Answers with a word instead of an asset id so that a failed expectation is readable.
    // "missing" means no image was found at the path, while "none" means the image shows neither
    // of the two known sprites.
    std::string Sprite(std::string_view path) {
        engine::UiImage* image = FindComponent<engine::UiImage>(scene, path);
        if (!image) return "missing";
        if (image->sprite.id == kActive) return "active";
        if (image->sprite.id == kInactive) return "inactive";
        return "none";
    }
    engine::Scene scene;
};

TEST_F(StaticControls, JumpHoldsWhileTheFingerIsOnTheButton) {
    struct Frame {
        engine::PointerKind kind;
        float x;
        float vertical;
        const char* sprite;
    };
    // One finger, id 3, is followed through the jump area, which starts at x 850. At 700 it is
    // outside and the jump ends; at 860 it is inside again and the jump resumes without a new
    // press.
    const Frame frames[] = {
        {engine::PointerKind::Press, 900, 1, "active"},     {engine::PointerKind::Move, 950, 1, "active"},
        {engine::PointerKind::Move, 700, 0, "inactive"}, // slid off
        {engine::PointerKind::Move, 860, 1, "active"},   // and back
        {engine::PointerKind::Release, 860, 0, "inactive"},
    };
    for (const Frame& f : frames) {
        Queue(3, f.kind, f.x, 50);
        Step();
        EXPECT_EQ(V(), f.vertical) << f.x;
        EXPECT_EQ(Sprite("JumpControls/JumpButton"), f.sprite) << f.x;
    }
}

TEST_F(StaticControls, ASecondFingerOnAHeldButtonChangesNothing) {
    auto* jump = FindComponent<Game::StaticJumpControlsView>(scene, "JumpControls");
    Press(0, 900, 50);
    Press(1, 200, 50);
    Step();
    ASSERT_EQ(V(), 1.0f);
    ASSERT_EQ(H(), 1.0f);
    // Finger 2 on the jump button, finger 3 on the left button: both ignored.
    Press(2, 950, 50);
    Press(3, 50, 50);
    Step();
    // Fingers 2 and 3 leave the buttons and are then lifted. If either had taken over a button,
    // its move or release would end the jump or the movement that fingers 0 and 1 still hold.
    Move(2, 500, 50);
    Move(3, 400, 50);
    Step();
    Release(2, 500, 50);
    Release(3, 400, 50);
    Step();
    EXPECT_EQ(V(), 1.0f);
    EXPECT_EQ(H(), 1.0f);
    EXPECT_EQ(jump->PointerId(), 0);
    // The first fingers still decide, and after their release the buttons take a new finger.
    Release(0, 900, 50);
    Release(1, 200, 50);
    Step();
    EXPECT_EQ(V(), 0.0f);
    EXPECT_EQ(H(), 0.0f);
    // A new id at x 100 lies in the left button's range, 0 to 150, so -1 shows that the movement
    // control was free again after finger 1 was lifted.
    Press(4, 100, 50);
    Step();
    EXPECT_EQ(H(), -1.0f);
}

TEST_F(StaticControls, MovementFollowsTheFingerAcrossTheButtons) {
    struct Frame {
        engine::PointerKind kind;
        float x;
        float horizontal;
        const char* left;
        const char* right;
    };
    // Sliding from 50 to 200 crosses the border at 150, so the direction flips from -1 to 1
    // without a release. At 500 the finger is past both buttons and the value is 0, yet the
    // control keeps following it, as the return to 100 shows.
    const Frame frames[] = {
        {engine::PointerKind::Press, 50, -1, "active", "inactive"},
        {engine::PointerKind::Move, 200, 1, "inactive", "active"},
        {engine::PointerKind::Move, 500, 0, "inactive", "inactive"}, // over neither
        {engine::PointerKind::Move, 100, -1, "active", "inactive"},
        {engine::PointerKind::Release, 100, 0, "inactive", "inactive"},
    };
    for (const Frame& f : frames) {
        Queue(0, f.kind, f.x, 50);
        Step();
        EXPECT_EQ(H(), f.horizontal) << f.x;
        EXPECT_EQ(Sprite("MoveControls/LeftButton"), f.left) << f.x;
        EXPECT_EQ(Sprite("MoveControls/RightButton"), f.right) << f.x;
    }
}

TEST_F(StaticControls, FocusLossAndHidingTheControlsLetGo) {
    auto* jump = FindComponent<Game::StaticJumpControlsView>(scene, "JumpControls");
    auto* move = FindComponent<Game::StaticMovementGameControlsView>(scene, "MoveControls");
    Press(0, 900, 50);
    Press(1, 50, 50);
    Step();
    // The focus loss is raised from within the step, as a platform event would be, and no release
    // is sent for either finger.
    platformAction = [] { engine::Input::LoseFocus(); };
    Step();
    EXPECT_EQ(V(), 0.0f);
    EXPECT_EQ(H(), 0.0f);
    EXPECT_FALSE(jump->IsPressed());
    EXPECT_FALSE(move->IsPressed());

    // The same finger ids press again although they were never released, so the controls must have
    // forgotten them on the focus loss.
    Press(0, 900, 50);
    Press(1, 50, 50);
    Step();
    ASSERT_EQ(V(), 1.0f);
    // The two controls go away in different ways, one deactivated and one destroyed, while their
    // fingers are still down.
    Find(scene, "JumpControls")->SetActive(false);
    engine::Destroy(Find(scene, "MoveControls"));
    Step(2);
    EXPECT_EQ(V(), 0.0f) << "a hidden button must not hold the jump";
    EXPECT_EQ(H(), 0.0f) << "a destroyed button must not hold the movement";
}

// The whole path: a scene file of controls driven by a scripted input file, frame by frame.
class ScriptedControls : public ControlsTest {
protected:
    // Replays a script for the given number of frames and records both axes after each one, so
    // entry n of each vector is the result of script frame n. A script that does not parse fails
    // the test before a hook is added.
    void Drive(const char* script, int frames) {
        std::string error;
        std::optional<engine::ScriptedInput> input = engine::ScriptedInput::Parse(script, "controls.input", error);
        ASSERT_TRUE(input) << error;
        int frame = 0;
        // The hook captures input and frame by reference and both are locals, so it must be
        // unsubscribed before this function returns.
        feed = engine::MainLoop::Get().AddHook(engine::LoopStage::PlatformEvents, 1, [&] { input->Apply(frame); });
        for (; frame < frames; ++frame) {
            Step();
            horizontal.push_back(H());
            vertical.push_back(V());
        }
        feed.Unsubscribe();
    }
    void TearDown() override {
        // Covers a Drive that was left before its own unsubscribe.
        feed.Unsubscribe();
        ControlsTest::TearDown();
    }
    engine::Subscription feed;
    std::vector<float> horizontal, vertical;
};

TEST_F(ScriptedControls, ADynamicSceneSteersJumpsAndLetsGoOnFocusLoss) {
    Load("dynamic.json");
    SpawnPlayer(Game::Direction::Left);
    // The script's first column is a frame number, counted from 0. The last entry is on frame 10,
    // hence 11 frames.
    Drive(R"(# left thumb steers, right thumb jumps
1  press   0 200 100
3  move    0 230 100
4  move    0 260 100
5  press   1 800 100
6  move    0 150 100
7  release 1 800 100
8  axis    Horizontal 1
9  focus   lost
10 axis    Horizontal none
)",
          11);
    // Frame 3 leaves the initial direction by more than the threshold; frame 8 adds the keyboard
    // to the stick; after the focus loss only the keyboard is left.
    const std::vector<float> expectedH = {0, -1, -1, 1, 1, 1, -1, -1, 0, 1, 0};
    // The right thumb goes down on frame 5 and up on frame 7, so the jump is held on frames 5 and
    // 6.
    const std::vector<float> expectedV = {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0};
    EXPECT_EQ(horizontal, expectedH);
    EXPECT_EQ(vertical, expectedV);
}

} // namespace
} // namespace controls_test
