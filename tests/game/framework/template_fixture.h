#pragma once
// A world per test with the content folder at tests/game/framework/data, and the component the
// fixture templates carry.

#include <filesystem>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/scene/template.h"
#include "tests/support/world_fixture.h"

namespace framework_test {

// On the root of pool_test/piece: counts its enables and disables, keeps where it woke.
class PoolTestPiece : public engine::Component {
public:
    int enables = 0;
    int disables = 0;
    bool awoken = false;
    engine::Vec3 awakePosition;

protected:
    void Awake() override;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class TemplateTest : public testing_support::WorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fixture template ("pool_test/piece").
    [[nodiscard]] static engine::Template Load(std::string_view name);

private:
    std::filesystem::path _previousRoot;
};

}  // namespace framework_test
