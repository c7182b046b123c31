#pragma once
// The skeleton tests' content folder (tests/engine/skeleton/data): the rig "test/arm" and its
// art in art/test/, plain colour bars 100 x 20 px (1 x 0.2 units) and squares 20 x 20 px.
//
// test/arm: bones root > upper > lower (lower at (1, 0) on upper); slots upper_sleeve,
// lower_sleeve (attachment "sleeve", in the skins "red" (both) and "blue" (upper only)) and hand
// (attachments "hand" and "fist" in the default skin, at (1, 0) on lower). Animations "wave"
// (upper turns 30 degrees stepped at 0.5 s; lower turns 0 to 90 over 1 s) and "reach" (upper
// moves 0 to (1, 0) and scales 1 to 2 in x over 2 s; the hand closes into a fist at 1 s and darkens
// from white to black over 2 s). Mixes: wave to reach 0.5 s, otherwise none.

#include <filesystem>
#include <memory>

#include "engine/scene/content.h"
#include "engine/skeleton/rigs.h"
#include "engine/skeleton/skeleton_data.h"
#include "tests/engine/render/render_fixture.h"

namespace skeleton_test {

[[nodiscard]] inline std::filesystem::path FixtureContent() {
    return std::filesystem::path(__FILE__).parent_path() / "data";
}

class SkeletonTest : public render_test::RenderTest {
protected:
    SkeletonTest() { engine::Content::SetRoot(FixtureContent()); }

    [[nodiscard]] static std::shared_ptr<engine::SkeletonData> Arm() {
        return engine::Rigs::Load("test/arm");
    }
};

// Floats equal to within rounding of a few operations.
inline bool Near(float a, float b) {
    return std::fabs(a - b) < 1e-4f;
}

}  // namespace skeleton_test
