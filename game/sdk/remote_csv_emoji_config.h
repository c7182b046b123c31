#pragma once
// The emoji table: which character and pet emojis need a rewarded ad, into DataEmoji. The rows
// stay readable (Configs for the characters', ConfigAnimalEmoji for the pets').

#include "game/persistence/unlock_blocks.h"
#include "game/sdk/remote_csv_table.h"

namespace game {

class RemoteCSVEmojiConfig final : public RemoteCSVTable<DataEmoji, RemoteEmojiRow> {
public:
    [[nodiscard]] const std::vector<RemoteEmojiRow>& ConfigAnimalEmoji() const {
        return _configAnimalEmoji;
    }

protected:
    [[nodiscard]] int versionRemote() const override;
    bool ParseCSV(std::string_view data) override;
    bool SaveRemoteData() override;

private:
    std::vector<RemoteEmojiRow> _configAnimalEmoji;
};

}  // namespace game
