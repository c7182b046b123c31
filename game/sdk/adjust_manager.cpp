/*
 * Keeps the attribution state in a system of the world, so it belongs to one world and not to
 * static members. Init creates the system and, given a token, its revenue file object; the
 * presence of that object is the started flag which started() and TrackAdRevenue test.
 */
#include "game/sdk/adjust_manager.h"

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/sdk/app_utils.h"
#include "game/sdk/json_lines_file.h"

namespace game {
namespace {

// The attribution service of one world: its revenue file once started.
class AttributionService final : public engine::WorldSystem {
public:
    explicit AttributionService(engine::World&) {}

    std::optional<JsonLinesFile> revenue;
};

// Only looks the system up and never creates it, so callers must expect null before Init or
// without a current world.
AttributionService* CurrentService() {
    engine::World* world = engine::World::Current();
    return world ? world->FindSystem<AttributionService>() : nullptr;
}

}  // namespace

bool AdjustManager::Init(engine::World& world, std::string_view token) {
    engine::Log::Info("AdjustManager Init");
    auto& service = world.System<AttributionService>();
    if (token.empty()) {
        engine::Log::Info(
            "AdjustManager: no attribution token is configured (adjustAppToken "
            "in VantleConfig or attributionToken in sdk_settings.json); "
            "attribution is off for this run");
        return false;
    }
    // A repeated Init keeps the existing file object, and with it the memory of whether its last
    // write failed.
    if (!service.revenue) service.revenue.emplace(std::string(kRevenueFile));
    return true;
}

bool AdjustManager::started() {
    const AttributionService* service = CurrentService();
    return service && service->revenue;
}

void AdjustManager::TrackAdRevenue(std::string_view source, double value,
                                   std::string_view currency) {
    AttributionService* service = CurrentService();
    if (!service || !service->revenue) return;
    service->revenue->Append({{"time", AppUtils::CurrentTimeMiliseconds()},
                              {"source", source},
                              {"value", value},
                              {"currency", currency}});
}

}  // namespace game
