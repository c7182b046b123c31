#pragma once
// The log: info, warning and error lines to stderr, to an optional file and to listeners.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Appends every later line to this file (created when missing); empty path stops it.
    // Answers false when the file cannot be opened.
    static bool SetFile(const std::string& path);
    // Lines below this level are not written to stderr (listeners and the file still get them).
    static void SetConsoleLevel(LogLevel level);

    using Listener = std::function<void(LogLevel, std::string_view)>;
    // Adds a listener (tests use it to read what was logged); the id removes it.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace engine
