/*
 * Feeds hand-built SDL events to SdlInput and reads the outcome from the static Input state. Keys
 * go by scancode, while the left mouse button and fingers become pointer events with y counted
 * from the bottom. SdlInput remembers which pointers are down between events, so the order of the
 * Send calls matters: moves and releases without a matching press are dropped.
 */
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Support/EngineTest.h"
#include "Engine/Input/SdlInput.h"

namespace engine {
namespace {

// The odd sizes put the last column at 800 and the last row at 600, so finger fractions such as
// 0.25 and 0.5 land on whole pixels.
constexpr int Width = 801;
constexpr int Height = 601;

// Each helper zero-initialises an SDL_Event, sets only the fields its event type needs and passes
// it through Send with the full window size.
class SdlInputTest : public testing_support::EngineTest {
protected:
    void Send(const SDL_Event& event) { _sdl.Handle(&event, Width, Height); }

    void Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        Send(e);
    }
    void Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        Send(e);
    }
    void Motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        Send(e);
    }
    // SDL reports finger positions as fractions of the window from 0 to 1, unlike mouse events,
    // which come in pixels.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Send(e);
    }
    void Window(Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        Send(e);
    }

    // Built afresh for each test with the fixture, so no pressed button or finger carries over
    // from one test to the next.
    SdlInput _sdl;
};

// Copies the events out of Input's span, so a list taken earlier does not depend on what later
// events do to the storage behind it.
std::vector<PointerEvent> Events() {
    const auto span = Input::PointerEvents();
    return {span.begin(), span.end()};
}

TEST_F(SdlInputTest, KeysMapByScancodeAndRepeatsAreIgnored) {
    const std::pair<SDL_Scancode, KeyCode> cases[] = {
        {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_F1, KeyCode::F1},
        {SDL_SCANCODE_F12, KeyCode::F12},
        {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
        {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    };
    for (const auto& [code, key] : cases) {
        // Press and release go in separate frames, so each edge is checked on its own.
        Input::BeginFrame(1);
        Key(SDL_KEYDOWN, code);
        EXPECT_TRUE(Input::KeyDown(key)) << ToString(key);
        Input::BeginFrame(2);
        Key(SDL_KEYUP, code);
        EXPECT_TRUE(Input::KeyUp(key)) << ToString(key);
    }

    Input::BeginFrame(3);
    Key(SDL_KEYDOWN, SDL_SCANCODE_D);
    Input::BeginFrame(4);
    Key(SDL_KEYUP, SDL_SCANCODE_D);
    // The repeat arrives after the key has gone up. If it counted as a press, D would be held
    // again.
    Key(SDL_KEYDOWN, SDL_SCANCODE_D, 1);
    EXPECT_FALSE(Input::KeyHeld(KeyCode::D)) << "a repeat is not a new press";

    // Keypad 5 has no key code here, so the event must leave no key held.
    Key(SDL_KEYDOWN, SDL_SCANCODE_KP_5);
    EXPECT_FALSE(Input::AnyKeyHeld());
}

TEST_F(SdlInputTest, LeftButtonDrivesTheMousePointerWithYFlipped) {
    Input::BeginFrame(1);
    Motion(5, 5);
    EXPECT_TRUE(Events().empty()) << "no moves while the button is up";
    // Rows are flipped as height - 1 - y: 601 - 1 - 0 gives 600 here, and row 600 in the next
    // event gives 0.
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 0);
    Motion(20, 600);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 300);
    Motion(40, 40);

    const auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].id, -1);
    EXPECT_EQ(events[0].kind, PointerKind::Press);
    EXPECT_EQ(events[0].position, Vector2(10, 600)) << "top row becomes the highest row";
    EXPECT_EQ(events[1].kind, PointerKind::Move);
    EXPECT_EQ(events[1].position, Vector2(20, 0));
    EXPECT_EQ(events[2].kind, PointerKind::Release);
    EXPECT_EQ(events[2].position, Vector2(30, 300));
    // Press and release fell in the same frame, and both edges must still show.
    EXPECT_TRUE(Input::KeyDown(KeyCode::Mouse0));
    EXPECT_TRUE(Input::KeyUp(KeyCode::Mouse0));
}

TEST_F(SdlInputTest, OtherButtonsAreKeysOnlyAndTouchCopiesAreIgnored) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 1);
    EXPECT_TRUE(Input::KeyHeld(KeyCode::Mouse1));
    EXPECT_TRUE(Input::KeyHeld(KeyCode::Mouse2));
    // SDL can synthesise mouse events from touches and marks them with this id. Taking them as
    // well would count one touch twice, as finger and as mouse.
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID);
    EXPECT_FALSE(Input::KeyHeld(KeyCode::Mouse0));
    EXPECT_TRUE(Events().empty());
}

TEST_F(SdlInputTest, FingersBecomeTouchPointersInPixels) {
    Input::BeginFrame(1);
    // x is 0.25 * 800 = 200. y is 0 at the top, which becomes 600 after the flip.
    Finger(SDL_FINGERDOWN, 501, 0.25f, 0.0f);
    Finger(SDL_FINGERDOWN, 502, 1.0f, 1.0f);
    Finger(SDL_FINGERMOTION, 501, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 501, 0.5f, 0.5f);
    // Finger 501 has just freed id 0 while 502 still holds 1, so the new finger gets 0.
    Finger(SDL_FINGERDOWN, 503, 0.0f, 0.0f);
    Finger(SDL_FINGERMOTION, 999, 0.1f, 0.1f); // never went down

    const auto events = Events();
    // Six events were sent but five are expected: the motion of finger 999 is dropped.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].id, 0);
    EXPECT_EQ(events[0].position, Vector2(200, 600));
    EXPECT_EQ(events[1].id, 1);
    EXPECT_EQ(events[1].position, Vector2(800, 0));
    EXPECT_EQ(events[2].kind, PointerKind::Move);
    EXPECT_EQ(events[2].position, Vector2(400, 300));
    EXPECT_EQ(events[3].kind, PointerKind::Release);
    EXPECT_EQ(events[4].id, 0) << "the freed id is reused";
    EXPECT_EQ(events[4].kind, PointerKind::Press);
}

TEST_F(SdlInputTest, FocusLossCancelsEverythingAndLateReleasesAreIgnored) {
    Input::BeginFrame(1);
    Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);

    Input::BeginFrame(2);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    const auto cancels = Events();
    // One cancel for the mouse pointer and one for the finger. Their order is not fixed here.
    ASSERT_EQ(cancels.size(), 2u);
    EXPECT_EQ(cancels[0].kind, PointerKind::Cancel);
    EXPECT_EQ(cancels[1].kind, PointerKind::Cancel);
    EXPECT_TRUE(Input::KeyUp(KeyCode::RightArrow));

    // The physical releases arrive after the focus loss has already ended everything. They must
    // not produce a second key-up edge or a pointer event.
    Input::BeginFrame(3);
    Key(SDL_KEYUP, SDL_SCANCODE_RIGHT);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10);
    Motion(12, 12);
    Finger(SDL_FINGERMOTION, 77, 0.6f, 0.6f);
    Finger(SDL_FINGERUP, 77, 0.6f, 0.6f);
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(Input::KeyUp(KeyCode::RightArrow));

    Finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].id, 0) << "ids start over once every touch is cancelled";
}

TEST_F(SdlInputTest, HeightOnlyFormDropsFingersWithoutAWindow) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 1;
    // Without a width the finger's x fraction cannot be turned into pixels, so the event is
    // dropped.
    _sdl.Handle(&finger, Height);
    EXPECT_TRUE(Events().empty());

    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_LEFT;
    // Mouse positions are already in pixels, so the height alone is enough for the flip: 601 - 1 -
    // 1 = 599.
    button.button.y = 1;
    _sdl.Handle(&button, Height);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].position, Vector2(0, 599));
}

} // namespace
} // namespace engine
