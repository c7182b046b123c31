#pragma once
// Tween shortcuts for audio, added to the Tweens namespace (see engine/tween/tweens.h).
//
//   Tweens::Volume(music, 0, 1.5f).SetUpdate(true).OnComplete([&music] { music.Stop(); });
//
// The tween's target is the source: KillTweensOf(source) stops it, and it stops silently once
// the source is destroyed. Like every tween it runs on game time unless SetUpdate(true) puts it
// on real time, as sound itself runs.

#include "engine/tween/tween.h"

namespace engine {

class AudioSource;

namespace Tweens {

// Fades the source's volume to `end` over `duration` seconds.
Tween Volume(AudioSource& source, float end, float duration);

}  // namespace Tweens
}  // namespace engine
