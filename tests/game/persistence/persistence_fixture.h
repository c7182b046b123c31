#pragma once
// A fresh data directory, a world with its lifecycle hub, and no save block loaded: each test
// starts as a first launch would. Restart() forgets the loaded blocks, as the next launch would.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/storage/files.h"
#include "game/persistence/v_data_block.h"
#include "game/persistence/v_data_helper.h"
#include "tests/support/temp_data_directory.h"

namespace persistence_testing {

class PersistenceTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    PersistenceTest() { game::internal::LoadedBlocks::ForgetAll(); }
    ~PersistenceTest() override { game::internal::LoadedBlocks::ForgetAll(); }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
    // What the next launch sees: the files, and no block in memory.
    static void Restart() { game::internal::LoadedBlocks::ForgetAll(); }

    // The block file of that name ("Game.DataRoom").
    [[nodiscard]] std::filesystem::path BlockFile(const std::string& name) const {
        return dir / (game::VDataHelper::s_rootFolder + "/" + name);
    }
    [[nodiscard]] std::optional<std::string> BlockText(const std::string& name) const {
        return engine::Files::ReadText(BlockFile(name));
    }
    void WriteBlockText(const std::string& name, const std::string& text) const {
        ASSERT_TRUE(engine::Files::WriteText(BlockFile(name), text));
    }

    testing_support::TempDataDirectory dir;
    engine::World world;  // after dir: its preferences save into dir when the world ends
};

}  // namespace persistence_testing
