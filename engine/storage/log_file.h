#pragma once
// The log file of the game: "playtown.log" in the data directory.

#include <cstdint>

namespace engine {

// A log that has grown past this size is set aside when the game starts logging again.
inline constexpr uintmax_t kMaxLogFileBytes = 1024 * 1024;

// Points the log (Log::SetFile) at "playtown.log" in the data directory, creating the folder when
// missing. A log grown past kMaxLogFileBytes is first kept as "playtown.log.old" (replacing the
// one before), so the file stays small on a phone. False (logged) when it cannot be opened.
bool LogToDataDirectory();

}  // namespace engine
