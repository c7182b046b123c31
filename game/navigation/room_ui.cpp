/*
 * Opens a room with its banner and out of the cover, and handles the way out of it. Awake picks
 * the banner from the active scene's name and hides them all, and Start shows the chosen one.
 * Loading events from the bus drive the cover through FadeCover, which replaces the one _fade
 * tween each time. LeaveRoom takes the room's control away, and WatchLeave gives it back if the
 * change comes to nothing.
 */
#include "game/navigation/room_ui.h"

#include <string_view>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/framework/static_bus.h"
#include "game/navigation/loading_room.h"
#include "game/navigation/scene_loader.h"
#include "game/navigation/scene_loader_helper.h"
#include "game/rooms/controller.h"
#include "game/rooms/item.h"
#include "game/sdk/vantle_ads_sdk.h"

namespace game {

namespace {

// The designer keys of the banners, in the order of RoomUI::kRooms.
constexpr std::array<std::string_view, RoomUI::kRooms.size()> kBannerKeys{
    "house",  "bedrooom",     "classroom", "clotheshop", "babershop",
    "hotdog", "icecreamshop", "techroom",  "playroom",   "market"};

// The room controller while it takes touches, or nullptr in a scene without one.
Controller* RoomController() {
    // The result says nothing about whether touches are on; a caller that cares asks control(), as
    // LeaveRoom does.
    return Controller::hasInstance() ? Controller::instance() : nullptr;
}

}  // namespace

void RoomUI::Awake() {
    MonoSingleton::Awake();
    // A duplicate stops here without subscribing, so one event is not handled twice.
    if (!isInstance()) return;
    StaticBus<EventLoadingShow>::Subscribe<&RoomUI::OnLoadingShow>(*this);
    StaticBus<EventLoadingHide>::Subscribe<&RoomUI::OnLoadingHide>(*this);
    StaticBus<EventUnlockItem>::Subscribe<&RoomUI::OnUnlockItem>(*this);
    if (_btnBack) {
        _backSubscribed = _btnBack;
        _backToken = _btnBack->onClick.Add([this] { LeaveRoom(kCitySceneIndex); });
    }
    const engine::Scene* scene = world().activeScene();
    const std::string_view sceneName = scene ? std::string_view(scene->name()) : "";
    for (size_t i = 0; i < kRooms.size(); ++i) {
        if (!_banners[i]) continue;
        // A scene named "Classroom" matches kRooms[2] and picks _banners[2], read from the key
        // "classroom". With no match _roomCurrent stays empty and Start shows no banner.
        if (kRooms[i] == sceneName) _roomCurrent = _banners[i];
        _banners[i]->SetActive(false);
    }
    if (_imgFade) _imgFade->node().SetActive(false);
}

void RoomUI::Start() {
    engine::Node* banner = _roomCurrent.get();
    if (_loading && banner) {
        const auto* picture = banner->GetComponent<engine::Image>();
        _loading->Loading(picture ? picture->color() : engine::Color::White());
    }
    if (banner) {
        banner->SetActive(true);
        AnimateBannerIcons();
    }
    // The room opens out of the cover it was entered through.
    if (_imgFade) {
        _imgFade->SetAlpha(1);
        FadeCover(0, kArrivalSeconds);
    }
}

void RoomUI::AnimateBannerIcons() {
    // The icons are the children of the banner's second child.
    engine::Node* icons = _roomCurrent->GetChild(1);
    if (!icons) return;
    for (int i = 0; i < icons->childCount(); ++i) {
        auto* icon = icons->GetChild(i)->GetComponent<engine::RectTransform>();
        if (!icon) continue;
        // Icon i starts i times 0.35 seconds late, so the third waits 0.7 seconds; the yoyo loop
        // then runs without end.
        engine::Tweens::AnchorPosY(*icon, kIconBobY, kIconBobSeconds)
            .SetEase(engine::Ease::Linear)
            .SetDelay(static_cast<float>(i) * kIconStagger)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUpdate(true);
    }
}

void RoomUI::FadeCover(float alpha, float seconds) {
    if (!_imgFade) return;
    engine::Image& cover = *_imgFade;
    // The earlier fade must stop first: its completion could otherwise hide a cover that is coming
    // in again.
    _fade.Kill();
    // Taps pass through as soon as a fade to 0 begins, not when it ends.
    cover.SetRaycastTarget(alpha > 0);
    cover.node().SetActive(true);
    _fade = engine::Tweens::Fade(cover, alpha, seconds)
                .SetEase(engine::Ease::Linear)
                .SetUpdate(true)
                .OnComplete([&cover, alpha] {
                    if (alpha <= 0) cover.node().SetActive(false);
                });
}

void RoomUI::OnLoadingShow(const EventLoadingShow&) {
    if (_imgFade) {
        _imgFade->SetAlpha(0);
        FadeCover(1, kFadeInSeconds);
    }
    if (_loading) _loading->ResetLoading();
}

void RoomUI::OnLoadingHide(const EventLoadingHide&) {
    // An inactive cover is left alone, since FadeCover would switch it on just to fade it out. The
    // fade starts from the alpha reached so far.
    if (_imgFade && _imgFade->node().activeSelf()) FadeCover(0, kFadeOutSeconds);
}

void RoomUI::OnUnlockItem(const EventUnlockItem& event) {
    // The item opens after a rewarded advertisement watched to its end.
    engine::Ref<Item> item = event.item;
    // The callback gets its own copy of the key and a Ref to the item, because the advertisement
    // may end after this handler has returned; the item is checked then, as it may be gone.
    const std::string key = event.ads;
    VantleAdsSdk::ShowRewarded(
        [item, key](bool earned) {
            if (earned && item) item->UnlockItemSuccess(key);
        },
        key, {});
}

bool RoomUI::LeaveRoom(int sceneIndex) {
    Controller* room = RoomController();
    // A door or the stairs are changing the room already.
    if (_leaving || (room && !room->control())) return false;
    _leaving = true;
    if (room) room->SetControl(false);
    // The save is asked for before the load starts, while this room's objects still exist.
    StaticBus<EventSaveDataRoom>::Post();
    SceneLoaderHelper::Load(sceneIndex);
    StartTask(WatchLeave());
    return true;
}

engine::FrameTask RoomUI::WatchLeave() {
    co_await engine::NextFrame{};
    // A change refused at the start is back in Idle at once and a failed one after its fade out,
    // so both end the wait, as does a missing loader.
    co_await engine::WaitUntil{[] {
        const SceneLoader* loader = SceneLoaderHelper::instance();
        return !loader || loader->state() == SceneLoader::State::Idle;
    }};
    // Still here: the scene did not change.
    _leaving = false;
    if (Controller* room = RoomController()) room->SetControl(true);
}

void RoomUI::OnDestroy() {
    // Read before the base class's OnDestroy, which may give up the registration; a duplicate has
    // no subscriptions to remove.
    const bool registered = isInstance();
    MonoSingleton::OnDestroy();
    if (!registered) return;
    StaticBus<EventLoadingShow>::Unsubscribe<&RoomUI::OnLoadingShow>(*this);
    StaticBus<EventLoadingHide>::Unsubscribe<&RoomUI::OnLoadingHide>(*this);
    StaticBus<EventUnlockItem>::Unsubscribe<&RoomUI::OnUnlockItem>(*this);
    if (engine::Button* back = _backSubscribed.get()) back->onClick.Remove(_backToken);
    _fade.Kill();
}

void RoomUI::ReadFields(RoomUI& self, const engine::FieldReader& in) {
    in("loading", self._loading);
    in("imgFade", self._imgFade);
    in("btnBack", self._btnBack);
    for (size_t i = 0; i < kBannerKeys.size(); ++i)
        in(kBannerKeys[i], self._banners[i]);
}

REGISTER_COMPONENT(RoomUI, &RoomUI::ReadFields);

}  // namespace game
