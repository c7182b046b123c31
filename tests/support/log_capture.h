#pragma once
// Collects the log lines written while it lives, for tests that check what was logged.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace testing_support {

class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture()
        : _id(engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
              _lines.push_back({level, std::string(text)});
          })) {}
    LogCapture(const LogCapture&) = delete;  // the listener points at this one
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::Log::RemoveListener(_id); }

    [[nodiscard]] const std::vector<Line>& lines() const { return _lines; }
    // The lines of one level.
    [[nodiscard]] std::vector<std::string> At(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const Line& line : _lines)
            if (line.level == level) out.push_back(line.text);
        return out;
    }

private:
    std::vector<Line> _lines;
    int _id;
};

}  // namespace testing_support
