/*
 * Picks a hidden badge or an endless swing by whether the place was entered; the caller keeps the
 * tween and ends it.
 */
#include "game/navigation/new_badge.h"

#include "engine/core/node.h"
#include "engine/tween/tweens.h"

namespace game {

engine::Tween NewBadge::Show(engine::Node* badge, MapType type) {
    if (!badge) return {};
    const bool entered = DataMasterInit::GetPlace(type);
    badge->SetActive(!entered);
    if (entered) return {};
    // Yoyo replays the two swings backwards, so the badge does not snap between loops.
    return engine::Tweens::CreateSequence()
        .Append(engine::Tweens::LocalRotate(*badge, {0, 0, -kLeanDegrees}, kSwingSeconds))
        .Append(engine::Tweens::LocalRotate(*badge, {0, 0, kLeanDegrees}, kSwingSeconds))
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(*badge);
}

}  // namespace game
