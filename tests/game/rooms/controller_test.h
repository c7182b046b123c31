#pragma once
// A room run by the real room controller, touched through the engine's input system.
//
// "PlayRoom" (tests/game/rooms/data/scenes/PlayRoom.json), floor top at y -3, camera at x 0
// showing x -10.7..10.7 and y -6..6, camera bounds -10..10: a door (x -20), a sofa with two seats
// (x -16), Kid (x -12, a designer character dressed for the first visit and shrunk from scale 4 to
// 1 0.6 s later; hands at x -12.8 and -11.2, y -2; mouth at -12, -1.3), the toy (x -9.5), a
// table (x -4, top y -1.5) with a cup, a trigger zone (x -2, y -1.5), a sideways curtain (x 0,
// y -1, from x -1 to 1), the duck toy "toy_1" (x 1), a shelf (x 4, top y 1) with an apple, a dog
// (x 6, voice Pet2), a bin (x 8), a fridge (x 12, off) with juice, a shirt (x 14), a garment
// hanger (x 16, around y 0), a locked suit (x 18, its badge shown). Its door leads to "House";
// "House" leads to "Bedroom" and back. Characters restored into any of them come from the template
// kid_in_room.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "game/rooms/controller.h"
#include "game/sdk/ads_manager.h"
#include "tests/game/rooms/room_test.h"
#include "tests/support/fake_ads.h"
#include "tests/support/finger.h"

namespace game::fixtures {

using testing_support::FakeAds;

class ControllerTest : public RoomTest {
protected:
    explicit ControllerTest(const char* scene = "PlayRoom");
    ~ControllerTest() override;

    [[nodiscard]] Controller& controller() const { return *world.FindComponent<Controller>(); }
    [[nodiscard]] engine::Camera& camera() const { return *controller().Camera(); }
    [[nodiscard]] float cameraX() const { return camera().transform().position().x; }
    [[nodiscard]] std::string sceneName() const;

    // One finger (0 unless given) at world points, one frame each.
    void Down(engine::Vec2 at, int finger = 0) { Finger(finger).Down(at); }
    void MoveTo(engine::Vec2 at, int finger = 0) { Finger(finger).MoveTo(at); }
    void Up(engine::Vec2 at, int finger = 0) { Finger(finger).Up(at); }
    // Down, `frames` frames held, up.
    void Tap(engine::Vec2 at, int frames = 1) { Finger().Tap(at, frames); }
    // Down at from, moving in `frames` steps to to, up there.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 20) {
        Finger().Drag(from, to, frames);
    }
    // A finger sliding across the top of the screen from one pixel column to another (a pan:
    // screen points, as the camera moves under them).
    void Pan(float fromX, float toX) { Finger().Pan(fromX, toX); }

    // Resting in exactly that container's list, as a child of its node, at that height.
    static void ExpectRestsIn(const Item& resting, const Item& container, float y);

    // The room is left through its door: saved, and the next scene loaded.
    void LeaveRoom();
    // The app ends without saving, starts again and opens the scene: only the files remain.
    void Relaunch(const char* scene);

    [[nodiscard]] engine::InputSystem& input() { return world.System<engine::InputSystem>(); }
    [[nodiscard]] testing_support::Finger Finger(int id = 0) {
        return testing_support::Finger(world, id);
    }

    FakeAds ads;
};

}  // namespace game::fixtures
