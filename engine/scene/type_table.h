#pragma once
// A table of registered types found by name and by C++ type, shared by the component and asset
// registries. Registration runs from static initialisers, so tables live in function statics.
//
// Two different classes registering one name is a mistake in our code: the name is then kept
// as ambiguous and finding it fails with a message instead of picking one of them.

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine::scene_detail {

// "game::Item" -> "Item": registered names are class names without their namespace.
[[nodiscard]] std::string_view ShortTypeName(std::string_view written);
// The readable C++ name of a type, for messages.
[[nodiscard]] std::string DemangledName(const std::type_info& type);

// Lets string-keyed maps be searched with a string_view, without a temporary string.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <class Entry>
class TypeTable {
public:
    void Add(Entry entry) {
        if (auto it = _byName.find(entry.name); it != _byName.end()) {
            if (_entries[it->second].type != entry.type) _ambiguous.insert(entry.name);
            return;
        }
        _byName.emplace(entry.name, _entries.size());
        _byType.emplace(entry.type, _entries.size());
        _entries.push_back(std::move(entry));
    }

    // nullptr when unknown or ambiguous.
    [[nodiscard]] const Entry* Find(std::string_view name) const {
        auto it = _byName.find(name);
        if (it == _byName.end() || _ambiguous.contains(it->first)) return nullptr;
        return &_entries[it->second];
    }
    [[nodiscard]] const Entry* Find(std::type_index type) const {
        auto it = _byType.find(type);
        return it == _byType.end() ? nullptr : &_entries[it->second];
    }
    [[nodiscard]] bool IsAmbiguous(std::string_view name) const {
        return _ambiguous.contains(name);
    }
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& e : _entries)
            names.push_back(e.name);
        return names;
    }

private:
    std::deque<Entry> _entries;  // a deque: entries never move, so Find's answers stay valid
    std::unordered_map<std::string, size_t, StringHash, std::equal_to<>> _byName;
    std::unordered_map<std::type_index, size_t> _byType;
    std::set<std::string, std::less<>> _ambiguous;
};

}  // namespace engine::scene_detail
