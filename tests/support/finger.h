#pragma once
// One finger on the screen of a world, placed at world points through the main camera and moved
// one frame per event, the way a player's touches reach the game:
//
//   Finger finger(world);
//   finger.Drag({5.2f, 1.4f}, {1.0f, -0.6f});   // picks up what is there and lets go above
//
// The points are read through the camera of each frame, so a drag that moves the camera keeps the
// finger on the world point it aims at.

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"

namespace testing_support {

class Finger {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit Finger(engine::World& world, engine::FingerId id = 0) : _world(world), _id(id) {}

    void Down(engine::Vec2 at) { Push(&engine::InputSystem::PushPointerDown, at); }
    void MoveTo(engine::Vec2 at) { Push(&engine::InputSystem::PushPointerMove, at); }
    void Up(engine::Vec2 at) { Push(&engine::InputSystem::PushPointerUp, at); }
    // Down, `frames` frames on the screen, up.
    void Tap(engine::Vec2 at, int frames = 1) {
        Down(at);
        Frames(frames - 1);
        Up(at);
    }
    // Down at from, moving in `frames` steps to to, held there `hold` frames, up.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 20, int hold = 0) {
        Down(from);
        for (int i = 1; i <= frames; ++i)
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        for (int i = 0; i < hold; ++i)
            MoveTo(to);
        Up(to);
    }
    // A finger sliding along a pixel row of the screen from one column to another, held until
    // the camera has caught up (a pan: screen points, as the camera moves under them).
    void Pan(float fromX, float toX, float row = 100) {
        constexpr int kSteps = 20;
        input().PushPointerDown(_id, {fromX, row});
        Frames(1);
        for (int i = 1; i <= kSteps; ++i) {
            input().PushPointerMove(_id,
                                    {fromX + (toX - fromX) * static_cast<float>(i) / kSteps, row});
            Frames(1);
        }
        Frames(20);
        input().PushPointerUp(_id, {toX, row});
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            _world.Step(kFrame);
    }

private:
    using PushAt = void (engine::InputSystem::*)(engine::FingerId, engine::Vec2);

    [[nodiscard]] engine::InputSystem& input() { return _world.System<engine::InputSystem>(); }
    void Push(PushAt push, engine::Vec2 at) {
        const engine::Camera* camera = engine::Camera::main();
        (input().*push)(_id, camera ? camera->WorldToScreen({at, 0}) : at);
        Frames(1);
    }

    engine::World& _world;
    engine::FingerId _id;
};

}  // namespace testing_support
