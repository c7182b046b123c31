#pragma once
// A building of the city map. Its collider, on the node or below it, is tagged "Place" and lies
// on the map's tap layers; tapped, the map zooms into it and opens its room (MapController).
//
//   {"type": "Place", "mapType": "House", "iconNew": "@House/New"}
//
// Its "new" badge wobbles until the place was entered once.

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/framework/mono_cached.h"
#include "game/persistence/data_master_init.h"

namespace engine {
class FieldReader;
class Node;
}  // namespace engine

namespace game {

class Place final : public MonoCached {
public:
    // The tag of a place's collider.
    static constexpr const char* kTag = "Place";

    MapType type = MapType::None;
    engine::Ref<engine::Node> iconNew;

    // A tap on a place whose room cannot open: the building squashes and springs back instead.
    void Refuse();

    // Reads "mapType" and "iconNew".
    static void ReadFields(Place& self, const engine::FieldReader& in);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween _wobble;
    engine::Tween _refuse;
};

}  // namespace game
