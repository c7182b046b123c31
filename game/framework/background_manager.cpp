/*
 * Switches three nodes between two looks in answer to costume-choice events on the static bus.
 * Both handlers record that an event came and then call SetShow, and Start applies the selection
 * look only if none has come. The subscriptions last from Awake to OnDestroy.
 */
#include "game/framework/background_manager.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "game/framework/static_bus.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
    // A reference without a node is skipped, so the other nodes still switch.
    if (node) node->SetActive(active);
}

}  // namespace

void BackgroundManager::SetShow(bool show) {
    SetActive(_bgSelectionScene, show);
    SetActive(_bgCostumeScene, !show);
    SetActive(_objCarpet, !show);
}

void BackgroundManager::Awake() {
    // Subscribing here rather than in Start lets the component hear events posted before its own
    // Start.
    StaticBus<EventCostumeChoiceStart>::Subscribe<&BackgroundManager::OnCostumeChoiceStart>(*this);
    StaticBus<EventCostumeChoiceEnd>::Subscribe<&BackgroundManager::OnCostumeChoiceEnd>(*this);
}

void BackgroundManager::Start() {
    if (!_choiceSeen) SetShow(true);
}

void BackgroundManager::OnDestroy() {
    // Names the same method and object as Awake, since that pair identifies the handler to remove.
    StaticBus<EventCostumeChoiceStart>::Unsubscribe<&BackgroundManager::OnCostumeChoiceStart>(
        *this);
    StaticBus<EventCostumeChoiceEnd>::Unsubscribe<&BackgroundManager::OnCostumeChoiceEnd>(*this);
}

void BackgroundManager::OnCostumeChoiceStart(const EventCostumeChoiceStart&) {
    _choiceSeen = true;
    SetShow(false);
}

void BackgroundManager::OnCostumeChoiceEnd(const EventCostumeChoiceEnd&) {
    _choiceSeen = true;
    SetShow(true);
}

void BackgroundManager::ReadFields(BackgroundManager& self, const engine::FieldReader& in) {
    in("bgSelectionScene", self._bgSelectionScene);
    in("bgCostumeScene", self._bgCostumeScene);
    in("objCarpet", self._objCarpet);
}

REGISTER_COMPONENT(BackgroundManager, &BackgroundManager::ReadFields);

}  // namespace game
