// Sprite textures: rasterised once per quantised size, at least as large as drawn, and a
// placeholder for art that cannot be drawn.
#include "engine/backend/sprite_textures.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "tests/engine/backend/sdl_fixture.h"

namespace {

using engine::SpriteTextures;

class SpriteTexturesTest : public backend_test::SdlTest {};

TEST_F(SpriteTexturesTest, ScalesRoundUpToQuarterOctaves) {
    struct Case {
        float scale, quantised;
    };
    for (const Case& c : {Case{1, 1}, Case{1.01f, 1.18921f}, Case{0.5f, 0.5f}, Case{0.6f, 0.70711f},
                          Case{2.9f, 3.36359f}})
        EXPECT_NEAR(SpriteTextures::QuantisedScale(c.scale), c.quantised, 1e-4f) << c.scale;
}

TEST_F(SpriteTexturesTest, OneRasterPerStepAtLeastTheDrawnSize) {
    SpriteTextures& textures = backend->textures();
    // Both requests must land on one step: the raster made for 150 across has to be at least 160
    // wide already, so the second call finds it instead of drawing again.
    const auto a = textures.Get("fixture/left_half", 150, 75);
    const auto b = textures.Get("fixture/left_half", 160, 70);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(textures.rasterCount(), 1);
    EXPECT_GE(a.width, 160);
    EXPECT_NEAR(a.width, 2 * a.height, 1) << "the sprite's own aspect";
    EXPECT_FALSE(a.placeholder);
    EXPECT_NE(textures.Get("fixture/left_half", 400, 200).texture, a.texture);
    EXPECT_EQ(textures.rasterCount(), 2);
}

TEST_F(SpriteTexturesTest, ZoomingTheCameraRasterisesAFewSizesNotOneAFrame) {
    Make<engine::SpriteRenderer>("Ball").SetSprite("fixture/red");
    for (int frame = 0; frame <= 60; ++frame) {
        // From 72 to 144 pixels across: one octave.
        camera->SetOrthographicSize(5 - 2.5f * static_cast<float>(frame) / 60);
        Frames();
        backend->Present(world);
    }
    // An octave holds four quarter steps, so counting both ends gives at most five sizes, against
    // 61 if each frame made its own.
    EXPECT_LE(backend->textures().rasterCount(), 5);
}

TEST_F(SpriteTexturesTest, ArtThatCannotBeDrawnGetsAPlaceholderOfTheAskedSize) {
    const auto texture = backend->textures().Get("fixture/nowhere", 50, 50);
    EXPECT_TRUE(texture.placeholder);
    EXPECT_NE(texture.texture, nullptr);
    EXPECT_EQ(texture.width, 50);
    // The placeholder does not count as a raster.
    EXPECT_EQ(backend->textures().rasterCount(), 0);
}

}  // namespace
