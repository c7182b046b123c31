#pragma once
// Values made on first use and kept while they are used: one not asked for during
// kCacheKeepFrames frames is dropped (its destructor frees what it holds), so changing labels and
// colour tweens do not pile up. Main thread only.

#include <cstdint>
#include <map>
#include <utility>

namespace engine {

// Two seconds at 60 frames per second: a label hidden for a moment comes back without a raster.
inline constexpr int64_t kCacheKeepFrames = 120;

template <class Key, class Value>
class FrameCache {
public:
    // The value for key, made by make() when there is none.
    template <class Make>
    Value& Get(const Key& key, Make&& make) {
        auto found = _entries.find(key);
        if (found == _entries.end())
            found = _entries.emplace(key, Entry{std::forward<Make>(make)(), _frame}).first;
        found->second.lastUsed = _frame;
        return found->second.value;
    }
    // Ends a frame: drops the values not asked for during the last kCacheKeepFrames frames.
    void EndFrame() {
        ++_frame;
        std::erase_if(_entries, [this](const auto& item) {
            return _frame - item.second.lastUsed > kCacheKeepFrames;
        });
    }
    [[nodiscard]] size_t size() const { return _entries.size(); }

private:
    struct Entry {
        Value value;
        int64_t lastUsed;
    };
    std::map<Key, Entry> _entries;
    int64_t _frame = 0;
};

}  // namespace engine
