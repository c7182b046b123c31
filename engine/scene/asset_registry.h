#pragma once
// Asset types that resource files can hold: designer data outside any scene (settings, sound
// lists, template tables), read by a loader just like a component's fields. An asset type is
// default-constructible and registers next to its definition:
//
//   REGISTER_ASSET(AudioConfig, [](AudioConfig& self, const FieldReader& in) {
//       in("volume", self.volume);
//   });
//
// Resources::Load<AudioConfig>(path) then reads it. As with components, the registered name is
// the class name without namespace, and the module must be linked whole.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/scene/field_reader.h"

namespace engine {

class AssetRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::shared_ptr<void> (*make)();
        std::function<void(void*, const FieldReader&)> load;
    };

    template <class T, class Loader>
    static bool Register(std::string_view writtenName, Loader loader);

    // nullptr when the type is not registered.
    [[nodiscard]] static const Entry* Find(std::type_index type);

private:
    template <class T>
    static std::shared_ptr<void> Make() {
        return std::make_shared<T>();
    }
    static void Add(std::string_view writtenName, std::type_index type,
                    std::shared_ptr<void> (*make)(),
                    std::function<void(void*, const FieldReader&)> load);
};

template <class T, class Loader>
bool AssetRegistry::Register(std::string_view writtenName, Loader loader) {
    static_assert(std::is_default_constructible_v<T>, "assets are default-constructible");
    static_assert(std::is_invocable_v<Loader&, T&, const FieldReader&>,
                  "an asset loader is called as loader(T& self, const FieldReader& in)");
    Add(writtenName, typeid(T), &Make<T>,
        [loader](void* asset, const FieldReader& in) { loader(*static_cast<T*>(asset), in); });
    return true;
}

}  // namespace engine

#define PLAYTOWN_ASSET_CONCAT_INNER(a, b) a##b
#define PLAYTOWN_ASSET_CONCAT(a, b) PLAYTOWN_ASSET_CONCAT_INNER(a, b)
#define REGISTER_ASSET(Type, ...)                                                           \
    [[maybe_unused]] static const bool PLAYTOWN_ASSET_CONCAT(s_registeredAsset, __LINE__) = \
        ::engine::AssetRegistry::Register<Type>(#Type, __VA_ARGS__)
