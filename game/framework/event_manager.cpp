/*
 * Keeps two process-wide tables that work independently: the message names declared by record
 * classes, and the methods registered under each name. Init builds the first from the records it
 * is given. AddEvent and RemoveEvent edit the second, keeping a list of targets beside the event
 * that is raised. A push looks its name up in the second table alone, so it also reaches names
 * that no record declares.
 */
#include "game/framework/event_manager.h"

#include <algorithm>
#include <utility>

#include "game/framework/event.h"
#include "game/framework/type_name.h"

namespace game::VantleCommon {
namespace {

// The methods of one message name.
struct Registrations {
    // Raised by a push: the registrations as the push began, in registration order.
    Event<EventManager, const EventDatas&> methods;
    // Who holds which entry of `methods`.
    std::vector<std::pair<EventTarget, EventManager::Method>> targets;
};

using AllEvents = std::map<std::string, Registrations, std::less<>>;
using EventMap = std::map<std::string, std::type_index, std::less<>>;

// Never destroyed: components may still remove their registrations while the process exits.
AllEvents& AllEventDic() {
    static auto* const s_allEventDic = new AllEvents;
    return *s_allEventDic;
}

EventMap& MutableEventMap() {
    static auto* const s_eventMap = new EventMap;
    return *s_eventMap;
}

}  // namespace

std::vector<EventManager::RecordType>& EventManager::Records() {
    // Filled by static initialisers in any order: made on first use.
    static std::vector<RecordType> s_records;
    return s_records;
}

void EventManager::Init() {
    Init(Records());
}

void EventManager::Init(std::span<const RecordType> records) {
    std::map<std::string, const std::type_info*, std::less<>> declared;
    for (const RecordType& record : records) {
        for (const EventAttribute& attribute : record.attributes) {
            const auto [at, added] =
                declared.try_emplace(std::string(attribute.messageName), record.type);
            // A class listed twice clashes with its own names too, so each record is registered
            // once.
            if (added) continue;
            throw std::logic_error(std::string(TAG) + ": the message name '" + at->first +
                                   "' is declared by " + DemangledTypeName(*at->second) +
                                   " and by " + DemangledTypeName(*record.type));
        }
    }
    // Built aside and moved in only after every name proved unique, so the throw above leaves the
    // old map whole.
    EventMap filled;
    for (const auto& [name, type] : declared)
        filled.emplace(name, *type);
    MutableEventMap() = std::move(filled);
}

const std::map<std::string, std::type_index, std::less<>>& EventManager::eventMap() {
    return MutableEventMap();
}

void EventManager::AddEvent(std::string_view eventName, EventTarget parent, const Method& method) {
    Registrations& entry = AllEventDic().try_emplace(std::string(eventName)).first->second;
    // Targets destroyed without removing their registration are gone.
    std::erase_if(entry.targets, [](const auto& held) { return !held.second.alive(); });
    const bool taken = std::any_of(entry.targets.begin(), entry.targets.end(),
                                   [&](const auto& held) { return held.first == parent; });
    // Thrown before either list gains the new method, so the target's first registration stays as
    // it was.
    if (taken) {
        throw std::logic_error(std::string(TAG) + ": a target registered twice under '" +
                               std::string(eventName) + "'");
    }
    entry.targets.emplace_back(parent, method);
    entry.methods.Subscribe(method);
}

void EventManager::RemoveEvent(std::string_view eventName, EventTarget parent) {
    AllEvents& all = AllEventDic();
    const auto found = all.find(eventName);
    if (found == all.end()) return;
    auto& targets = found->second.targets;
    const auto held = std::find_if(targets.begin(), targets.end(),
                                   [&](const auto& entry) { return entry.first == parent; });
    if (held == targets.end()) return;
    // Unsubscribe comes first because held points into targets, and the erase below ends the
    // stored method it reads. The name's entry stays even when its lists are empty, so a method
    // that removes itself during a push does not destroy the event being raised.
    found->second.methods.Unsubscribe(held->second);
    targets.erase(held);
}

void EventManager::PushEvent(const BaseEvent& baseEvent) {
    // The any holds exactly a const BaseEvent*, so a receiver must any_cast to that type and not
    // to the derived record. The pointer is borrowed from the caller: don't keep it after the
    // push.
    PushEvent(baseEvent.messageName, EventDatas{std::any(&baseEvent)});
}

void EventManager::PushEvent(std::string_view eventName, const EventDatas& datas) {
    const AllEvents& all = AllEventDic();
    const auto found = all.find(eventName);
    if (found == all.end()) return;
    found->second.methods.Raise(datas);
}

}  // namespace game::VantleCommon
