/*
 * Resolves each requested name to a path and queues it in one process-wide list, which TakePending
 * hands over whole and leaves empty.
 */
#include "engine/backend/screenshots.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/data_files.h"

namespace engine {

namespace {

std::vector<std::filesystem::path>& Pending() {
    static std::vector<std::filesystem::path> pending;
    return pending;
}

}  // namespace

bool Screenshots::Capture(std::string_view fileName) {
    auto path = DataFiles::Resolve(fileName);
    if (!path) {
        Log::Warning("screenshot refused: '" + std::string(fileName) + "' is not a data file name");
        return false;
    }
    // Names are not compared, so one asked for twice is queued twice.
    Pending().push_back(std::move(*path));
    return true;
}

std::vector<std::filesystem::path> Screenshots::TakePending() {
    return std::exchange(Pending(), {});
}

}  // namespace engine
