/*
 * Awake builds one paused sequence with a callback and an interval for each sprite; enabling
 * restarts it, disabling pauses it and destruction kills it. The frame count, rate and looping are
 * fixed into it at Awake, so changing those fields later does not alter it.
 */
#include "game/ui/sprite_renderer_animated.h"

#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace game {

void SpriteRendererAnimated::SetFrame(int index) {
    if (_spriteRenderer && index >= 0 && index < static_cast<int>(_sprFrames.size()))
        _spriteRenderer->SetSprite(_sprFrames[static_cast<size_t>(index)]);
}

void SpriteRendererAnimated::Awake() {
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    _sequence = engine::Tweens::SystemOf(*this).CreateSequence();
    // The last sprite is held as long as the others: two sprites at 12 fps make a loop of 2/12,
    // about 0.167 seconds.
    for (int i = 0; i < static_cast<int>(_sprFrames.size()); ++i)
        _sequence.AppendCallback([this, i] { SetFrame(i); })
            .AppendInterval(1.0f / static_cast<float>(_fps));
    // Auto-kill is off so that a sequence with a finite loop count can be restarted after it has
    // finished.
    _sequence.SetLoops(_loopCount, _loopType).SetAutoKill(false).SetTarget(*this).Pause();
}

void SpriteRendererAnimated::OnEnable() {
    _sequence.Restart();
    // A restart runs no callback, so the first frame shows here.
    SetFrame(0);
}

void SpriteRendererAnimated::OnDisable() {
    _sequence.Pause();
}

void SpriteRendererAnimated::OnDestroy() {
    _sequence.Kill();
}

void SpriteRendererAnimated::ReadFields(SpriteRendererAnimated& self,
                                        const engine::FieldReader& in) {
    in("sprFrames", self._sprFrames);
    // Awake divides by this rate, so zero has to be refused here.
    if (in("fps", self._fps) && self._fps < 1) in.Fail("fps", "fps must be at least 1");
    in("loopCount", self._loopCount);
    in("loopType", self._loopType);
}

REGISTER_COMPONENT(SpriteRendererAnimated, &SpriteRendererAnimated::ReadFields);

}  // namespace game
