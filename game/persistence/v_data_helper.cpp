/*
 * Maps block names to paths in the root folder and reads, writes, sets aside and deletes those
 * files. The header's Load takes its text from ReadText and sends decoding failures to SetAside,
 * so both kinds of unreadable file end the same way.
 */
#include "game/persistence/v_data_helper.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/data_files.h"
#include "engine/storage/preferences.h"
#include "game/persistence/v_data_block.h"

namespace game {

std::string VDataHelper::PathOf(std::string_view fileName) {
    return s_rootFolder + "/" + std::string(fileName);
}

std::optional<std::string> VDataHelper::ReadText(std::string_view fileName) {
    const std::string path = PathOf(fileName);
    // Checked first so that a missing file, as on a first run, is not treated as damage.
    if (!engine::DataFiles::Exists(path)) return std::nullopt;
    std::optional<std::string> text = engine::DataFiles::ReadText(path);
    if (!text) SetAside(fileName, "the file cannot be read");
    return text;
}

void VDataHelper::SetAside(std::string_view fileName, std::string_view reason) {
    const std::string path = PathOf(fileName);
    const std::string damaged = path + ".damaged";
    if (!engine::DataFiles::Move(path, damaged)) return;  // the move logged why
    engine::Log::Warning("Save block " + path + " does not read (" + std::string(reason) +
                         "): kept aside as " + damaged + ", the block starts from its defaults");
}

bool VDataHelper::WriteText(std::string_view fileName, std::string_view text) {
    return engine::DataFiles::WriteText(PathOf(fileName), text);
}

bool VDataHelper::Delete(std::string_view fileName) {
    const std::string path = PathOf(fileName);
    // A missing file counts as success, since the wanted state is already reached.
    return !engine::DataFiles::Exists(path) || engine::DataFiles::Delete(path);
}

void VDataHelper::DeleteAll() {
    if (engine::World* world = engine::World::Current())
        world->System<engine::Preferences>().DeleteAll();
    internal::LoadedBlocks::ForgetAll();
    if (!engine::DataFiles::Exists(s_rootFolder)) return;
    // This also removes the ".damaged" copies, which lie in the same folder. A failed listing
    // counts as an empty one.
    for (const engine::DirectoryEntry& entry :
         engine::DataFiles::List(s_rootFolder).value_or(std::vector<engine::DirectoryEntry>{}))
        if (!entry.isDirectory) Delete(entry.name);
}

}  // namespace game
