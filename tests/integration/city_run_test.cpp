// Runs the real executable from its splash through the city in one scripted session: Play, then
// every building in turn, into its room and back to the map with the room's back button.
//
// The rooms are the real ones from content/; a room scene that does not carry the room interface
// yet gets it here (in a copy of the scenes folder), as every room will.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/app_runner.h"
#include "engine/backend/headless_backend.h"
#include "engine/net/http_client.h"
#include "engine/scene/content.h"
#include "tests/game/sdk/log_service_server.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_directory.h"

namespace {

namespace fs = std::filesystem;
using playtown::CommandLine;

// The city camera: half height 5 at (0, -0.6) on a 1280x720 screen, 72 pixels a unit; a drag
// pans it by the finger's travel, at most to x -19.5 and 19.5.
constexpr float kPixelsPerUnit = 72;
constexpr float kTapY = 353;  // a building's lower floor, 1.5 units above the pavement
constexpr float kPanPixels = 720;
constexpr int kRoomScriptFrames = 330;

struct Building {
    const char* room;
    float x;   // world x of the building
    int pans;  // 10-unit pans of the camera before the tap: < 0 to the left, > 0 to the right
};
// Left to right along the street, as the house and the mall open their first rooms.
constexpr Building kBuildings[] = {
    {"Market", -22.6f, -2}, {"IceCreamShop", -15.3f, -2}, {"ClothesShop", -9.3f, -1},
    {"House", -2.8f, 0},    {"Classroom", 4.1f, 0},       {"BaberShop", 10.5f, 1},
    {"Hotdog", 16.6f, 2},   {"PlayRoom", 23.4f, 2},
};

// Writes the script's events, a frame counter going along.
class Script {
public:
    void Tap(float x, float y) {
        Add(R"({"frame": %F, "type": "tap", "at": [%X, %Y]})", x, y);
        _frame += 2;
    }
    // Down, a slow steady drag, then held still until the camera has caught up, and up.
    void Pan(float dx) {
        const float from = dx < 0 ? 1000 : 280;
        Add(R"({"frame": %F, "type": "down", "at": [%X, %Y]})", from, 600);
        ++_frame;
        constexpr int kSteps = 18;
        for (int i = 1; i <= kSteps; ++i) {
            Add(R"({"frame": %F, "type": "move", "at": [%X, %Y]})", from + dx * i / kSteps, 600);
            ++_frame;
        }
        _frame += 24;
        Add(R"({"frame": %F, "type": "up", "at": [%X, %Y]})", from + dx, 600);
        _frame += 4;
    }
    void Wait(int frames) { _frame += frames; }
    [[nodiscard]] int64_t frame() const { return _frame; }
    [[nodiscard]] std::string Text() const { return R"({"events": [)" + _events + "]}"; }

private:
    void Add(std::string event, float x, float y) {
        auto put = [&event](const std::string& key, const std::string& value) {
            event.replace(event.find(key), key.size(), value);
        };
        put("%F", std::to_string(_frame));
        put("%X", std::to_string(static_cast<int>(x)));
        put("%Y", std::to_string(static_cast<int>(y)));
        _events += (_events.empty() ? "" : ", ") + event;
    }

    std::string _events;
    int64_t _frame = 1;
};

class CityRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path content = engine::Content::root();
        _previousRoot = content;
        // The content as it is, but for scenes: rooms get the room interface if they lack it.
        const fs::path copy = data.path() / "content";
        fs::create_directories(copy / "scenes");
        for (const auto& entry : fs::directory_iterator(content))
            if (entry.path().filename() != "scenes")
                fs::create_directory_symlink(entry.path(), copy / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(content / "scenes")) {
            nlohmann::json scene = nlohmann::json::parse(std::ifstream(entry.path()));
            const bool isRoom =
                std::any_of(scene["nodes"].begin(), scene["nodes"].end(),
                            [](const auto& n) { return n.value("name", "") == "Controller"; });
            const bool hasUi =
                std::any_of(scene["nodes"].begin(), scene["nodes"].end(),
                            [](const auto& n) { return n.value("name", "") == "RoomUI"; });
            if (isRoom && !hasUi)
                scene["nodes"].push_back({{"name", "RoomUI"}, {"template", "navigation/room_ui"}});
            std::ofstream(copy / "scenes" / entry.path().filename()) << scene.dump();
        }
        engine::Content::SetRoot(copy);
    }
    void TearDown() override { engine::Content::SetRoot(_previousRoot); }

    [[nodiscard]] std::vector<std::string> Matching(const std::string& text) const {
        std::vector<std::string> out;
        for (const auto& line : log.lines())
            if (line.text.find(text) != std::string::npos) out.push_back(line.text);
        return out;
    }

    testing_support::TempDataDirectory data;
    testing_support::LogCapture log;
    engine::HeadlessBackend backend;  // 60 frames a second

private:
    fs::path _previousRoot;
};

TEST_F(CityRunTest, PlayThenEveryBuildingIntoItsRoomAndBackToTheMap) {
    Script script;
    script.Wait(300);      // the splash's three seconds, then the city
    script.Tap(520, 480);  // yes on the ads consent form of a first start
    script.Wait(30);
    script.Tap(640, 560);  // Play
    script.Wait(30);
    for (const Building& building : kBuildings) {
        for (int i = 0; i < std::abs(building.pans); ++i)
            script.Pan(building.pans < 0 ? kPanPixels : -kPanPixels);
        const float camera = std::clamp(10.0f * static_cast<float>(building.pans), -19.5f, 19.5f);
        script.Tap(640 + (building.x - camera) * kPixelsPerUnit, kTapY);
        script.Wait(200);    // the zoom, the room's load and its loading bar
        script.Tap(96, 96);  // the room's back button
        script.Wait(kRoomScriptFrames - 200);
    }
    const fs::path input = data.path() / "city_run.json";
    std::ofstream(input) << script.Text();
    // The ads consent form was answered on an earlier start, so it does not cover the map.
    std::ofstream(data.path() / "prefs.json")
        << R"({"version": 1, "data": {"int": {"ads_consent": 1}, "float": {}, "string": {}}})";

    // The publisher's log service, on this machine: it sees the session and the visits.
    sdk_test::LogServiceServer logService;
    engine::HttpClient::AllowPlainHttpForTests(true);

    CommandLine options;
    options.headless = true;
    options.frames = script.frame() + 10;
    options.seed = 1;
    options.adsFail = true;  // no advertisement covers the map between the taps
    options.dataDir = data.path().string();
    options.inputFile = input.string();
    options.logServiceUrl = logService.Url();
    const int exitCode = playtown::RunApp(options, backend);
    engine::HttpClient::AllowPlainHttpForTests(false);
    ASSERT_EQ(exitCode, 0);
    EXPECT_EQ(logService.TargetsWith("/session_start/").size(), 1u);
    std::vector<std::string> logged;
    for (const std::string& target : logService.TargetsWith("Room_Click"))
        for (const Building& building : kBuildings)
            if (target.find(std::string("Location") + "=" + building.room) != std::string::npos ||
                target.find(std::string("Location/") + building.room) != std::string::npos)
                logged.push_back(building.room);
    ASSERT_GE(logged.size(), 7u) << "the visits reach the log service (the last may be in flight)";
    for (size_t i = 0; i < logged.size(); ++i)
        EXPECT_EQ(logged[i], kBuildings[i].room) << "in the order they were made";

    std::vector<std::string> visits;
    std::vector<std::string> saves;
    for (const Building& building : kBuildings) {
        visits.push_back(std::string("event: Room_Click Location=") + building.room);
        saves.push_back(std::string("SAVE DATA: ") + building.room);
    }
    EXPECT_EQ(Matching("splash: scene City"),
              std::vector<std::string>{"splash: scene City (build index 1) loaded"});
    EXPECT_EQ(Matching("event: Room_Click"), visits) << "each room once, in the street's order";
    EXPECT_EQ(Matching("SAVE DATA"), saves) << "each left through its back button";
    const auto& drawn = backend.lastDrawList();
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const auto& item) {
        return item.sprite == "city/house";
    })) << "back on the map at the end";
    EXPECT_TRUE(log.At(engine::LogLevel::Error).empty());
}

}  // namespace
