/*
 * Builds lock keys and passes reads and unlocks for a key to its DataItemAds record, keeping no
 * state of its own.
 */
#include "game/rooms/room_locks.h"

#include <algorithm>
#include <cctype>

#include "game/persistence/unlock_blocks.h"

namespace game {

std::string RoomLocks::Key(std::string_view sceneName, std::string_view suffix) {
    std::string key(sceneName);
    // The unsigned char parameter matters: tolower is undefined for negative values.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key.append(suffix);
}

bool RoomLocks::IsLocked(const std::string& key) {
    return DataItemAds::Get(key).IsAds();
}

void RoomLocks::Unlock(const std::string& key) {
    DataItemAds::Get(key).Unlock();
}

}  // namespace game
