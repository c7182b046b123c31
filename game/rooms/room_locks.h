#pragma once
// The advertisement locks of a room (records of DataItemAds): a key is the room's scene name in
// lower case followed by what it locks, "house_stair", "classroom_vending", "house_Lamp" with
// "_" and the node name of a switchable item.

#include <string>
#include <string_view>

namespace game {

class RoomLocks {
public:
    RoomLocks() = delete;  // only static members

    [[nodiscard]] static std::string Key(std::string_view sceneName, std::string_view suffix);
    // The lock holds until a rewarded advertisement opened it.
    [[nodiscard]] static bool IsLocked(const std::string& key);
    static void Unlock(const std::string& key);
};

}  // namespace game
