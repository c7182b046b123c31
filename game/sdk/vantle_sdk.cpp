#include "game/sdk/vantle_sdk.h"

#include "engine/core/log.h"

namespace game {

std::string DescribeEvent(std::string_view eventName, const std::vector<std::string>& keyValues) {
    std::string line(eventName);
    for (size_t i = 0; i + 1 < keyValues.size(); i += 2)
        line += " " + keyValues[i] + "=" + keyValues[i + 1];
    return line;
}

void VantleSdk::LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues) {
    engine::Log::Info("event: " + DescribeEvent(eventName, keyValues));
}

void AnalyticsService::LogEvent(std::string_view eventName, std::string_view parameter,
                                std::string_view value) {
    engine::Log::Info("analytics: " +
                      DescribeEvent(eventName, {std::string(parameter), std::string(value)}));
}

}  // namespace game
