#pragma once
// The scene transition's timing and its transition object, read from the configuration asset
// content/resources/SingletonAssets/Game.VFactory.json:
//
//   {"sceneTransitionFadeInDuration": 0.2, "sceneTransitionLoadDuration": 0.1,
//    "sceneTransitionFadeOutDuration": 0.2, "sceneTransitionTemplate": "navigation/scene_loader"}
//
// The static properties answer the asset's values, or the defaults below when it is missing.

#include "engine/scene/template.h"
#include "game/framework/asset_singleton.h"

namespace engine {
class FieldReader;
}

namespace game {

class VFactory : public AssetSingleton<VFactory> {
public:
    // Seconds the cover takes to come in (above 0).
    [[nodiscard]] static float sceneTransitionFadeInDuration();
    // Seconds the full cover stays before the new scene may replace the old one (0 or more).
    [[nodiscard]] static float sceneTransitionLoadDuration();
    // Seconds the cover takes to go away (above 0).
    [[nodiscard]] static float sceneTransitionFadeOutDuration();
    // The transition object: a root with a SceneLoader and, below it, a ClipPlayer with the clips
    // "FadeIn" and "FadeOut". Invalid when none is set.
    [[nodiscard]] static engine::Template sceneTransitionTemplate();

private:
    friend void ReadVFactory(VFactory& self, const engine::FieldReader& in);

    float _sceneTransitionFadeInDuration = 0.2f;
    float _sceneTransitionLoadDuration = 0.1f;
    float _sceneTransitionFadeOutDuration = 0.2f;
    engine::Template _sceneTransitionTemplate;
};

}  // namespace game
