// Taking 1,000 pooled nodes and giving them back each frame, against instantiating the same
// template 1,000 times and destroying the instances each frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "game/framework/component_pool.h"

namespace {

using engine::FieldReader;

// The pool is warmed with this many sparks and each frame takes exactly this many, so Get should
// never need to make one; the check after the pooled loop relies on that match.
constexpr int kSpawnsPerFrame = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// The pooled root: a spark that a machine throws out, with a glow and a shadow below it.
class BenchSpark : public engine::Component {
public:
    float speed = 1;
    engine::Color color;
};

class BenchGlow : public engine::Component {
public:
    float radius = 1;
};

// The "type" strings in kSparkTemplate name these classes and its keys match the fields read here,
// so a rename has to be made in both places.
REGISTER_COMPONENT(BenchSpark, [](BenchSpark& self, const FieldReader& in) {
    in("speed", self.speed);
    in("color", self.color);
});
REGISTER_COMPONENT(BenchGlow,
                   [](BenchGlow& self, const FieldReader& in) { in("radius", self.radius); });

// One spawn is three nodes with one component each, so a frame of 1,000 spawns handles 3,000
// nodes.
constexpr const char* kSparkTemplate = R"({
    "name": "Spark", "position": [0, 1, -1],
    "components": [{"type": "BenchSpark", "speed": 3, "color": "#FFCC00"}],
    "children": [
        {"name": "Glow", "components": [{"type": "BenchGlow", "radius": 0.5}]},
        {"name": "Shadow", "position": [0, -0.2], "components": [{"type": "BenchGlow"}]}
    ]})";

// A content folder of its own holding templates/bench/spark.json, removed afterwards.
class SparkContent {
public:
    // The process id in the folder name keeps two runs at once apart, as each deletes its whole
    // folder at the end.
    SparkContent()
        : _root(std::filesystem::temp_directory_path() /
                ("playtown-pool-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(_root / "templates/bench");
        // The temporary stream closes at the end of this statement, so the JSON is fully written
        // before Spark() loads it.
        std::ofstream(_root / "templates/bench/spark.json") << kSparkTemplate;
        engine::Content::SetRoot(_root);
    }
    // A copy's destructor would delete the folder while the first object still uses it.
    SparkContent(const SparkContent&) = delete;
    ~SparkContent() { std::filesystem::remove_all(_root); }

    [[nodiscard]] static engine::Template Spark() { return engine::Template::Load("bench/spark"); }

private:
    std::filesystem::path _root;
};

void BM_PoolSpawn(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the pool and the world.
    SparkContent content;
    engine::World world;
    game::ComponentPool<BenchSpark> pool(world, SparkContent::Spark(), kSpawnsPerFrame);
    pool.PreWarm(kSpawnsPerFrame);
    std::vector<engine::Ref<BenchSpark>> out;
    out.reserve(kSpawnsPerFrame);
    for (auto _ : state) {
        for (int i = 0; i < kSpawnsPerFrame; ++i)
            out.push_back(pool.Get());
        // Sparks go back only once all are out; releasing each at once would let a single spark
        // serve the whole frame.
        for (const auto& spark : out)
            pool.Release(spark);
        // Clearing keeps the reserved capacity, so the vector does not allocate inside the timed
        // loop.
        out.clear();
        world.Step(kFrame);
    }
    if (pool.CountAll() != kSpawnsPerFrame) state.SkipWithError("the pool made new sparks");
    state.counters["spawns"] = kSpawnsPerFrame;
}
BENCHMARK(BM_PoolSpawn)->Unit(benchmark::kMillisecond);

void BM_InstantiateDestroy(benchmark::State& state) {
    SparkContent content;
    engine::World world;
    auto& scenes = world.System<engine::SceneManager>();
    // Loaded once before the loop, so the Load call is not part of the measured time.
    const engine::Template spark = SparkContent::Spark();
    std::vector<engine::Node*> out;
    out.reserve(kSpawnsPerFrame);
    for (auto _ : state) {
        for (int i = 0; i < kSpawnsPerFrame; ++i)
            out.push_back(scenes.Instantiate(spark));
        for (engine::Node* node : out)
            node->Destroy();
        out.clear();
        // Both benchmarks step the world inside the timed loop, so the cost of a frame is in both
        // figures.
        world.Step(kFrame);
    }
    state.counters["spawns"] = kSpawnsPerFrame;
}
BENCHMARK(BM_InstantiateDestroy)->Unit(benchmark::kMillisecond);

}  // namespace
