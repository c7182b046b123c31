// Configuration assets by type, from "SingletonAssets/{full type name}".
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/asset_registry.h"
#include "engine/scene/content.h"
#include "game/framework/asset_singleton.h"

namespace game::fixtures {

class ProbeSettings : public AssetSingleton<ProbeSettings> {
public:
    // Differs from the 0.5 expected of the fixture's asset, so a value that was read can be told
    // from an untouched default.
    float volume = 1;
};

REGISTER_ASSET(ProbeSettings, [](ProbeSettings& self, const engine::FieldReader& in) {
    in("volume", self.volume);
});

namespace {

TEST(AssetSingletonTest, AMissingAssetIsAskedForAgainUntilItLoads) {
    const std::filesystem::path previous = engine::Content::root();
    const std::filesystem::path fixture =
        std::filesystem::path(__FILE__).parent_path() / "singleton_data";

    // The failing lookup has to come first: a loaded instance is kept, so afterwards a missing
    // asset would no longer show.
    engine::Content::SetRoot(fixture / "no such folder");
    EXPECT_EQ(ProbeSettings::instance(), nullptr);

    engine::Content::SetRoot(fixture);
    ProbeSettings* loaded = ProbeSettings::instance();
    ASSERT_NE(loaded, nullptr);
    // 0.5 has an exact float value, so plain equality is enough.
    EXPECT_EQ(loaded->volume, 0.5f);
    EXPECT_EQ(ProbeSettings::instance(), loaded) << "loaded once";

    engine::Content::SetRoot(previous);
}

}  // namespace
}  // namespace game::fixtures
