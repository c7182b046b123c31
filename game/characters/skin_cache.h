#pragma once
// Rig skins by name, looked up in the rig once per name for the whole run. Entries remember the
// skin's place in the rig and check its name on every hit, so a rig read again (or another rig)
// never hands out a stale skin: the name is then simply looked up again.

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class SkeletonData;
class Skin;
}  // namespace engine

namespace game {

class SkinCache {
public:
    // The rig's skin of that name, or nullptr when the rig has none (logged once per name).
    [[nodiscard]] const engine::Skin* Find(const engine::SkeletonData& rig, std::string_view name);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // -1: the rig lacked it when last asked.
    std::unordered_map<std::string, int, Hash, std::equal_to<>> _indexByName;
};

}  // namespace game
