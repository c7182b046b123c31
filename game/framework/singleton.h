#pragma once
// The framework's plain single instance: an object of T, made with its parameterless
// constructor on first access and the same object from then on. It has no scene presence and
// does not depend on a world.
//
//   class Settings : public Singleton<Settings> { ... };
//   Settings& settings = Settings::Instance();
//
// The object is never destroyed, so code that runs while the process exits (other statics'
// destructors, exit handlers) still finds it whole; T must not rely on its destructor running.

namespace game {

template <class T>
class Singleton {
public:
    [[nodiscard]] static T& Instance() {
        // Made once, also when several threads ask first (the language guards this).
        static T* const s_Instance = new T();
        return *s_Instance;
    }

protected:
    Singleton() = default;
};

}  // namespace game
