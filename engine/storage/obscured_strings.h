#pragma once
// Strings kept in the preferences in an obscured form, for the game's records stored as
// preference entries: the file shows neither the keys nor the values as plain text, and an
// edited or foreign entry reads as missing instead of as garbage.
//
// This is obfuscation, not encryption: anyone with this code can read the entries back. It keeps
// casual eyes and edits off them; it protects no secret.
//
// Entries live in the given preferences, so they are saved with them (see Preferences).

#include <string>
#include <string_view>

namespace engine {

class Preferences;

class ObscuredStrings {
public:
    // `preferences` must outlive this store.
    explicit ObscuredStrings(Preferences& preferences) : _preferences(preferences) {}

    // The string under the key, or the default when there is none or the entry is not one of ours.
    [[nodiscard]] std::string Get(std::string_view key, std::string_view defaultValue = {}) const;
    void Set(std::string_view key, std::string_view value);
    // True when Get would answer a stored string.
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

private:
    Preferences& _preferences;
};

}  // namespace engine
