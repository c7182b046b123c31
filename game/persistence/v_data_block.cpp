#include "game/persistence/v_data_block.h"

#include <algorithm>

namespace game::internal {
namespace {

std::vector<LoadedBlocks::Forget>& Registered() {
    static std::vector<LoadedBlocks::Forget> forgets;
    return forgets;
}

}  // namespace

void LoadedBlocks::Add(Forget forget) {
    auto& forgets = Registered();
    if (std::find(forgets.begin(), forgets.end(), forget) == forgets.end())
        forgets.push_back(forget);
}

void LoadedBlocks::ForgetAll() {
    for (Forget forget : Registered())
        forget();
}

}  // namespace game::internal
