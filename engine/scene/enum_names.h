#pragma once
// Names of enum values, so designer files can write "Apple" instead of 3.
//
//   REGISTER_ENUM(FruitType, {"None", FruitType::None}, {"Apple", FruitType::Apple});
//
// Put the registration in one .cpp next to the enum; a FieldReader then reads the enum from a
// registered name or from any number.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class EnumTable {
public:
    struct Entry {
        std::string name;
        int64_t value = 0;
    };

    [[nodiscard]] const std::string& typeName() const { return _typeName; }
    [[nodiscard]] const std::vector<Entry>& entries() const { return _entries; }
    [[nodiscard]] const Entry* Find(std::string_view name) const {
        for (const Entry& e : _entries)
            if (e.name == name) return &e;
        return nullptr;
    }
    void Set(std::string typeName, std::vector<Entry> entries) {
        _typeName = std::move(typeName);
        _entries = std::move(entries);
    }

private:
    std::string _typeName;
    std::vector<Entry> _entries;
};

// The names of enum E's values (empty until registered).
template <class E>
EnumTable& EnumNames() {
    static EnumTable table;
    return table;
}

template <class E>
bool RegisterEnumNames(std::string_view typeName,
                       std::initializer_list<std::pair<const char*, E>> values) {
    std::vector<EnumTable::Entry> entries;
    for (const auto& [name, value] : values)
        entries.push_back({name, static_cast<int64_t>(value)});
    EnumNames<E>().Set(std::string(typeName), std::move(entries));
    return true;
}

}  // namespace engine

#define PLAYTOWN_ENUM_CONCAT_INNER(a, b) a##b
#define PLAYTOWN_ENUM_CONCAT(a, b) PLAYTOWN_ENUM_CONCAT_INNER(a, b)
#define REGISTER_ENUM(Enum, ...)                                                     \
    [[maybe_unused]] static const bool PLAYTOWN_ENUM_CONCAT(s_enumNames, __LINE__) = \
        ::engine::RegisterEnumNames<Enum>(#Enum, {__VA_ARGS__})
