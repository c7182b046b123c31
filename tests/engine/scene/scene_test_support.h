#pragma once
// Content roots and components for the scene tests.
//
// Probe records its life into a shared journal and keeps what it saw of its references in Awake,
// so tests can check that references resolve before components wake.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "tests/support/world_fixture.h"

namespace scene_test {

// The fixture content folder, tests/engine/scene/data.
[[nodiscard]] std::filesystem::path FixtureContent();

// A content folder of its own for one test, removed afterwards; files are written by the test.
class TempContent {
public:
    TempContent();
    TempContent(const TempContent&) = delete;
    ~TempContent();

    // Writes text to a file below the folder ("templates/a.json"), making folders as needed.
    void Write(const std::string& relativePath, std::string_view text) const;
    [[nodiscard]] const std::filesystem::path& root() const { return _root; }

private:
    std::filesystem::path _root;
};

// Collects the error lines logged while it lives.
class LoggedErrors {
public:
    LoggedErrors();
    LoggedErrors(const LoggedErrors&) = delete;
    ~LoggedErrors();
    [[nodiscard]] const std::vector<std::string>& lines() const { return _lines; }

private:
    int _listener;
    std::vector<std::string> _lines;
};

// "label.Awake", "label.OnEnable", "label.Start", "label.OnDestroy", in order.
std::vector<std::string>& Journal();

class Probe : public engine::Component {
public:
    std::string label;
    int value = 0;
    engine::Ref<engine::Node> target;
    engine::Ref<Probe> peer;
    std::vector<engine::Ref<engine::Node>> targets;

    // What the references pointed at when Awake ran.
    engine::Node* targetInAwake = nullptr;
    Probe* peerInAwake = nullptr;

protected:
    void Awake() override;
    void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
    void Start() override { Journal().push_back(label + ".Start"); }
    void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }
};

class Light : public engine::Component {
public:
    float intensity = 1;
    bool on = true;
};

// A WorldTest reading content from the fixture folder.
class FixtureTest : public testing_support::WorldTest {
protected:
    void SetUp() override;
    void TearDown() override { Journal().clear(); }
};

}  // namespace scene_test
