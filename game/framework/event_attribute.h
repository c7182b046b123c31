#pragma once
// A declaration that an event record class, or a method of an event component, makes about
// itself: the message name it goes by. A class declares its attributes in a static table:
//
//   static constexpr EventAttribute kEventAttributes[] = {{"ShowShop", true}, {"OpenShop"}};

#include <string_view>

namespace game::VantleCommon {

struct EventAttribute {
    constexpr EventAttribute(std::string_view name, bool logged = false)
        : messageName(name), log(logged) {}

    std::string_view messageName;
    // Carried with the record; nothing reads it.
    bool log;
};

}  // namespace game::VantleCommon
