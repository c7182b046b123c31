#pragma once
// The background of the character-creation scene: the selection background while characters are
// chosen, the costume background and the carpet while one is dressed.

#include "engine/core/object.h"
#include "engine/scene/field_reader.h"
#include "game/framework/game_events.h"
#include "game/framework/mono_cached.h"

namespace game {

class BackgroundManager : public MonoCached {
public:
    // The selection background when show, else the costume background and the carpet.
    void SetShow(bool show);

    // The scene-file loader of the designer fields.
    static void ReadFields(BackgroundManager& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCostumeChoiceStart(const EventCostumeChoiceStart& event);
    void OnCostumeChoiceEnd(const EventCostumeChoiceEnd& event);

    // A dress-up start or end arrived before the first frame (posted by a component that started
    // first): the first frame keeps what it asked for.
    bool _choiceSeen = false;

    // Designer fields.
    engine::Ref<engine::Node> _bgSelectionScene;
    engine::Ref<engine::Node> _bgCostumeScene;
    engine::Ref<engine::Node> _objCarpet;
};

}  // namespace game
