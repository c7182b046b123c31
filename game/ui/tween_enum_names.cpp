// The tween settings designers write in the UI components' fields: eases by their names
// ("OutBack", "Linear", ...) and loop types ("Restart", "Yoyo", "Incremental").

#include <vector>

#include "engine/scene/enum_names.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace game {
namespace {

bool RegisterEaseNames() {
    std::vector<engine::EnumTable::Entry> entries;
    for (int e = static_cast<int>(engine::Ease::Linear);
         e <= static_cast<int>(engine::Ease::InOutBounce); ++e)
        entries.push_back({std::string(engine::EaseName(static_cast<engine::Ease>(e))), e});
    engine::EnumNames<engine::Ease>().Set("Ease", std::move(entries));
    return true;
}

[[maybe_unused]] const bool s_easeNames = RegisterEaseNames();

}  // namespace

REGISTER_ENUM(engine::LoopType, {"Restart", engine::LoopType::Restart},
              {"Yoyo", engine::LoopType::Yoyo}, {"Incremental", engine::LoopType::Incremental});

}  // namespace game
