// One frame of a busy room: 2,000 nodes whose component moves its node a little every Update,
// and 200 tweens running (endless loops) in the tween system. Goal: under 0.25 ms per frame in
// Release.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace {

using namespace engine;

// Sways its node a little each frame.
class Drifter : public Component {
public:
    float phase = 0;

protected:
    void Update() override {
        phase += world().time().deltaTime;
        Vec3 p = transform().localPosition();
        p.x += (phase > 1 ? -0.01f : 0.01f);
        if (phase > 2) phase = 0;
        transform().SetLocalPosition(p);
    }
};

constexpr int kNodes = 2000;
constexpr int kTweens = 200;

void BM_FrameUpdate(benchmark::State& state) {
    World world;
    std::vector<Node*> nodes;
    nodes.reserve(kNodes);
    for (int i = 0; i < kNodes; ++i) {
        Node& n = world.CreateNode("node" + std::to_string(i));
        n.AddComponent<Drifter>().phase = static_cast<float>(i % 120) / 60.0f;
        nodes.push_back(&n);
    }
    // A mix of the shortcuts the game uses most, each looping without end.
    for (int i = 0; i < kTweens; ++i) {
        Node& n = *nodes[static_cast<size_t>(i * (kNodes / kTweens))];
        const float seconds = 0.5f + static_cast<float>(i % 7) * 0.25f;
        switch (i % 4) {
            case 0:
                Tweens::LocalMoveY(n, 1, seconds).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                Tweens::Scale(n, 1.2f, seconds).SetLoops(-1, LoopType::Yoyo);
                break;
            case 2:
                Tweens::LocalRotate(n, {0, 0, 360}, seconds, RotateMode::FastBeyond360)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1);
                break;
            default:
                Tweens::Jump(n, {0, 0, 0}, 0.5f, 1, seconds).SetLoops(-1);
                break;
        }
    }
    world.Step(1 / 60.f);  // Awake/Start of every component, first tween updates
    for (auto _ : state)
        world.Step(1 / 60.f);
    state.counters["tweens"] = world.System<TweenSystem>().activeCount();
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
