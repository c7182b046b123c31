#pragma once
// Project-wide settings from content/project.json:
//
//   {
//     "version": 1,
//     "buildList": ["Splash", "CityMap", "House"],       // build index -> scene name
//     "layers": {"Default": 0, "UI": 5, "Interact": 8}   // layer names, 0..31
//   }
//
// Read on first use (again after Content::SetRoot). A missing file gives an empty build list and
// layer 0 named "Default"; a broken one is logged, gives the same, and error() says why, so a
// scene load can fail with that message.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Project {
public:
    static constexpr int kLayerCount = 32;

    [[nodiscard]] static const Project& Get();

    [[nodiscard]] const std::vector<std::string>& buildList() const { return _buildList; }
    // The build index of a scene, or -1 when the build list does not name it.
    [[nodiscard]] int BuildIndexOf(std::string_view scene) const;
    // Layer names by number; "" for an unnamed layer.
    [[nodiscard]] const std::array<std::string, kLayerCount>& layerNames() const { return _layers; }
    // Why project.json did not load; empty when it did (or is absent).
    [[nodiscard]] const std::string& error() const { return _error; }

private:
    Project();
    void Load();

    std::vector<std::string> _buildList;
    std::array<std::string, kLayerCount> _layers;
    std::string _error;
};

}  // namespace engine
