/*
 * Gives callers references into the one block instance, so changing a returned list changes the
 * block itself, with no setter needed.
 */
#include "game/persistence/data_cream.h"

namespace game {

template class VDataBlock<DataCream>;

std::vector<CreamDropData>& DataCream::creamDropDatas() {
    return instance()._creamDropDatas;
}
std::vector<CreamStickData>& DataCream::creamStickDatas() {
    return instance()._creamStickDatas;
}
std::vector<CreamCakeData>& DataCream::creamCakeDatas() {
    return instance()._creamCakeDatas;
}
std::vector<TrayCreamData>& DataCream::trayCreamDatas() {
    return instance()._trayCreamDatas;
}

}  // namespace game
