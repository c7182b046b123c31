#pragma once
// Component types that scene and template files can name, each with the loader that reads its
// designer fields. A component registers itself next to its definition:
//
//   // box_collider.cpp
//   REGISTER_COMPONENT(BoxCollider2D, [](BoxCollider2D& self, const FieldReader& in) {
//       in("size", self.size);
//       in("isTrigger", self.isTrigger);
//   });
//
// The name in files is the class name as written in the macro, without its namespace
// ("BoxCollider2D"). A component without designer fields registers with REGISTER_COMPONENT(T).
// Registration runs from a static initialiser: link the module whole (playtown_link_modules),
// or the linker drops the registration with its object file.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/scene/field_reader.h"

namespace engine {

class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::unique_ptr<Component> (*make)();
        std::function<void(Component&, const FieldReader&)> load;  // empty: no fields
    };

    template <class T, class Loader>
    static bool Register(std::string_view writtenName, Loader loader);
    template <class T>
    static bool Register(std::string_view writtenName);

    // The type registered under name; nullptr when unknown or registered by two classes.
    [[nodiscard]] static const Entry* Find(std::string_view name);
    [[nodiscard]] static const Entry* Find(std::type_index type);
    [[nodiscard]] static bool IsAmbiguous(std::string_view name);
    // The registered name of a component's type, else its C++ name without namespace.
    [[nodiscard]] static std::string NameOf(const Component& component);
    // Every registered name, in registration order.
    [[nodiscard]] static std::vector<std::string> Names();

private:
    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }
    static void Add(std::string_view writtenName, std::type_index type,
                    std::unique_ptr<Component> (*make)(),
                    std::function<void(Component&, const FieldReader&)> load);
};

template <class T, class Loader>
bool ComponentRegistry::Register(std::string_view writtenName, Loader loader) {
    static_assert(std::is_base_of_v<Component, T>, "REGISTER_COMPONENT needs a Component type");
    static_assert(std::is_invocable_v<Loader&, T&, const FieldReader&>,
                  "a component loader is called as loader(T& self, const FieldReader& in)");
    Add(writtenName, typeid(T), &Make<T>,
        [loader](Component& c, const FieldReader& in) { loader(static_cast<T&>(c), in); });
    return true;
}

template <class T>
bool ComponentRegistry::Register(std::string_view writtenName) {
    static_assert(std::is_base_of_v<Component, T>, "REGISTER_COMPONENT needs a Component type");
    Add(writtenName, typeid(T), &Make<T>, {});
    return true;
}

}  // namespace engine

#define PLAYTOWN_REGISTRY_CONCAT_INNER(a, b) a##b
#define PLAYTOWN_REGISTRY_CONCAT(a, b) PLAYTOWN_REGISTRY_CONCAT_INNER(a, b)
#define REGISTER_COMPONENT(Type, ...)                                                              \
    [[maybe_unused]] static const bool PLAYTOWN_REGISTRY_CONCAT(s_registeredComponent, __LINE__) = \
        ::engine::ComponentRegistry::Register<Type>(#Type __VA_OPT__(, ) __VA_ARGS__)
