/*
 * Applies the emoji table, whose body yields two lists, one for characters and one for animals,
 * each written to its own DataEmoji entries.
 */
#include "game/sdk/remote_csv_emoji_config.h"

#include "engine/scene/component_registry.h"
#include "game/sdk/remote_config.h"

namespace game {

int RemoteCSVEmojiConfig::versionRemote() const {
    return RemoteConfig::CONFIG.emojiConfigVersion;
}

bool RemoteCSVEmojiConfig::ParseCSV(std::string_view data) {
    RemoteEmojiRows parsed = RemoteCsvRows::ParseEmojis(data, "RemoteCSVEmojiConfig");
    // One filled list is enough; both are then replaced, so the other may become empty.
    if (parsed.characters.empty() && parsed.animals.empty()) return false;
    _configs = std::move(parsed.characters);
    _configAnimalEmoji = std::move(parsed.animals);
    return true;
}

bool RemoteCSVEmojiConfig::SaveRemoteData() {
    for (const RemoteEmojiRow& row : _configs)
        DataEmoji::Get(row.emoji).SetTableLock(row.isAds);
    bool saved = DataEmoji::Save();
    for (const RemoteEmojiRow& row : _configAnimalEmoji)
        DataEmoji::GetAnimal(row.emoji).SetTableLock(row.isAds);
    // Save stands left of && so that it runs even when the first save failed.
    saved = DataEmoji::Save() && saved;
    return saved;
}

REGISTER_COMPONENT(RemoteCSVEmojiConfig, RemoteCSV::ReadFields);

}  // namespace game
