// Device events through the SDL backend: mouse and touch positions in reference pixels, keys,
// quitting, focus and pause; and the real frame time.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "tests/engine/backend/sdl_fixture.h"

namespace {

using engine::InputSystem;
using engine::Key;
using engine::Vec2;

// Feeds made-up SDL events to the backend of a hidden window and checks what the engine's input
// and world callbacks make of them. A test queues events with the helpers, then calls Frame, which
// pumps the queue into the world and steps it; the input is read after that. Press and release
// checks concern the frame just stepped, so they come right after it. Focus and pause callbacks
// are gathered in two lists, in order of arrival.
class SdlEventsTest : public backend_test::SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        world.onApplicationFocus.Add([this](bool focused) { focus.push_back(focused); });
        world.onApplicationPause.Add([this](bool paused) { pauses.push_back(paused); });
    }

    Uint32 windowId() const { return SDL_GetWindowID(backend->window()); }
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // Serves both press and release, with the button state derived from the type. Passing
    // SDL_TOUCH_MOUSEID as which marks the event as one made from a touch.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = windowId();
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, not as pixels. The touch
    // device is fixed at 1, so fingerId alone tells fingers apart.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.windowID = windowId();
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    void KeyEvent(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = windowId();
        e.key.keysym.sym = key;
        Push(e);
    }
    void WindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = windowId();
        e.window.event = id;
        Push(e);
    }
    // Hands the queued events to the world and steps a frame; answers PumpEvents.
    bool Frame() {
        // The answer is kept while the frame is stepped, so the world still gets its step when the
        // loop is told to end.
        const bool running = backend->PumpEvents(world);
        Frames();
        return running;
    }
    InputSystem& input() { return world.System<InputSystem>(); }

    std::vector<bool> focus;
    std::vector<bool> pauses;
};

TEST_F(SdlEventsTest, LeftMouseButtonIsThePointer) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    ASSERT_TRUE(Frame());
    ASSERT_TRUE(input().pointerPressed());
    EXPECT_EQ(input().firstTouch()->fingerId, engine::kMouseFingerId);
    EXPECT_EQ(input().pointerPosition(), (Vec2{100, 200}));

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = windowId();
    move.motion.state = SDL_BUTTON_LMASK;
    move.motion.x = 150;
    move.motion.y = 210;
    Push(move);
    // Move and release go out in the same pump, so one frame must show both the new position and
    // the release.
    Mouse(SDL_MOUSEBUTTONUP, 150, 210);
    Frame();
    EXPECT_EQ(input().pointerPosition(), (Vec2{150, 210}));
    EXPECT_TRUE(input().pointerReleased());
}

TEST_F(SdlEventsTest, MouseEventsMadeFromTouchesAreNotASecondPointer) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(SdlEventsTest, TouchesArriveInReferencePixels) {
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, 8, 0.75f, 0.1f);
    Frame();
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().GetTouch(0).fingerId, 7);
    // 0.25 of 1280 is 320 and 0.5 of 720 is 360; likewise 0.75 and 0.1 give 960 and 72.
    EXPECT_EQ(input().GetTouch(0).position, (Vec2{320, 360}));
    EXPECT_EQ(input().GetTouch(1).position, (Vec2{960, 72}));
    Finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    Frame();
    // Finger 8 is still down: the pointer follows the first finger, whose lift counts as the
    // release.
    EXPECT_TRUE(input().pointerReleased());
}

TEST_F(SdlEventsTest, TouchesInALetterboxedWindowMapToTheView) {
    SDL_SetWindowSize(backend->window(), 1280, 900);
    ASSERT_TRUE(Frame());
    // The view is 1280 x 720 between 90 px bars: window y 162 is 72 px into the view.
    Finger(SDL_FINGERDOWN, 1, 0.5f, 162.0f / 900);
    Frame();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_NEAR(input().GetTouch(0).position.x, 640, 0.5f);
    EXPECT_NEAR(input().GetTouch(0).position.y, 72, 0.5f);
}

TEST_F(SdlEventsTest, KeysMapToEngineKeysAndBackIsEscape) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    for (const Case& c :
         {Case{SDLK_AC_BACK, Key::Escape}, Case{SDLK_ESCAPE, Key::Escape},
          Case{SDLK_SPACE, Key::Space}, Case{SDLK_q, Key::Q}, Case{SDLK_7, Key::Digit7},
          Case{SDLK_F12, Key::F12}, Case{SDLK_DOWN, Key::Down}}) {
        // Press and release go in separate frames, because GetKeyDown and GetKeyUp report changes
        // of the current frame.
        KeyEvent(SDL_KEYDOWN, c.sdl);
        Frame();
        EXPECT_TRUE(input().GetKeyDown(c.key)) << SDL_GetKeyName(c.sdl);
        KeyEvent(SDL_KEYUP, c.sdl);
        Frame();
        EXPECT_TRUE(input().GetKeyUp(c.key)) << SDL_GetKeyName(c.sdl);
    }
}

TEST_F(SdlEventsTest, FocusAndMinimisingReachTheWorldOnce) {
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    WindowEvent(SDL_WINDOWEVENT_RESTORED);  // e.g. un-maximising: not a second resume
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    // The five events are handled in one pump, so the lists show the order and number of
    // callbacks, not just the final state.
    ASSERT_TRUE(Frame());
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(SdlEventsTest, ClosingTheWindowEndsTheLoop) {
    ASSERT_TRUE(Frame());
    // The close event must end the loop by itself; no SDL_QUIT is pushed here.
    WindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(Frame());
}

TEST_F(SdlEventsTest, QuittingEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(Frame());
}

TEST_F(SdlEventsTest, FrameTimeIsRealTimeWithinBounds) {
    // The first call has no earlier frame to measure from, so it answers one refresh interval,
    // e.g. 1/60 s at 60 Hz. The later calls follow one another without a pause, so they probe the
    // low end of the range.
    const float first = backend->NextFrameSeconds();
    EXPECT_FLOAT_EQ(first, 1.0f / static_cast<float>(engine::Application::refreshRate()));
    for (int i = 0; i < 3; ++i) {
        const float seconds = backend->NextFrameSeconds();
        EXPECT_GE(seconds, 0);
        EXPECT_LE(seconds, engine::SdlBackend::kMaxFrameSeconds);
    }
}

}  // namespace
