// Drawing a busy room at 1280x720 through the SDL backend's OpenGL renderer (under Xvfb: Mesa's
// CPU rasteriser), against the same textures blitted by a plain SDL_RenderCopyEx loop on the same
// renderer. 300 sprites of mixed sizes over a full-screen backdrop; some tinted, flipped, turned.
// Goals: BM_DrawRoom under 16 ms a frame and within 1.3x of BM_DrawRoomBare.
// BM_DrawRoomMasked draws the same room with a tenth of its sprites seen through a round window
// mask and another tenth around a second one: the price of two mask passes.
//
// BM_StartToFirstFrame runs the executable on the demo scene and reads the time from the
// program's start to its first presented frame from its log. Goal: under 300 ms.
//
// Needs a display: ./bench runs the programs under xvfb-run when there is none.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/draw_list.h"
#include "engine/backend/sdl_backend.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace {

using namespace engine;

constexpr int kSprites = 300;

// Art of several sizes and the scales that make them 25 to 300 px on screen.
struct Art {
    const char* sprite;
    float minScale, maxScale;
};
constexpr std::array<Art, 6> kArt{{{"demo/ball", 0.4f, 3},
                                   {"demo/pad", 0.3f, 1.5f},
                                   {"ui/button_round", 0.3f, 2},
                                   {"ui/icon_back", 0.4f, 2},
                                   {"ui/panel", 0.2f, 0.8f},
                                   {"splash/logo", 0.1f, 0.5f}}};

// The room: a backdrop and 300 sprites scattered over the view, a fixed mix every run.
class Room {
public:
    explicit Room(SdlBackend* window, bool masked = false) : backend(window) {
        if (!backend) return;
        Node& cam = world.CreateNode("Main Camera");
        cam.SetTag(Camera::kMainCameraTag);
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>().SetBackgroundColor({0.56f, 0.83f, 1, 1});

        Node& backdrop = world.CreateNode("Backdrop");
        backdrop.transform().SetPosition({0, 0, 50});
        backdrop.AddComponent<SpriteRenderer>().SetSprite("demo/room");

        Random::Seed(7);
        for (int i = 0; i < kSprites; ++i) {
            const Art& art = kArt[static_cast<size_t>(i) % kArt.size()];
            Node& n = world.CreateNode("Sprite");
            n.transform().SetPosition({Random::Range(-8.5f, 8.5f), Random::Range(-4.5f, 4.5f),
                                       Random::Range(-5.0f, 5.0f)});
            const float scale = Random::Range(art.minScale, art.maxScale);
            n.transform().SetLocalScale({scale, scale, 1});
            if (i % 3 == 0)
                n.transform().SetLocalEulerAngles({0, 0, Random::Range(-180.0f, 180.0f)});
            auto& r = n.AddComponent<SpriteRenderer>();
            r.SetSprite(art.sprite);
            r.SetSortingOrder(i % 4);
            if (i % 3 == 1)
                r.SetColor({1, Random::Range(0.5f, 1.0f), 0.7f, Random::Range(0.6f, 1.0f)});
            r.SetFlipX(i % 4 == 1);
            r.SetFlipY(i % 8 == 3);
            // Each interaction in a sorting order of its own: one pass each.
            if (masked && i % 10 == 0) {
                r.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
                r.SetSortingOrder(10);
            } else if (masked && i % 10 == 5) {
                r.SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
                r.SetSortingOrder(11);
            }
        }
        if (masked) {
            AddMask({-4, 0, 0}, 10);
            AddMask({4, 0, 0}, 11);
        }
        world.Step(1.0f / 60);
    }

    World world;
    SdlBackend* backend;

private:
    // A round window 4 units across for one sorting order.
    void AddMask(Vec3 position, int sortingOrder) {
        Node& n = world.CreateNode("Mask");
        n.transform().SetPosition(position);
        n.transform().SetLocalScale({3, 3, 1});
        auto& mask = n.AddComponent<SpriteMask>();
        mask.SetSprite("ui/button_round");
        mask.SetSortingRange(sortingOrder, sortingOrder);
    }
};

// One window for every benchmark of the program (opening SDL's video again for each run costs
// a second and rasterises the art again), warmed up first: the GL driver's first frames of a
// process run slower while its buffers grow, which would favour whichever benchmark runs later.
SdlBackend* SharedBackend() {
    static const std::unique_ptr<SdlBackend> backend = [] {
        Application::SetVSyncCount(0);
        auto opened = SdlBackend::Open({.hidden = true});
        if (opened) {
            Room warm(opened.get(), true);
            for (int frame = 0; frame < 300; ++frame)
                opened->Present(warm.world);
        }
        return opened;
    }();
    return backend.get();
}

void DrawFrames(benchmark::State& state, bool masked) {
    Room room(SharedBackend(), masked);
    if (!room.backend) return state.SkipWithError("no display");
    room.backend->Present(room.world);  // rasterises every texture once
    for (auto _ : state)
        room.backend->Present(room.world);
    state.counters["sprites"] = kSprites + 1;
    state.counters["renderer_opengl"] = room.backend->rendererName() == "opengl";
}

void BM_DrawRoom(benchmark::State& state) {
    DrawFrames(state, false);
}
BENCHMARK(BM_DrawRoom)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_DrawRoomMasked(benchmark::State& state) {
    DrawFrames(state, true);
}
BENCHMARK(BM_DrawRoomMasked)->Unit(benchmark::kMillisecond)->MinTime(2);

// One plain blit, worked out before timing from the same draw list.
struct Blit {
    SDL_Texture* texture;
    SDL_FRect dst;
    SDL_FPoint center;
    double angle;
    SDL_RendererFlip flip;
    SDL_Color tint;
};

void BM_DrawRoomBare(benchmark::State& state) {
    Room room(SharedBackend());
    if (!room.backend) return state.SkipWithError("no display");
    const Camera& camera = *Camera::main();
    const float unit = camera.pixelsPerUnit();
    std::vector<Blit> blits;
    for (const DrawItem& item : CollectDrawList(room.world)) {
        const SpritePose& p = item.pose;
        const float w = p.size.x * unit, h = p.size.y * unit;
        const Vec2 at = camera.WorldToScreen(Vec3(p.position));
        const auto texture = room.backend->textures().Get(item.sprite, w, h);
        const auto channel = [](float v) { return static_cast<Uint8>(v * 255 + 0.5f); };
        blits.push_back({texture.texture,
                         {at.x - p.pivot.x * w, at.y - (1 - p.pivot.y) * h, w, h},
                         {p.pivot.x * w, (1 - p.pivot.y) * h},
                         -p.rotation,
                         static_cast<SDL_RendererFlip>((p.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                       (p.flipY ? SDL_FLIP_VERTICAL : 0)),
                         {channel(item.color.r), channel(item.color.g), channel(item.color.b),
                          channel(item.color.a)}});
    }
    SDL_Renderer* r = room.backend->renderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 143, 211, 255, 255);
        SDL_RenderClear(r);
        for (const Blit& b : blits) {
            SDL_SetTextureColorMod(b.texture, b.tint.r, b.tint.g, b.tint.b);
            SDL_SetTextureAlphaMod(b.texture, b.tint.a);
            SDL_RenderCopyExF(r, b.texture, nullptr, &b.dst, b.angle, &b.center, b.flip);
        }
        SDL_RenderPresent(r);
    }
    state.counters["sprites"] = static_cast<double>(blits.size());
}
BENCHMARK(BM_DrawRoomBare)->Unit(benchmark::kMillisecond)->MinTime(2);

// The playtown executable beside this program's folder (build/<dir>/app/playtown).
std::filesystem::path Executable() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" /
           "playtown";
}

// Milliseconds from the program's start to its first presented frame, as it logs them.
std::optional<double> TimeToFirstFrame(const std::filesystem::path& dataDir) {
    const std::string command =
        Executable().string() + " --scene Demo --frames 1 --data-dir " + dataDir.string() + " 2>&1";
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return std::nullopt;
    std::optional<double> ms;
    std::array<char, 512> line{};
    while (std::fgets(line.data(), line.size(), out)) {
        double value = 0;
        if (std::sscanf(line.data(), "[info] sdl: first frame presented %lf ms", &value) == 1)
            ms = value;
    }
    return ::pclose(out) == 0 ? ms : std::nullopt;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "playtown-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return state.SkipWithError("no temporary folder");
    for (auto _ : state) {
        const auto ms = TimeToFirstFrame(pattern);
        if (!ms) {
            state.SkipWithError(("cannot run " + Executable().string()).c_str());
            break;
        }
        state.SetIterationTime(*ms / 1000);
    }
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
