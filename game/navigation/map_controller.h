#pragma once
// The city map: a drag pans the camera sideways over the strip of buildings, a tap on a building
// zooms the camera into it and opens its room.
//
//   {"type": "MapController", "camera": "@Main Camera/Camera", "layerMask": ["Interact"],
//    "smoothDrag": 0.5, "minX": -3, "maxX": 3}
//
// Input runs only while control is on (the title screen and the zoom turn it off). A touch is a
// tap until it moves 10 pixels or more in one frame; a touch that began on a button belongs to
// the button and never pans or taps a building. Once a place is chosen nothing else is: one zoom,
// one scene change. A room that fails to load zooms the map back out and gives the input back.
//
// Back from a room (or the dress-up screen) the map flips day and night and shows the banner
// advertisement at the bottom centre, below the buildings and the map's buttons; it hides as the
// zoom arrives in a place, and shows again if that room does not open. While the title screen lies
// over the map the banner hides too, as it would cover the foot of Play.

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/tween/tween.h"
#include "game/framework/game_events.h"
#include "game/framework/mono_cached.h"

namespace engine {
class FieldReader;
}

namespace game {

class Place;

class MapController final : public MonoCached {
public:
    // A touch moving this many screen pixels in one frame is a pan, not a tap.
    static constexpr float kTapSlopPixels = 10;
    // The camera's half height once zoomed into a place, and the zoom's seconds.
    static constexpr float kZoomSize = 1;
    static constexpr float kZoomSeconds = 1;
    // Seconds the map takes to zoom back out when a room does not open.
    static constexpr float kZoomBackSeconds = 0.4f;

    void SetControl(bool control);
    [[nodiscard]] bool control() const { return _control; }
    // A place was chosen: the camera zooms into it and its room loads.
    [[nodiscard]] bool joining() const { return _joining; }
    [[nodiscard]] engine::Camera* camera() const { return _camera.get(); }

    // Pans the camera with the held pointer.
    void DragCamera();
    // A tap that ended this frame chooses what lies under it.
    void SelectPlace();
    void ClickPlace(engine::Vec2 screenPosition);
    // Zooms into the place and opens its room; ignored while another place is being entered.
    void JoinPlace(Place& place);

    // Reads "camera", "layerMask", "smoothDrag", "minX" and "maxX".
    static void ReadFields(MapController& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Day turns to night and night to day.
    void FlipTimeOfDay();
    void OnHomeStart(const EventHomeStart&);
    void OnPlaceStart(const EventPlaceStart&);
    void ShowBanner();
    [[nodiscard]] bool IsPointerOverUI() const;
    void LoadPlaceScene(const std::string& scene);
    // The room did not load: the map comes back as it was before the zoom.
    void ZoomBackOut();

    engine::Ref<engine::Camera> _camera;
    engine::LayerMask _layerMask{0xFFFFFFFFu};
    float _smoothDrag = 0.5f;
    float _minX = -3;
    float _maxX = 3;

    engine::Vec3 _origin;
    engine::Vec3 _dif;
    engine::Vec2 _posClick;
    engine::Vec2 _delta;
    bool _drag = false;
    // The current touch is no tap: it moved too much, began on a button or before the map took
    // input.
    bool _select = true;
    // The current touch began on the map while it took input, so it may pan.
    bool _touchOnMap = false;
    bool _control = false;
    bool _joining = false;
    // The map shows the banner when it is in view: it came back from a room.
    bool _showsBanner = false;
    engine::Tween t;  // the zoom
    engine::Tween _move;
    float _sizeBeforeZoom = 0;
    engine::Vec3 _positionBeforeZoom;
};

}  // namespace game
