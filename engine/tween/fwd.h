#pragma once
// Forward declarations of the tween module, for headers that only hold or pass tween handles.

#include <cstdint>

namespace engine {

enum class Ease : uint8_t;
class EaseCurve;
class Tween;
class Sequence;
class TweenSystem;
class PathFollower;

}  // namespace engine
