#pragma once
// A world, an empty data directory and a local log service, for the tests of VantleLog and the
// SDK front. Plain HTTP is allowed while the fixture lives; the SDK's process-wide state starts
// fresh.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "game/sdk/vantle_log.h"
#include "game/sdk/vantle_sdk.h"
#include "tests/game/sdk/log_service_server.h"
#include "tests/support/temp_data_directory.h"

namespace sdk_test {

class LogServiceTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Long enough for any answer from 127.0.0.1, even on a loaded machine.
    static constexpr double kPatience = 5;
    static constexpr const char* kToken = "test-token";

    LogServiceTest() {
        engine::HttpClient::AllowPlainHttpForTests(true);
        ResetSdk();
    }
    ~LogServiceTest() override {
        engine::HttpClient::AllowPlainHttpForTests(false);
        ResetSdk();
    }

    static void ResetSdk() {
        game::VantleSdk::isInitialized = false;
        game::VantleSdk::timeFirstOpen = 0;
        game::VantleSdk::countPlay = 0;
        game::VantleSdk::abTestId = -1;
    }

    game::VantleLog& StartLog(std::string token = kToken, bool autoStart = true) {
        game::VantleLog* log = game::VantleLog::Init(
            world,
            {.baseUrl = server.Url(), .appToken = token, .appVersion = 12, .autoStart = autoStart});
        EXPECT_NE(log, nullptr);
        return *log;
    }

    engine::HttpClient& http() { return world.System<engine::HttpClient>(); }

    // One frame, once the answers in flight have come (or `wait` seconds passed), so the frame
    // takes them.
    void Frame(double wait = kPatience) {
        http().WaitAnswered(wait);
        world.Step(kFrame);
    }
    // Frames for this many seconds of the fixed clock.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            Frame();
    }
    // Frames until done answers true; false when it never does within the limit.
    bool FramesUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i)
            Frame();
        return done();
    }
    bool SessionStarted() {
        return FramesUntil([] {
            const game::VantleLog* log = game::VantleLog::Instance();
            return log && log->sessionId();
        });
    }

    // "/log/v1/log/{token}/{clientId}/" + rest, as the server records it.
    std::string EventTarget(const std::string& rest, const std::string& base = "/log/v1") {
        return base + "/log/" + kToken + "/" + game::VantleLog::Instance()->clientId() + "/" + rest;
    }

    testing_support::TempDataDirectory data;
    LogServiceServer server;
    engine::World world;  // last: it ends first, before the server and the data directory
};

}  // namespace sdk_test
