#pragma once
// The parsed form behind a Template (module-internal).

#include <memory>
#include <string>

#include "engine/scene/json_file.h"

namespace engine::scene_detail {

struct TemplateFile {
    std::string name;
    std::shared_ptr<const JsonFile> json;
};

}  // namespace engine::scene_detail
