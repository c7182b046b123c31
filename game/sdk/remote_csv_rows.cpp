/*
 * Turns the body of a remote table into typed rows. ForEachLine splits the body and hands over the
 * fields of one line at a time; the parsers then step through those fields in records of fixed
 * width, check the flags with FlagAt and collect rows beside a count of bad records. Costume and
 * emoji names are rewritten to save keys on the way, while clothes and item names are stored as
 * they stand.
 */
#include "game/sdk/remote_csv_rows.h"

#include <cctype>
#include <optional>

#include "engine/core/log.h"
#include "game/sdk/remote_csv_format.h"
#include "game/sdk/remote_text.h"

namespace game::RemoteCsvRows {
namespace {

using Fields = std::vector<std::string>;

// The flag at `index`; nothing when the line ends before it or it is not true or false.
std::optional<bool> FlagAt(const Fields& fields, size_t index) {
    if (index >= fields.size()) return {};
    return RemoteText::ToBool(fields[index]);
}

void LogBadRecord(std::string_view table, size_t lineIndex) {
    engine::Log::Warning("remote table " + std::string(table) + ": line " +
                         std::to_string(lineIndex + 1) +
                         " holds a record without a true or "
                         "false flag; that record is skipped");
}

// Calls readLine(fields, lineIndex) for every line of the body.
template <class ReadLine>
void ForEachLine(std::string_view body, ReadLine readLine) {
    // The lines are views into body, which therefore has to stay alive until the loop ends.
    const auto lines = RemoteCsvFormat::Lines(body);
    for (size_t i = 0; i < lines.size(); ++i)
        readLine(RemoteCsvFormat::Fields(lines[i]), i);
}

std::string RemoveAll(std::string text, std::string_view part) {
    // The search goes on from the cut, so text that joins up across it is not looked at again. An
    // empty part would match for ever, so callers must pass some text.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

std::string UpperFirst(std::string text) {
    // A name made up of the removed parts alone arrives here empty. The cast is needed because
    // toupper is undefined for negative char values.
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

RemoteRows<RemoteCostumeRow> ParseCostumes(std::string_view body, std::string_view table) {
    // Records start at fields 0, 4, 8 and so on. "hair/12,true,false,,bag/3,false,true" gives
    // hair/avatar_12 from fields 0 to 2 and bag/3 from fields 4 to 6; field 3 is passed over.
    constexpr size_t kWidth = 4;
    RemoteRows<RemoteCostumeRow> parsed;
    ForEachLine(body, [&](const Fields& fields, size_t line) {
        for (size_t at = 0; at < fields.size(); at += kWidth) {
            // An empty key skips this record alone; a later one on the same line still counts.
            if (fields[at].empty()) continue;
            const auto isReward = FlagAt(fields, at + 1);
            const auto isChangeColor = FlagAt(fields, at + 2);
            // Both flags must be readable, since a row with one of them guessed could set a wrong
            // price.
            if (!isReward || !isChangeColor) {
                LogBadRecord(table, line);
                ++parsed.badRecords;
                continue;
            }
            parsed.rows.push_back({CostumeKey(fields[at]), *isReward, *isChangeColor});
        }
    });
    return parsed;
}

RemoteRows<RemoteClothesRow> ParseClothes(std::string_view body, std::string_view table) {
    // Records start at fields 0, 3, 6 and so on: "a,true,,b,false" gives a with true and b with
    // false.
    constexpr size_t kWidth = 3;
    RemoteRows<RemoteClothesRow> parsed;
    ForEachLine(body, [&](const Fields& fields, size_t line) {
        for (size_t at = 0; at < fields.size(); at += kWidth) {
            if (fields[at].empty()) continue;
            const auto isReward = FlagAt(fields, at + 1);
            if (!isReward) {
                LogBadRecord(table, line);
                ++parsed.badRecords;
                continue;
            }
            parsed.rows.push_back({fields[at], *isReward});
        }
    });
    return parsed;
}

RemoteRows<RemoteItemAdsRow> ParseItemAds(std::string_view body, std::string_view table) {
    RemoteRows<RemoteItemAdsRow> parsed;
    ForEachLine(body, [&](const Fields& fields, size_t line) {
        // Fields returns at least one field even for an empty line, so index 0 exists.
        if (fields[0].empty()) return;
        const auto isAds = FlagAt(fields, 1);
        if (!isAds) {
            LogBadRecord(table, line);
            ++parsed.badRecords;
            return;
        }
        parsed.rows.push_back({fields[0], *isAds});
    });
    return parsed;
}

RemoteEmojiRows ParseEmojis(std::string_view body, std::string_view table) {
    // The pet record starts at field 4: "Emoji_happy copy,true,,,animal_bark,false" gives Happy
    // with true among the characters and Bark with false among the animals.
    constexpr size_t kAnimal = 4;
    RemoteEmojiRows parsed;
    // Reads one record at a fixed place. It returns from itself and not from the line, so a bad
    // character record does not cost the line its pet record.
    auto read = [&](const Fields& fields, size_t at, size_t line, auto key,
                    std::vector<RemoteEmojiRow>& into) {
        if (at >= fields.size() || fields[at].empty()) return;
        const auto isAds = FlagAt(fields, at + 1);
        if (!isAds) {
            LogBadRecord(table, line);
            ++parsed.badRecords;
            return;
        }
        into.push_back({key(fields[at]), *isAds});
    };
    ForEachLine(body, [&](const Fields& fields, size_t line) {
        read(fields, 0, line, CharacterEmojiKey, parsed.characters);
        read(fields, kAnimal, line, AnimalEmojiKey, parsed.animals);
    });
    return parsed;
}

std::string CostumeKey(std::string_view skin) {
    static constexpr std::string_view kKept[] = {"glasses", "bag", "cloak", "dress",
                                                 "cos",     "hat", "mask",  "wing"};
    // The words match anywhere in the skin and in lower case only: "hat/3" is kept, but "Hat/3"
    // becomes "Hat/avatar_3".
    for (std::string_view kept : kKept)
        if (skin.find(kept) != std::string_view::npos) return std::string(skin);
    std::string key;
    for (char c : skin) {
        if (c == '/') {
            key += "/avatar_";
        } else {
            key += c;
        }
    }
    return key;
}

std::string CharacterEmojiKey(std::string_view name) {
    // The capital comes last, because the letter to raise is first in the text only once the
    // prefix is gone.
    return UpperFirst(RemoveAll(RemoveAll(std::string(name), "Emoji_"), " copy"));
}

std::string AnimalEmojiKey(std::string_view name) {
    return UpperFirst(RemoveAll(std::string(name), "animal_"));
}

}  // namespace game::RemoteCsvRows
