/*
 * Drives DynamicGameControlsView with simulated fingers and checks both what it feeds the input
 * service and what it draws. The left half of the screen steers around a movable anchor and needs
 * a player, whose facing gives the first direction; the right half jumps and needs none. Pointer
 * calls take effect in the Step that follows, so the tests alternate the two before reading the
 * axes, the view's state or the graphics. Fades and the knob's slide are tweens and need several
 * steps to finish.
 */
#include "ControlsFixture.h"

#include "Arvix/Core/ArDebug.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Sdk/DebugConsole.h"
#include "Game/Components/FacingDirection.h"
#include "Game/Components/Player.h"

namespace controls_test {
namespace {

using Game::Direction;
using Game::DynamicGameControlsView;

class DynamicControls : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        scene = Load("dynamic.json");
        view = FindComponent<DynamicGameControlsView>(scene, "Controls");
        ASSERT_NE(view, nullptr);
        // The switch has to be set before the Step below, in which the view is injected. It is
        // written for false as well, so a value left by an earlier test does not stay.
        Arvix::Core::ArDebug::SetDebug(debug);
        Step(); // injected
    }
    engine::UiImage* Image(std::string_view path) { return FindComponent<engine::UiImage>(scene, path); }
    // The path must exist in the loaded scene and carry a UiImage, since the result is used
    // directly.
    float Alpha(std::string_view path) { return Image(path)->color.a; }
    engine::Vector3 Position(std::string_view path) { return Find(scene, path)->transform()->position(); }
    // Measured relative to the stick base, so placing the stick under another finger does not
    // change it.
    float KnobX() { return Find(scene, "Controls/StickBase/StickKnob")->transform()->localPosition().x; }

    engine::Scene scene;
    DynamicGameControlsView* view = nullptr;
    bool debug = false; // the framework's debug switch when the view is injected
};

TEST_F(DynamicControls, TheMiddleOfTheScreenBelongsToTheMovementHalf) {
    SpawnPlayer(Direction::Right);
    struct Case {
        float x;
        float horizontal, vertical;
    };
    // The player faces right, so a steering press gives 1 at once. 500 still steers and 501
    // already jumps; 0 and 999 are the outermost columns.
    for (const Case& c : {Case{500, 1, 0}, Case{501, 0, 1}, Case{0, 1, 0}, Case{999, 0, 1}}) {
        Press(0, c.x, 100);
        Step();
        EXPECT_EQ(H(), c.horizontal) << c.x;
        EXPECT_EQ(V(), c.vertical) << c.x;
        // Each round ends with the finger up, so the next press starts with both axes at zero.
        Release(0, c.x, 100);
        Step();
        EXPECT_EQ(H(), 0.0f) << c.x;
        EXPECT_EQ(V(), 0.0f) << c.x;
    }
}

TEST_F(DynamicControls, APressRollsTheWayThePlayerFacesAndLeavingItTakesTheThreshold) {
    SpawnPlayer(Direction::Left);
    // Dead zone 100, threshold 20: the anchor starts at the press and follows beyond 100 px.
    struct Drag {
        float x;
        float horizontal;
        float anchorX;
    };
    Press(0, 300, 100);
    Step();
    EXPECT_EQ(H(), -1.0f) << "facing left pushes left at once";
    EXPECT_EQ(view->Anchor(), engine::Vector2(300, 100));
    // The rows build on each other, because the anchor carries over. At 450 the finger is 150 from
    // 300, so the anchor goes to 450 - 20 = 430. At 200 it is 230 from 430, so the anchor goes to
    // 200 + 20 = 220, and 241 is 21 past that, just over the threshold.
    for (const Drag& d : {
             Drag{310, -1, 300}, // within the threshold: still the initial direction
             Drag{320, -1, 300}, // exactly at it
             Drag{321, 1, 300},  // past it
             Drag{300, -1, 300}, // back to the anchor regains the initial direction
             // Beyond the dead zone the anchor follows, 20 px behind: exactly at the threshold
             // neither test holds and the last pushed direction stays.
             Drag{450, -1, 430},
             Drag{430, -1, 430}, // back at the moved anchor
             Drag{200, -1, 220}, // far left: the anchor follows from the other side
             Drag{241, 1, 220},
         }) {
        Move(0, d.x, 100);
        Step();
        EXPECT_EQ(H(), d.horizontal) << "drag to " << d.x;
        EXPECT_FLOAT_EQ(view->Anchor().x, d.anchorX) << "drag to " << d.x;
    }
    Release(0, 241, 100);
    Step();
    EXPECT_EQ(H(), 0.0f);
    // Letting go clears the anchor along with the pointer, so nothing of this drag remains for the
    // next press.
    EXPECT_EQ(view->Anchor(), engine::Vector2(0, 0));
    EXPECT_FALSE(view->LeftPointer());
}

TEST_F(DynamicControls, FacingRightMirrorsTheRule) {
    SpawnPlayer(Direction::Right);
    Press(0, 300, 100);
    Step();
    EXPECT_EQ(H(), 1.0f);
    // Now it is the way left that has to pass the threshold: 280 is exactly 20 from the anchor at
    // 300 and still gives 1, 279 is 21 away and gives -1. Back at the anchor the facing direction
    // returns.
    for (auto [x, expected] : {std::pair{285.0f, 1.0f}, {280.0f, 1.0f}, {279.0f, -1.0f}, {300.0f, 1.0f}}) {
        Move(0, x, 100);
        Step();
        EXPECT_EQ(H(), expected) << "drag to " << x;
    }
}

TEST_F(DynamicControls, TwoFingersSteerAndJumpIndependentlyAndAReplacedFingerIsIgnored) {
    SpawnPlayer(Direction::Right);
    Press(0, 100, 100);
    Press(1, 800, 100);
    Step();
    EXPECT_EQ(H(), 1.0f);
    EXPECT_EQ(V(), 1.0f);
    Move(1, 850, 120);
    Step();
    EXPECT_EQ(Position("Controls/Jump"), engine::Vector3(850, 120, 0)) << "the jump marker follows";

    // A third finger on the right half takes over the jump; the replaced one no longer counts.
    Press(2, 700, 200);
    Step();
    // Finger 1 is still down but no longer owns the jump. Neither its move nor its release may
    // reach the marker or the axis, which now follow finger 2 at (700, 200).
    Move(1, 900, 100);
    Release(1, 900, 100);
    Step();
    EXPECT_EQ(V(), 1.0f) << "the replaced finger's release is ignored";
    EXPECT_EQ(Position("Controls/Jump"), engine::Vector3(700, 200, 0));
    Release(2, 700, 200);
    Step();
    EXPECT_EQ(V(), 0.0f);
    EXPECT_EQ(H(), 1.0f) << "the steering finger is still down";
    Release(0, 100, 100);
    Step();
    EXPECT_EQ(H(), 0.0f);
}

TEST_F(DynamicControls, FocusLossLetsGoOfEverything) {
    SpawnPlayer(Direction::Left);
    Press(0, 100, 100);
    // A negative pointer id holds the jump like any other, so -1 cannot serve as the mark for "no
    // pointer".
    Press(-1, 800, 100);
    Step();
    ASSERT_EQ(H(), -1.0f);
    ASSERT_EQ(V(), 1.0f);
    // Focus is lost during the next Step with both fingers down. No Release is sent, so the
    // controls have to let go without one.
    platformAction = [] { engine::Input::LoseFocus(); };
    Step();
    EXPECT_EQ(H(), 0.0f);
    EXPECT_EQ(V(), 0.0f);
    EXPECT_FALSE(view->LeftPointer());
    EXPECT_FALSE(view->RightPointer());
}

TEST_F(DynamicControls, ByDefaultTheGamesPlayerComponentsGiveTheFacing) {
    // Without the fixture's query the view falls back on Game::Player and Game::FacingDirection.
    // SpawnPlayer is no use here, as it adds the test components instead.
    DynamicGameControlsView::SetPlayerFacingQuery(nullptr);
    ecs::World& world = root->worlds.Default();
    const ecs::Entity player = world.NewEntity();
    world.Replace<Game::Player>(player, {});
    world.Replace<Game::FacingDirection>(player, {Direction::Left});
    Press(0, 100, 100);
    Step();
    EXPECT_EQ(H(), -1.0f);
    EXPECT_TRUE(view->LeftPointer());
}

TEST_F(DynamicControls, WithoutAPlayerAMovementPressPushesNothing) {
    Press(0, 100, 100);
    Press(1, 800, 100);
    Step();
    // A later move does not start steering either: the press was not taken, so the view has no
    // left pointer to follow.
    Move(0, 400, 100);
    Step();
    EXPECT_EQ(H(), 0.0f);
    EXPECT_FALSE(view->LeftPointer());
    EXPECT_EQ(V(), 1.0f) << "the jump half does not need a player";
    Release(0, 400, 100);
    Release(1, 800, 100);
    Step();
    EXPECT_EQ(V(), 0.0f);
}

TEST_F(DynamicControls, TheStickAppearsUnderTheFingerAndHidesOnRelease) {
    SpawnPlayer(Direction::Right);
    EXPECT_EQ(Alpha("Controls/StickBase"), 0.0f);
    EXPECT_EQ(Alpha("Controls/StickBase/StickKnob"), 0.0f);
    Press(0, 300, 100);
    Step();
    // Stick offset (0, 75) from the hit position.
    EXPECT_EQ(Position("Controls/StickBase"), engine::Vector3(300, 175, 0));
    EXPECT_EQ(Position("Controls/MoveRight"), engine::Vector3(300, 100, 0));
    // Eight steps complete the base's fade and the knob's slide, but not the knob's own fade,
    // which starts later. The twelve further steps below finish that one too.
    Step(8);
    EXPECT_FLOAT_EQ(Alpha("Controls/StickBase"), 0.5f);
    EXPECT_FLOAT_EQ(KnobX(), 70.0f) << "the base's right inner edge: (200 - 60) / 2";
    EXPECT_LT(Alpha("Controls/StickBase/StickKnob"), 0.5f) << "the knob's fade waits out its delay";
    EXPECT_FLOAT_EQ(Alpha("Controls/MoveRight"), 1.0f);
    EXPECT_EQ(Alpha("Controls/MoveLeft"), 0.0f);
    Step(12);
    EXPECT_FLOAT_EQ(Alpha("Controls/StickBase/StickKnob"), 0.5f);

    Release(0, 300, 100);
    Step(8);
    EXPECT_EQ(Alpha("Controls/StickBase"), 0.0f);
    EXPECT_EQ(Alpha("Controls/StickBase/StickKnob"), 0.0f);
    EXPECT_EQ(Alpha("Controls/MoveRight"), 0.0f);
    EXPECT_FLOAT_EQ(KnobX(), 70.0f) << "the knob stays at its last edge";

    // The next press the other way slides it from there.
    root->worlds.Default().Get<TestFacing>(*root->worlds.Default().Filter<ecs::Inc<TestFacing>>().First())->Direction =
        Direction::Left;
    Press(0, 300, 100);
    // Three steps catch the knob between the two edges, which shows that it slides and does not
    // jump. Eight more bring it to the left edge, the same (200 - 60) / 2 = 70 on the other side.
    Step(3);
    EXPECT_GT(KnobX(), -70.0f);
    EXPECT_LT(KnobX(), 70.0f);
    Step(8);
    EXPECT_FLOAT_EQ(KnobX(), -70.0f);
}

TEST_F(DynamicControls, SwitchingToTheSameMovementStartsNoTween) {
    view->SwitchStick(1, false);
    // The count covers tweens beyond this one call, so the test compares it before and after and
    // expects no fixed number. No Step runs in between, so no tween can finish and hide a new one.
    const std::size_t running = engine::Tweens::ActiveCount();
    EXPECT_GT(running, 0u);
    view->SwitchStick(1, false);
    EXPECT_EQ(engine::Tweens::ActiveCount(), running);
    // With the stick graphics off even a change of direction is ignored: no tween starts and the
    // last movement stays 1.
    view->showStickGraphics = false;
    view->SwitchStick(-1, false);
    EXPECT_EQ(engine::Tweens::ActiveCount(), running);
    EXPECT_EQ(view->LastStickMovement(), 1);
}

class DynamicControlsInDebug : public DynamicControls {
protected:
    // Set in the constructor because GoogleTest calls SetUp after construction, and SetUp reads
    // the value.
    DynamicControlsInDebug() { debug = true; }
};

TEST_F(DynamicControlsInDebug, OpeningTheConsoleHidesTheGraphicsButKeepsTheValues) {
    SpawnPlayer(Direction::Right);
    Press(0, 100, 100);
    Step(10);
    ASSERT_FLOAT_EQ(Alpha("Controls/MoveRight"), 1.0f);
    // The finger stays down throughout, which separates hiding from letting go: the images fade
    // out and the last stick movement returns to 0, while the axis keeps its 1 until the Release.
    engine::DebugConsole::Open();
    Step(10);
    engine::DebugConsole::Close();
    EXPECT_EQ(Alpha("Controls/MoveRight"), 0.0f);
    EXPECT_EQ(Alpha("Controls/StickBase"), 0.0f);
    EXPECT_EQ(view->LastStickMovement(), 0);
    EXPECT_EQ(H(), 1.0f) << "the finger still holds the stick";
    Release(0, 100, 100);
    Step();
    EXPECT_EQ(H(), 0.0f);
}

} // namespace
} // namespace controls_test
