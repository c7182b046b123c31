#pragma once
// The interface every room scene carries (the template navigation/room_ui): the room's banner
// with its loading bar as the room opens, the back button to the city map, and the cover that
// fades in while a character walks through a door.
//
//   {"type": "RoomUI", "loading": "@Loading/LoadingRoom", "imgFade": "@Fade/Image",
//    "btnBack": "@Back/Button", "house": "@Banners/House", ..., "market": "@Banners/Market"}
//
// One per room scene. Leaving the room (the back button, a room button of the guest popup) goes
// through LeaveRoom, so the room changes once: a second request, or one while the room is
// already changing through a door, is ignored; a change that does not happen gives the room its
// touches back. The cover blocks taps while it shows and goes again when the door change is
// called off (EventLoadingHide).

#include <array>
#include <string_view>

#include "engine/core/frame_task.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/framework/game_events.h"
#include "game/framework/mono_singleton.h"
#include "game/navigation/loading_room.h"

namespace engine {
class Button;
class FieldReader;
class Node;
}  // namespace engine

namespace game {

class RoomUI final : public MonoSingleton<RoomUI> {
public:
    // The build index of the city map.
    static constexpr int kCitySceneIndex = 1;
    // Seconds of the door cover's fade in, of its fade out when called off, and of the arrival
    // fade that opens the room from the cover it was entered through.
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kFadeOutSeconds = 0.3f;
    static constexpr float kArrivalSeconds = 0.35f;
    // The banner's icons bob one after another.
    static constexpr float kIconStagger = 0.35f;
    static constexpr float kIconBobSeconds = 0.5f;
    static constexpr float kIconBobY = -10;

    // The room scenes, in the order of their banners.
    static constexpr std::array<std::string_view, 10> kRooms{
        "House",  "Bedroom",      "Classroom", "ClothesShop", "BaberShop",
        "Hotdog", "IceCreamShop", "TechRoom",  "PlayRoom",    "Market"};

    // Saves the room and changes to the scene at this build index behind the fading cover;
    // false when the room is changing already.
    bool LeaveRoom(int sceneIndex);
    [[nodiscard]] bool leaving() const { return _leaving; }

    // The banner of the active room; nullptr in a scene without one.
    [[nodiscard]] engine::Node* roomCurrent() const { return _roomCurrent.get(); }
    [[nodiscard]] LoadingRoom* loading() const { return _loading.get(); }
    [[nodiscard]] engine::Image* imgFade() const { return _imgFade.get(); }

    static void ReadFields(RoomUI& self, const engine::FieldReader& in);

protected:
    [[nodiscard]] bool _keepAcrossScenes() const override { return false; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLoadingShow(const EventLoadingShow&);
    void OnLoadingHide(const EventLoadingHide&);
    void OnUnlockItem(const EventUnlockItem& event);
    void AnimateBannerIcons();
    // Fades the cover to alpha; hidden at the end when it reaches 0. It takes taps while it is
    // coming in.
    void FadeCover(float alpha, float seconds);
    // Waits for the change asked for; when this room is still here afterwards, it answers again.
    engine::FrameTask WatchLeave();

    engine::Ref<LoadingRoom> _loading;
    engine::Ref<engine::Image> _imgFade;
    engine::Ref<engine::Button> _btnBack;
    std::array<engine::Ref<engine::Node>, kRooms.size()> _banners;
    engine::Ref<engine::Node> _roomCurrent;

    engine::Tween _fade;
    bool _leaving = false;
    engine::Ref<engine::Button> _backSubscribed;
    engine::SignalToken _backToken = 0;
};

}  // namespace game
