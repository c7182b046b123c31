/*
 * Sends each message to stderr, an optional file and the registered listeners, all kept in one
 * state object built on first use. Info, Warning and Error end in Write, which serves the three in
 * that order; the console level filters stderr alone.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    FILE* file = nullptr;
    LogLevel consoleLevel = LogLevel::Info;
    std::map<int, Log::Listener> listeners;
    int lastListener = 0;

    ~LogState() {
        if (file) std::fclose(file);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // A string_view need not end in a null byte, so fprintf gets the length for %.*s.
    const int len = static_cast<int>(message.size());
    if (level >= s.consoleLevel)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), len, message.data());
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", Prefix(level), len, message.data());
        // Flushed after each line, so the lines already written survive a crash of the program.
        std::fflush(s.file);
    }
    // Copy so a listener may remove itself while being called.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners)
        listener(level, message);
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    // The old file is closed first, so a failed open leaves file logging off.
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::SetConsoleLevel(LogLevel level) {
    State().consoleLevel = level;
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    // Ids start at 1 and are not reused after a removal.
    s.listeners[++s.lastListener] = std::move(listener);
    return s.lastListener;
}

void Log::RemoveListener(int id) {
    State().listeners.erase(id);
}

}  // namespace engine
