/*
 * Gives the scene tests content to read and records what components and the log do meanwhile.
 * TempContent and FixtureTest both work through the engine's one content root, so whichever set it
 * last decides which files are read. Destroying a TempContent leaves the root on the deleted
 * folder, and the next test has to set its own.
 */
#include "tests/engine/scene/scene_test_support.h"

#include <unistd.h>

#include <fstream>

#include "engine/scene/content.h"

namespace scene_test {

std::filesystem::path FixtureContent() {
    // The path is fixed when compiling, so the data folder must stay beside this source file.
    return std::filesystem::path(__FILE__).parent_path() / "data";
}

TempContent::TempContent() {
    static int made = 0;
    // The process id keeps parallel test runs apart, and the counter separates folders within one
    // process.
    _root = std::filesystem::temp_directory_path() /
            ("playtown-scene-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root);
    engine::Content::SetRoot(_root);
}

TempContent::~TempContent() {
    std::error_code error;
    // The overload with an error code does not throw for a failed removal, which in a destructor
    // would end the program.
    std::filesystem::remove_all(_root, error);
}

void TempContent::Write(const std::string& relativePath, std::string_view text) const {
    const std::filesystem::path path = _root / relativePath;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // root is set again.
    std::ofstream(path, std::ios::binary) << text;
    // A file rewritten by the same test must be read again.
    engine::Content::SetRoot(_root);
}

LoggedErrors::LoggedErrors()
    : _listener(engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
          if (level == engine::LogLevel::Error) _lines.emplace_back(line);
      })) {}

LoggedErrors::~LoggedErrors() {
    // The listener captured this object, so it must be gone before the object is.
    engine::Log::RemoveListener(_listener);
}

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Probe::Awake() {
    targetInAwake = target.get();
    peerInAwake = peer.get();
    Journal().push_back(label + ".Awake");
}

REGISTER_COMPONENT(Probe, [](Probe& self, const engine::FieldReader& in) {
    in("label", self.label);
    in("value", self.value);
    in("target", self.target);
    in("peer", self.peer);
    in("targets", self.targets);
});

REGISTER_COMPONENT(Light, [](Light& self, const engine::FieldReader& in) {
    in("intensity", self.intensity);
    in("on", self.on);
});

void FixtureTest::SetUp() {
    engine::Content::SetRoot(FixtureContent());
    Journal().clear();
}

}  // namespace scene_test
