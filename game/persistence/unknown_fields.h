#pragma once
// The members of a saved record that this build does not know (a newer build wrote them), kept
// as their JSON text so that the next save writes them back instead of dropping them.

#include <string>
#include <utility>
#include <vector>

namespace game {

class UnknownFields {
public:
    using Member = std::pair<std::string, std::string>;  // name, JSON text of the value

    void Add(std::string name, std::string json) {
        _members.emplace_back(std::move(name), std::move(json));
    }
    [[nodiscard]] bool empty() const noexcept { return _members.empty(); }
    [[nodiscard]] const std::vector<Member>& members() const noexcept { return _members; }

    bool operator==(const UnknownFields&) const = default;

private:
    std::vector<Member> _members;
};

}  // namespace game
