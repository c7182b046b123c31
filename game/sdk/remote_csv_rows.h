#pragma once
// What the lines of each remote table mean (the text rules are in remote_csv_format.h). Every
// table reads only the fields a line has: a record whose key field is empty or missing is no
// record (an empty line is none), and a record whose flag is missing or is not true or false is
// a bad record: it is logged and skipped, and the records around it still count.

#include <string>
#include <string_view>
#include <vector>

namespace game {

// A costume's price: skin, isReward, isChangeColor, one field left unread; several per line.
struct RemoteCostumeRow {
    std::string skin;
    bool isReward = false;
    bool isChangeColor = false;
};
// Clothes of the clothes shop or the bedroom: skin, isReward, one field left unread; several
// per line.
struct RemoteClothesRow {
    std::string skin;
    bool isReward = false;
};
// A hairstyle or a room object: itemID, isAds; one per line.
struct RemoteItemAdsRow {
    std::string itemID;
    bool isAds = false;
};
// An emoji: on each line a character emoji (fields 0 and 1) and, when the line goes on to them,
// a pet emoji (fields 4 and 5).
struct RemoteEmojiRow {
    std::string emoji;
    bool isAds = false;
};

template <class Row>
struct RemoteRows {
    std::vector<Row> rows;
    int badRecords = 0;
};
struct RemoteEmojiRows {
    std::vector<RemoteEmojiRow> characters;
    std::vector<RemoteEmojiRow> animals;
    int badRecords = 0;
};

namespace RemoteCsvRows {

// `table` names the table in the log lines of bad records.
[[nodiscard]] RemoteRows<RemoteCostumeRow> ParseCostumes(std::string_view body,
                                                         std::string_view table);
[[nodiscard]] RemoteRows<RemoteClothesRow> ParseClothes(std::string_view body,
                                                        std::string_view table);
[[nodiscard]] RemoteRows<RemoteItemAdsRow> ParseItemAds(std::string_view body,
                                                        std::string_view table);
[[nodiscard]] RemoteEmojiRows ParseEmojis(std::string_view body, std::string_view table);

// The costume record's key for a table's skin: kept for glasses, bags, cloaks, dresses,
// costumes, hats, masks and wings; otherwise each "/" becomes "/avatar_" (hair/12 ->
// hair/avatar_12).
[[nodiscard]] std::string CostumeKey(std::string_view skin);
// "Emoji_happy copy" -> "Happy"; "animal_bark" -> "Bark".
[[nodiscard]] std::string CharacterEmojiKey(std::string_view name);
[[nodiscard]] std::string AnimalEmojiKey(std::string_view name);

}  // namespace RemoteCsvRows
}  // namespace game
