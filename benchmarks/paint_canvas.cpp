// Painting a busy menu canvas at 1280x720 through the SDL backend's OpenGL renderer (under Xvfb:
// Mesa's CPU rasteriser): 48 nine-sliced buttons, each with a bold outlined label, 24 filled
// bars and a sliced backdrop panel, over an empty world.
// BM_PaintCanvas draws unchanged labels (their lines laid out and rasterised once);
// BM_PaintCanvasCounting changes every label's text every frame (a score ticking in each), the
// price of laying out and rasterising 48 lines a frame.
// Goal: both under 16 ms a frame. Nearly all of it is the rasteriser's (measured: under 1% of
// the time is the painter's own), so a slow run means too many pixels, not too much work here.
//
// Needs a display: ./bench runs the programs under xvfb-run when there is none.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/sdl_backend.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

constexpr int kColumns = 6, kRows = 8;

class Menu {
public:
    Menu() {
        Application::SetVSyncCount(0);
        backend = SdlBackend::Open({.hidden = true});
        if (!backend) return;
        Node& cam = world.CreateNode("Main Camera");
        cam.SetTag(Camera::kMainCameraTag);
        cam.AddComponent<Camera>();
        Node& canvas = world.CreateNode("Canvas");
        canvas.AddComponent<Canvas>();
        AddImage(canvas, {0, 0}, {1240, 680}, Image::Type::Sliced);
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kColumns; ++col) {
                const Vec2 at{-500.0f + 200.0f * static_cast<float>(col),
                              280.0f - 80.0f * static_cast<float>(row)};
                Node& button = AddImage(canvas, at, {180, 64}, Image::Type::Sliced);
                labels.push_back(&AddLabel(button, "Play " + std::to_string(labels.size())));
                if ((row * kColumns + col) % 2 == 0) {
                    Node& bar = AddImage(canvas, at + Vec2{0, -34}, {160, 8}, Image::Type::Filled);
                    auto* image = bar.GetComponent<Image>();
                    image->SetFillMethod(Image::FillMethod::Horizontal);
                    image->SetFillAmount(0.6f);
                }
            }
        }
    }

    Node& AddImage(Node& parent, Vec2 at, Vec2 size, Image::Type type) {
        Node& n = world.CreateNode("Image", &parent);
        auto& rect = n.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        auto& image = n.AddComponent<Image>();
        image.SetSprite("ui/panel");
        image.SetType(type);
        return n;
    }

    Text& AddLabel(Node& button, std::string caption) {
        Node& n = world.CreateNode("Label", &button);
        auto& rect = n.AddComponent<RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        auto& text = n.AddComponent<Text>();
        text.SetText(std::move(caption));
        text.SetFontSize(30);
        text.SetBold(true);
        text.SetColor({1, 1, 1, 1});
        text.SetOutlineColor({0.3f, 0.2f, 0.4f, 1});
        text.SetOutlineWidth(3);
        return text;
    }

    World world;
    std::unique_ptr<SdlBackend> backend;
    std::vector<Text*> labels;
};

void Paint(benchmark::State& state, bool counting) {
    Menu menu;
    if (!menu.backend) {
        state.SkipWithError("no display");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (counting)
            for (size_t i = 0; i < menu.labels.size(); ++i)
                menu.labels[i]->SetText(std::to_string(frame * 100 + static_cast<int>(i)));
        menu.backend->Present(menu.world);
        ++frame;
    }
}

void BM_PaintCanvas(benchmark::State& state) {
    Paint(state, false);
}
BENCHMARK(BM_PaintCanvas)->Unit(benchmark::kMillisecond);

void BM_PaintCanvasCounting(benchmark::State& state) {
    Paint(state, true);
}
BENCHMARK(BM_PaintCanvasCounting)->Unit(benchmark::kMillisecond);

}  // namespace
