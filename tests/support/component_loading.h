#pragma once
// Makes a registered component from the JSON fields a scene file would give it, on a new node,
// for tests of one component's loader. A bad field throws the loader's SceneLoadError.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/read_context.h"

namespace testing_support {

inline engine::Component& LoadComponent(engine::World& world, const std::string& type,
                                        const std::string& fields) {
    const auto* entry = engine::ComponentRegistry::Find(type);
    EXPECT_NE(entry, nullptr) << type;
    const nlohmann::json json = nlohmann::json::parse(fields);
    const std::string file = "test.json";
    const engine::scene_detail::ReadContext context(file, nullptr);
    const engine::scene_detail::JsonLocation where;
    std::unique_ptr<engine::Component> made = entry->make();
    const engine::FieldReader in(context, json, where);
    if (entry->load) entry->load(*made, in);
    in.CheckAllRead();
    return world.CreateNode(type).AddComponent(std::move(made));
}

}  // namespace testing_support
