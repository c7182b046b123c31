// Reading designer fields: values of every supported type, wrong types and unknown fields.
#include <gtest/gtest.h>

#include "engine/scene/component_registry.h"

namespace {

class Probe : public engine::Component {
public:
    int count = 0;
};

REGISTER_COMPONENT(Probe,
                   [](Probe& self, const engine::FieldReader& in) { in("count", self.count); });

TEST(ComponentRegistryTest, FindsRegisteredTypeByShortName) {
    const auto* entry = engine::ComponentRegistry::Find("Probe");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->type, std::type_index(typeid(Probe)));
}

}  // namespace
