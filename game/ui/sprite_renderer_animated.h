#pragma once
// A frame animation on the node's sprite renderer: each sprite of the list in turn, `fps` a
// second, looped as set (loopCount -1, the default, loops without end). It starts again from the
// first frame whenever the node is shown and pauses while hidden. Game time.
//
//   {"type": "SpriteRendererAnimated", "sprFrames": ["fx/star_0", "fx/star_1"], "fps": 12}

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/sequence.h"

namespace engine {
class FieldReader;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SpriteRendererAnimated final : public engine::Component {
public:
    // Shows frame index of the list; an index outside it is ignored.
    void SetFrame(int index);

    // Reads "sprFrames", "fps" (at least 1), "loopCount" and "loopType".
    static void ReadFields(SpriteRendererAnimated& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<std::string> _sprFrames;
    int _fps = 30;
    int _loopCount = -1;
    engine::LoopType _loopType = engine::LoopType::Restart;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Sequence _sequence;
};

}  // namespace game
