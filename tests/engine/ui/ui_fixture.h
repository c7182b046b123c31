#pragma once
// A world with one 1280x720 screen canvas, helpers to build boxes on it and a finger to press
// them with. Canvas points are canvas units, origin bottom-left, y up.

#include <ostream>
#include <string>

#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"
#include "tests/support/world_fixture.h"

// Readable values in failure messages.
namespace engine {
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vec3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
}  // namespace engine

namespace testing_support {

class UiTest : public WorldTest {
protected:
    UiTest() {
        engine::Screen::SetSize(1280, 720);
        canvas = &world.CreateNode("Canvas").AddComponent<engine::Canvas>();
    }
    ~UiTest() override { engine::Screen::SetSize(1280, 720); }

    // A node with a rect transform under parent: fixed size, pivot and anchors at the centre,
    // its centre at `center` from the parent's centre.
    engine::RectTransform& AddRect(engine::Node& parent, std::string name, engine::Vec2 center,
                                   engine::Vec2 size) {
        engine::Node& node = world.CreateNode(std::move(name), &parent);
        auto& rect = node.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        return rect;
    }
    // The same with an image that takes hits.
    engine::Image& AddBox(engine::Node& parent, std::string name, engine::Vec2 center,
                          engine::Vec2 size) {
        return AddRect(parent, std::move(name), center, size).node().AddComponent<engine::Image>();
    }
    engine::Node& root() { return canvas->node(); }

    // Where a canvas point shows on the screen.
    engine::Vec2 ScreenAt(engine::Vec2 canvasPoint) const {
        return canvas->CanvasToScreen(canvasPoint);
    }
    // The screen point over the centre of the canvas offset by `fromCenter` canvas units.
    engine::Vec2 ScreenAtCenter(engine::Vec2 fromCenter = {}) const {
        return ScreenAt(canvas->size() / 2 + fromCenter);
    }

    // One frame each, with the finger at a screen point.
    void Press(engine::Vec2 screenPoint) {
        input().PushPointerDown(kFinger, screenPoint);
        Frames(1);
    }
    void MoveTo(engine::Vec2 screenPoint) {
        input().PushPointerMove(kFinger, screenPoint);
        Frames(1);
    }
    void Release(engine::Vec2 screenPoint) {
        input().PushPointerUp(kFinger, screenPoint);
        Frames(1);
    }
    void Tap(engine::Vec2 screenPoint) {
        Press(screenPoint);
        Release(screenPoint);
    }

    engine::InputSystem& input() { return world.System<engine::InputSystem>(); }
    engine::UiEventSystem& events() { return world.System<engine::UiEventSystem>(); }

    static constexpr engine::FingerId kFinger = 1;
    engine::Canvas* canvas = nullptr;
};

}  // namespace testing_support
