/*
 * Appends analytics events to a file once a background check has shown that it can be opened. Init
 * starts the check and a frame task that polls for the answer; on success the task creates the
 * file object, posts the login event and starts the remote configuration, in that order. The
 * public event methods all end in Post, which drops the event while the current world has no file
 * object.
 */
#include "game/sdk/firebase_manager.h"

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/sdk/app_utils.h"
#include "game/sdk/json_lines_file.h"
#include "game/sdk/remote_config_loader.h"

namespace game {
namespace {

// The analytics service of one world: its events file once the check found it writable.
class AnalyticsBackEnd final : public engine::WorldSystem {
public:
    explicit AnalyticsBackEnd(engine::World&) {}

    std::optional<JsonLinesFile> events;
    // True from the start of the check until its answer is taken, so another Init in between does
    // not start a second one.
    bool checking = false;
};

AnalyticsBackEnd* CurrentService() {
    engine::World* world = engine::World::Current();
    return world ? world->FindSystem<AnalyticsBackEnd>() : nullptr;
}

// Waits on the main thread for the worker's answer, then makes the service available.
engine::FrameTask FinishDependencyCheck(std::shared_ptr<std::future<bool>> check,
                                        engine::World& world) {
    // A zero wait only polls, so frames go on while the worker touches the disk. Once the loop
    // ends, get() returns without blocking.
    while (check->wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await engine::NextFrame{};
    const bool available = check->get();
    auto& service = world.System<AnalyticsBackEnd>();
    // Cleared on failure too, so a later Init may run the check again.
    service.checking = false;
    engine::Log::Info(std::string("FirebaseManager dependencies: ") +
                      (available ? "available" : "unavailable"));
    if (!available) {
        engine::Log::Info(
            "FirebaseManager: could not resolve the dependencies; analytics and "
            "remote configuration are off for this run");
        co_return;
    }
    // Must come before EventLogin, because Post would drop the login event without the file
    // object.
    service.events.emplace(std::string(FirebaseManager::kEventsFile));
    FirebaseManager::EventLogin();
    RemoteConfigLoader::InitRemoteConfig(world);
}

}  // namespace

void FirebaseManager::Init(engine::World& world) {
    engine::Log::Info("FirebaseManager Init");
    auto& service = world.System<AnalyticsBackEnd>();
    if (service.events || service.checking) return;
    // The temporary object serves only to resolve the path on the main thread; the worker gets its
    // own copy of the result.
    const auto path = JsonLinesFile(std::string(kEventsFile)).Path();
    if (!path) {
        engine::Log::Info(
            "FirebaseManager: no data directory; analytics and remote configuration "
            "are off for this run");
        return;
    }
    try {
        // The worker only answers; everything it leads to happens on the main thread.
        auto check = std::make_shared<std::future<bool>>(std::async(
            std::launch::async, [file = *path] { return JsonLinesFile::CanAppend(file); }));
        // Set only after std::async has returned. If no thread could be started it throws, the
        // flag stays false and Init can be called again.
        service.checking = true;
        world.tasks().Start(FinishDependencyCheck(std::move(check), world), nullptr);
    } catch (const std::system_error& e) {
        engine::Log::Error(std::string("FirebaseManager: the dependency check did not start: ") +
                           e.what());
    }
}

bool FirebaseManager::firebaseInitialized() {
    const AnalyticsBackEnd* service = CurrentService();
    return service && service->events;
}

void FirebaseManager::Log(std::string_view key) {
    Post(key, {{"success", 1}});
}

void FirebaseManager::LogEvent(std::string_view eventName, std::string_view parameter,
                               std::string_view value) {
    // Logged ahead of Post, so the line appears even while the service is off and the event itself
    // is dropped.
    engine::Log::Info("analytics: " + std::string(eventName) + " " + std::string(parameter) + "=" +
                      std::string(value));
    // A list of pairs that begin with strings becomes a JSON object: "Location" and "Bedroom" give
    // {"Location":"Bedroom"}.
    Post(eventName, {{parameter, value}});
}

void FirebaseManager::LogAdImpression(std::string_view platform, double value,
                                      std::string_view currency) {
    Post("ad_impression", {{"ad_platform", platform}, {"value", value}, {"currency", currency}});
}

void FirebaseManager::EventLogin() {
    // The explicit object is written as {}; a default-built JSON value would be written as null.
    Post(kLoginEvent, nlohmann::json::object());
}

void FirebaseManager::Post(std::string_view eventName, nlohmann::json parameters) {
    AnalyticsBackEnd* service = CurrentService();
    if (!service || !service->events) return;
    service->events->Append({{"time", AppUtils::CurrentTimeMiliseconds()},
                             {"event", eventName},
                             {"parameters", std::move(parameters)}});
}

}  // namespace game
