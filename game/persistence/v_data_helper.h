#pragma once
// The files of the save blocks: one JSON file per block, with no extension, in the folder
// s_rootFolder of the data directory ("Vantle.Framework/Game.DataRoom").
//
// Writes are atomic (see engine::Files): a crash or a power cut during a save leaves the old file
// or the new one, never a torn one. A file that is there but does not read as its block is moved
// aside to "NAME.damaged" (replacing an older one) with one log line, so the next save cannot
// overwrite what might still be rescued; the block then starts from its defaults.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/persistence/record_codec.h"

namespace game {

class VDataHelper {
public:
    // The folder in the data directory that holds every block file.
    static inline const std::string s_rootFolder = "Vantle.Framework";

    // The block read from its file; none when there is no file, or when it does not read as a T
    // (it is then set aside, as above).
    template <class T>
    [[nodiscard]] static std::unique_ptr<T> Load(std::string_view fileName);
    // Writes the block to its file; false (logged) when it could not be written, leaving the
    // old file as it was.
    template <class T>
    static bool Save(const T& data, std::string_view fileName);
    // Deletes the block's file if there is one.
    static bool Delete(std::string_view fileName);
    // Deletes every preference and every file directly inside the folder (the folder stays), and
    // forgets every loaded block without saving it, so the reset is not undone by the next pause.
    static void DeleteAll();

    // The block file's name in the data directory: "Vantle.Framework/NAME".
    [[nodiscard]] static std::string PathOf(std::string_view fileName);

private:
    // The file's text; none when there is no file (quietly) or it cannot be read (set aside).
    [[nodiscard]] static std::optional<std::string> ReadText(std::string_view fileName);
    static void SetAside(std::string_view fileName, std::string_view reason);
    static bool WriteText(std::string_view fileName, std::string_view text);
};

template <class T>
std::unique_ptr<T> VDataHelper::Load(std::string_view fileName) {
    const std::optional<std::string> text = ReadText(fileName);
    if (!text) return nullptr;
    auto data = std::make_unique<T>();
    std::string error;
    if (DecodeRecord(*text, *data, error)) return data;
    SetAside(fileName, error);
    return nullptr;
}

template <class T>
bool VDataHelper::Save(const T& data, std::string_view fileName) {
    // Kept from one save of the block to the next: a large block's text is not allocated anew.
    static std::string text;
    EncodeRecord(data, text);
    return WriteText(fileName, text);
}

}  // namespace game
