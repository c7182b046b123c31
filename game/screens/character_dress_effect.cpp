/*
 * Plays bursts from two pools of skeleton views, with a view's active flag serving as its busy
 * mark. Awake switches the views off, which makes them free. A play switches on the first free
 * one, and the end of its animation switches it off again. Requests are dropped, not queued, until
 * the delayed call made in Start sets _isShowEffect.
 */
#include "game/screens/character_dress_effect.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/track_entry.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_manager.h"
#include "game/audio/factory_sound.h"

namespace game {

void CharacterDressEffect::Awake() {
    for (const Pool* pool : {&smallEffects, &bigEffects})
        for (const engine::Ref<engine::SkeletonGraphic>& view : *pool)
            if (view) view->node().SetActive(false);
}

void CharacterDressEffect::Start() {
    // Real time: a paused or slowed game still lets the effects in.
    engine::Ref<CharacterDressEffect> self(this);
    // The callback holds a Ref, so it finds null and does nothing if the component has gone by
    // then.
    _enable = engine::Tweens::DelayedCall(
        kQuietSeconds,
        [self] {
            if (CharacterDressEffect* effect = self.get()) effect->_isShowEffect = true;
        },
        true);
}

void CharacterDressEffect::OnDestroy() {
    _enable.Kill();
}

void CharacterDressEffect::PlaySmallEffect() {
    Play(smallEffects, animSmall);
}

void CharacterDressEffect::PlayBigEffect() {
    Play(bigEffects, animBig);
}

void CharacterDressEffect::Play(const Pool& pool, const std::string& animation) {
    if (!_isShowEffect) return;
    for (const engine::Ref<engine::SkeletonGraphic>& entry : pool) {
        engine::SkeletonGraphic* view = entry.get();
        if (!view || view->node().activeSelf()) continue;
        view->node().SetActive(true);
        if (const auto track = view->SetAnimation(0, animation, false)) {
            engine::Ref<engine::SkeletonGraphic> held = entry;
            // The view may be destroyed before its animation ends, so the callback keeps a Ref and
            // checks it.
            track->onComplete = [held](engine::TrackEntry&) {
                if (engine::SkeletonGraphic* done = held.get()) done->node().SetActive(false);
            };
        } else {
            // Without a track no completion callback would come, and the view would stay marked
            // busy for good.
            view->node().SetActive(false);
        }
        if (const FactorySound* sounds = FactorySound::instance())
            AudioManager::Play(sounds->soundComplete, false);
        // One view is enough for a call. Running off the end of the loop means none was free, and
        // then no sound plays either.
        return;
    }
}

void CharacterDressEffect::ReadFields(CharacterDressEffect& self, const engine::FieldReader& in) {
    in("smallEffects", self.smallEffects);
    in("bigEffects", self.bigEffects);
    in("animSmall", self.animSmall);
    in("animBig", self.animBig);
}

REGISTER_COMPONENT(CharacterDressEffect, &CharacterDressEffect::ReadFields);

}  // namespace game
