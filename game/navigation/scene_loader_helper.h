#pragma once
// The way buttons and screens change scene behind the fading cover:
//
//   SceneLoaderHelper::Load(2);     // fade out of this scene into build index 2
//   SceneLoaderHelper::Reload();    // the same for the active scene
//
// The one SceneLoader is made from VFactory's transition template the first time it is needed
// (start-up prepares it after the first scene) and survives every scene change. Without a
// template there is no loader: a load logs that and changes nothing.

#include <string>

#include "engine/core/object.h"

namespace game {

class SceneLoader;

class SceneLoaderHelper {
public:
    SceneLoaderHelper() = delete;  // only static members

    // Makes the loader when there is none (or it was destroyed) and VFactory names a template.
    static void LazyInit();
    static void Load(int sceneIndex);
    static void Reload();

    // The loader, or nullptr when there is none.
    [[nodiscard]] static SceneLoader* instance();

private:
    // The loader, made if need be; nullptr (logged) when there is none for this request.
    static SceneLoader* ReadyLoader(const std::string& request);

    static inline engine::Ref<SceneLoader> _instance;
};

}  // namespace game
