#include "tests/game/framework/template_fixture.h"

#include "engine/core/node.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/content.h"

namespace framework_test {

REGISTER_COMPONENT(PoolTestPiece);

void PoolTestPiece::Awake() {
    awoken = true;
    awakePosition = transform().position();
}

void TemplateTest::SetUp() {
    // Other tests of this program read the game's own content: put the root back afterwards.
    _previousRoot = engine::Content::root();
    engine::Content::SetRoot(std::filesystem::path(__FILE__).parent_path() / "data");
}

void TemplateTest::TearDown() {
    engine::Content::SetRoot(_previousRoot);
}

engine::Template TemplateTest::Load(std::string_view name) {
    return engine::Template::Load(name);
}

}  // namespace framework_test
