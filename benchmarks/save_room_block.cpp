// Saving and loading a room block of 10 rooms of 300 items: the block's atomic save (encode,
// write, flush to disk, rename) and load (read, decode); its two halves, the encoding alone and
// the atomic write alone; and the same bytes written with one plain fwrite and fflush. In a
// temporary data directory on the disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "engine/storage/data_directory.h"
#include "engine/storage/data_files.h"
#include "game/persistence/data_room.h"
#include "game/persistence/v_data_helper.h"

namespace {

using game::DataRoom;

// BM_LoadRoomBlock expects exactly 10 * 300 = 3000 records, so these two counts and the names
// built in Fill must stay in step.
constexpr int kRooms = 10;
constexpr int kItemsPerRoom = 300;
const char* const kScenes[kRooms] = {"House",     "Bedroom", "ClothesShop",  "BaberShop",
                                     "Classroom", "Hotdog",  "IceCreamShop", "TechRoom",
                                     "Market",    "PlayRoom"};

// A temporary data directory holding a seeded room block that every benchmark shares.
class SavedRooms {
public:
    SavedRooms() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "playtown-bench-XXXXXX").string();
        // mkdtemp creates the folder and overwrites the X's in this buffer, so pattern is a usable
        // path only after the call. Without the folder there is nothing to measure, hence the
        // abort.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        _root = pattern;
        // The directory is set before anything is filled or saved, so that the block is written
        // under the temporary folder.
        engine::DataDirectory::Set(_root);
        Fill();
        // Encoded after Fill, so the text holds all the items. Its size is the byte count behind
        // every rate reported below, which makes the five benchmarks comparable.
        _text = game::EncodeRecord(DataRoom::instance());
        // Leaves the block on disk, so BM_LoadRoomBlock has a file to read even when a filter runs
        // it alone.
        DataRoom::Save();
    }
    // The destructor deletes the folder, so a copy going away would delete it under the other one.
    SavedRooms(const SavedRooms&) = delete;
    SavedRooms& operator=(const SavedRooms&) = delete;
    ~SavedRooms() {
        engine::DataDirectory::Set({});
        // With an error_code, remove_all reports a file system failure instead of throwing, and an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    [[nodiscard]] const std::string& text() const { return _text; }
    [[nodiscard]] std::filesystem::path folder() const {
        return _root / game::VDataHelper::s_rootFolder;
    }

private:
    // Items as rooms keep them: a position, a container, some resting items, a few garments.
    static void Fill() {
        // A fixed seed gives the same positions on each run with the same standard library, so the
        // encoded size does not drift between runs.
        std::mt19937 random(20240612);
        std::uniform_real_distribution<float> x(-20, 20), y(-4, 6);
        for (const char* scene : kScenes) {
            for (int i = 0; i < kItemsPerRoom; ++i) {
                // The scene name in front keeps the items of different rooms apart: item 7 is
                // HouseItem7 in one and MarketItem7 in another.
                const std::string name = std::string(scene) + "Item" + std::to_string(i);
                game::ItemData& item = DataRoom::Get(name);
                // The depth runs through nine steps, from -1.0 at i % 9 == 0 to -1.8 at i % 9 ==
                // 8.
                item.position = {x(random), y(random), -1.0f - 0.1f * static_cast<float>(i % 9)};
                item.dataStatus = std::make_shared<game::DataStatus>();
                item.dataStatus->isOn = i % 5 == 0;
                // Item 7 is put in item 7 / 3 = 2. The container has a lower number than its
                // content, so it is an item of the same room.
                if (i % 3 != 0)
                    item.itemContain = std::string(scene) + "Item" + std::to_string(i / 3);
                // Item 6 lists items 7 and 8. The last multiple of three is 297, whose garments
                // 298 and 299 still exist because the item count is divisible by three.
                if (i % 3 == 0) {
                    for (int k = 1; k <= 2; ++k)
                        item.itemPutOns.push_back(std::string(scene) + "Item" +
                                                  std::to_string(i + k));
                }
                // Fifteen items of a room get a costume; item 20, for example, wears shirt_6.
                if (i % 20 == 0) {
                    item.costume = "shirt_" + std::to_string(i % 7);
                    item.costumeColor = {0.8f, 0.4f, 0.2f, 1};
                }
            }
            DataRoom::instance().SetNumOpenRoom(scene);
        }
        DataRoom::isSaved().SetValue(true);
    }

    std::filesystem::path _root;
    std::string _text;
};

SavedRooms& Rooms() {
    // Built on the first call and destroyed at normal program exit, which removes the folder. Each
    // benchmark calls Rooms() before its loop, so the setup is not timed.
    static SavedRooms rooms;
    return rooms;
}

void BM_SaveRoomBlock(benchmark::State& state) {
    const size_t bytes = Rooms().text().size();
    for (auto _ : state) {
        if (!DataRoom::Save()) state.SkipWithError("the save failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_kB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_SaveRoomBlock)->Unit(benchmark::kMillisecond);

void BM_EncodeRoomBlock(benchmark::State& state) {
    const DataRoom& room = DataRoom::instance();
    (void)Rooms();
    for (auto _ : state)
        benchmark::DoNotOptimize(game::EncodeRecord(room));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Rooms().text().size()));
}
BENCHMARK(BM_EncodeRoomBlock)->Unit(benchmark::kMillisecond);

void BM_WriteFileBare(benchmark::State& state) {
    const std::string& text = Rooms().text();
    const std::string path = (Rooms().folder() / "bare").string();
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        // A null file ends the condition before fwrite can use it. fflush only hands the bytes to
        // the system and does not wait for the disk, unlike the atomic write.
        if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() ||
            std::fflush(file) != 0)
            state.SkipWithError("the write failed");
        // Closes the file after a failed write too, so handles do not pile up over the iterations;
        // the close is part of the time.
        if (file) std::fclose(file);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_WriteFileBare)->Unit(benchmark::kMillisecond);

// The block's own write without its encoding: temporary file, flush to disk, rename.
void BM_WriteFileAtomic(benchmark::State& state) {
    const std::string& text = Rooms().text();
    // A name of its own, so this write does not replace the room block that BM_LoadRoomBlock
    // reads.
    const std::string name = game::VDataHelper::PathOf("atomic");
    for (auto _ : state) {
        if (!engine::DataFiles::WriteText(name, text)) state.SkipWithError("the write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_WriteFileAtomic)->Unit(benchmark::kMillisecond);

void BM_LoadRoomBlock(benchmark::State& state) {
    (void)Rooms();
    for (auto _ : state) {
        // Each iteration decodes into a new object and frees it at the end of the body, so the
        // time includes the destruction.
        std::unique_ptr<DataRoom> room = game::VDataHelper::Load<DataRoom>(DataRoom::fileName());
        // Comparing the count keeps a load that returns only part of the items from passing as a
        // fast one.
        if (!room || room->datas().size() != kRooms * kItemsPerRoom)
            state.SkipWithError("the load failed");
        benchmark::DoNotOptimize(room);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Rooms().text().size()));
}
BENCHMARK(BM_LoadRoomBlock)->Unit(benchmark::kMillisecond);

}  // namespace
