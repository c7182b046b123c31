// Instantiating a 500-node template and destroying it again, as rooms do with their props.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"

namespace {

using engine::FieldReader;

class BenchSprite : public engine::Component {
public:
    engine::Color color;
    int sortingOrder = 0;
    engine::Vec2 size{1, 1};
    bool flipX = false;
};

class BenchItem : public engine::Component {
public:
    float weight = 1;
    std::string kind;
    engine::Ref<engine::Node> holder;
};

// The registered name and these keys have to match the type and field names that CrowdTemplate
// writes.
REGISTER_COMPONENT(BenchSprite, [](BenchSprite& self, const FieldReader& in) {
    in("color", self.color);
    in("sortingOrder", self.sortingOrder);
    in("size", self.size);
    in("flipX", self.flipX);
});

REGISTER_COMPONENT(BenchItem, [](BenchItem& self, const FieldReader& in) {
    in("weight", self.weight);
    in("kind", self.kind);
    in("holder", self.holder);
});

constexpr int kShelves = 50;
constexpr int kItemsPerShelf = 9;  // with the shelves and the root: 501 nodes

// A root with 50 shelves of 9 items; every node has a sprite, items also an item that refers to
// its shelf.
std::string CrowdTemplate() {
    std::string shelves;
    for (int s = 0; s < kShelves; ++s) {
        std::string items;
        for (int i = 0; i < kItemsPerShelf; ++i) {
            // Commas go before each element but the first, since JSON allows none after the last.
            if (i) items += ",";
            // Item 3 of shelf 7 sits at x = 3 and refers to "@Shelf7". Item names repeat from
            // shelf to shelf, but shelf names do not, so the reference has one possible target.
            items += R"({"name": "Item)" + std::to_string(i) + R"(", "position": [)" +
                     std::to_string(i) + R"(, 0.5, -1], "components": [
                {"type": "BenchSprite", "color": "#FFCC00", "sortingOrder": )" +
                     std::to_string(i) + R"(, "size": [0.8, 0.8]},
                {"type": "BenchItem", "weight": 0.5, "kind": "toy", "holder": "@Shelf)" +
                     std::to_string(s) + R"("}]})";
        }
        if (s) shelves += ",";
        shelves += R"({"name": "Shelf)" + std::to_string(s) + R"(", "position": [0, )" +
                   std::to_string(s) + R"(], "components": [{"type": "BenchSprite", "flipX": true}],
            "children": [)" +
                   items + "]}";
    }
    return R"({"name": "Crowd", "components": [{"type": "BenchSprite"}], "children": [)" + shelves +
           "]}";
}

class ContentFolder {
public:
    // The process id in the folder name keeps benchmark processes running at the same time out of
    // each other's files.
    ContentFolder()
        : _root(std::filesystem::temp_directory_path() /
                ("playtown-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(_root / "templates/bench");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the template can be read.
        std::ofstream(_root / "templates/bench/crowd.json") << CrowdTemplate();
        engine::Content::SetRoot(_root);
    }
    ~ContentFolder() { std::filesystem::remove_all(_root); }

private:
    std::filesystem::path _root;
};

void BM_SceneInstantiate(benchmark::State& state) {
    // Declared before the world, so it is destroyed after it and the template folder outlasts
    // every node made from it.
    ContentFolder content;
    engine::World world;
    auto& scenes = world.System<engine::SceneManager>();
    for (auto _ : state) {
        engine::Node* crowd = scenes.Instantiate("bench/crowd");
        if (!crowd) {
            state.SkipWithError("the template did not instantiate");
            // Leaves the loop at once, because the line after this block dereferences crowd.
            break;
        }
        // Destroying within the iteration keeps the world at the same size, so later iterations
        // are not slowed by earlier crowds. The reported time covers both building and destroying.
        world.DestroyImmediate(*crowd);
    }
    // One root plus 50 shelves that each count themselves and their 9 items: 1 + 50 * 10 = 501.
    state.counters["nodes"] = 1 + kShelves * (1 + kItemsPerShelf);
}
BENCHMARK(BM_SceneInstantiate)->Unit(benchmark::kMillisecond);

}  // namespace
