/*
 * Opens and closes a side panel by tweening its horizontal scale, and reports both to the rest of
 * the game through StaticBus events. Awake claims the single live instance and wires the buttons,
 * then Start collapses the panel. Open and Close each replace the running tweens, and the open
 * button comes back only once a collapse has completed. AddCharacter sets _leaving, after which
 * Open, Close and AddCharacter itself do nothing.
 */
#include "game/screens/character_menu.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/project.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/framework/game_events.h"
#include "game/framework/game_variables.h"
#include "game/framework/static_bus.h"
#include "game/navigation/place_scenes.h"
#include "game/navigation/scene_loader_helper.h"
#include "game/sdk/vantle_ads_sdk.h"
#include "game/sdk/vantle_sdk.h"

namespace game {

namespace {
constexpr float kShowButtonSeconds = 0.2f;

// The whole scale is read and written back so that y and z keep their values.
void SetScaleX(engine::Node& node, float x) {
    engine::Vec3 scale = node.transform().localScale();
    scale.x = x;
    node.transform().SetLocalScale(scale);
}
}  // namespace

void CharacterMenu::Awake() {
    // A second menu returns before _wired is set, so its OnDestroy neither removes handlers nor
    // clears the instance of the live menu.
    if (CharacterMenu* live = s_instance.get(); live && live != this) {
        node().Destroy();
        return;
    }
    s_instance = this;
    _wired = true;
    Wire(btnShow.get(), _showToken, &CharacterMenu::Open);
    Wire(btnHide.get(), _hideToken, &CharacterMenu::Close);
    Wire(btnAddCharacter.get(), _addToken, &CharacterMenu::AddCharacter);
}

void CharacterMenu::Wire(engine::Button* button, engine::SignalToken& token,
                         void (CharacterMenu::*action)()) {
    // The handler captures this, so OnDestroy has to remove it by its token before the component
    // goes.
    if (button) token = button->onClick.Add([this, action] { (this->*action)(); });
}

void CharacterMenu::Unwire(engine::Button* button, engine::SignalToken token) {
    if (button) button->onClick.Remove(token);
}

void CharacterMenu::Start() {
    // A horizontal scale of zero is the closed state, and IsOpened reads the same value.
    if (background) SetScaleX(*background, 0);
    if (btnAddCharacter) {
        btnAddCharacter->node().transform().SetLocalScale({0, 0, 0});
        btnAddCharacter->node().SetActive(PlaceScenes::IsOpenable(_dressScene));
    }
}

void CharacterMenu::OnDestroy() {
    // The closing tween calls back into this object when it completes, so it must not outlive it.
    _tweenPanel.Kill();
    _tweenAdd.Kill();
    _tweenShow.Kill();
    if (!_wired) return;
    Unwire(btnShow.get(), _showToken);
    Unwire(btnHide.get(), _hideToken);
    Unwire(btnAddCharacter.get(), _addToken);
    if (s_instance.get() == this) s_instance = nullptr;
}

bool CharacterMenu::IsOpened() const {
    // A panel still collapsing also counts as opened, until its scale reaches zero.
    return background && background->transform().localScale().x > 0;
}

void CharacterMenu::Open() {
    if (_leaving || !background) return;
    // The earlier tween is ended first, or a collapse under way would fight the opening over the
    // same scale.
    _tweenPanel.Kill();
    _tweenPanel =
        engine::Tweens::ScaleX(*background, 1, expandDuration).SetEase(expandEase).SetUpdate(true);
    if (btnShow) btnShow->node().SetActive(false);
    if (btnAddCharacter) {
        _tweenAdd.Kill();
        _tweenAdd = engine::Tweens::Scale(btnAddCharacter->node(), 1, expandDuration)
                        .SetEase(engine::Ease::OutBack)
                        .SetUpdate(true);
    }
    // These are the same two events that a press on the tab of row 2 posts, {2, false} and then
    // {2}, so the bar and the tabs start out agreeing.
    StaticBus<EventCharacterTabSelection>::Post({kOpeningRow, false});
    StaticBus<EventCharacterMenuItemClick>::Post({kOpeningRow});
    if (GameVariables* variables = GameVariables::instance()) variables->RemoveCharacter();
    StaticBus<EventBtnEmoji>::Post({false, 0});
}

void CharacterMenu::Close() {
    if (_leaving || !background) return;
    VantleAdsSdk::ShowInterstitial(kCloseInterstitial, {});
    if (btnAddCharacter) {
        _tweenAdd.Kill();
        _tweenAdd = engine::Tweens::Scale(btnAddCharacter->node(), 0, collapseDuration)
                        .SetEase(engine::Ease::InBack)
                        .SetUpdate(true);
    }
    // The open button is not shown here: OnClosed brings it back when the collapse completes.
    _tweenPanel.Kill();
    _tweenPanel = engine::Tweens::ScaleX(*background, 0, collapseDuration)
                      .SetEase(collapseEase)
                      .SetUpdate(true)
                      .OnComplete([this] { OnClosed(); });
}

void CharacterMenu::OnClosed() {
    if (btnShow) {
        engine::Node& show = btnShow->node();
        show.SetActive(true);
        // The button starts from zero width so that the tween has something to grow, from 0 to 1
        // in 0.2 seconds.
        SetScaleX(show, 0);
        _tweenShow.Kill();
        _tweenShow = engine::Tweens::ScaleX(show, 1, kShowButtonSeconds)
                         .SetEase(engine::Ease::OutBack)
                         .SetUpdate(true);
    }
    StaticBus<EventCharacterTabSelectionEnd>::Post();
}

void CharacterMenu::AddCharacter() {
    const int dressIndex = engine::Project::Get().BuildIndexOf(_dressScene);
    // The checks come before _leaving is set, so a refused press leaves the menu usable.
    if (_leaving || dressIndex < 0 || !PlaceScenes::IsOpenable(_dressScene)) return;
    _leaving = true;
    // The front hands this event on to the analytics service as well.
    VantleSdk::LogEvent("CustomChar_Click", {"Location", "Show List Char"});
    // The save is asked for before the load below, while the room is still there to be saved.
    StaticBus<EventSaveDataRoom>::Post();
    if (GameVariables* variables = GameVariables::instance()) {
        // The build index of the current scene is stored before the load, since afterwards another
        // scene would be the active one.
        variables->LastSceneIndex = world().System<engine::SceneManager>().activeSceneBuildIndex();
        variables->CharacterIndex = 0;
    }
    SceneLoaderHelper::Load(dressIndex);
}

void CharacterMenu::ReadFields(CharacterMenu& self, const engine::FieldReader& in) {
    in("expandDuration", self.expandDuration);
    in("collapseDuration", self.collapseDuration);
    in("expandEase", self.expandEase);
    in("collapseEase", self.collapseEase);
    in("btnShow", self.btnShow);
    in("btnHide", self.btnHide);
    in("background", self.background);
    in("btnAddCharacter", self.btnAddCharacter);
    in("dressScene", self._dressScene);
}

REGISTER_COMPONENT(CharacterMenu, &CharacterMenu::ReadFields);

}  // namespace game
