#pragma once
// Placed on a SingletonTemplate<T> subtype: the template its instance is made from. A subtype
// declares it as a static member:
//
//   class RatePopup : public SingletonTemplate<RatePopup> {
//   public:
//       static constexpr TemplateAttribute kTemplateAttribute{"Popups/RatePopup", 2};
//   };

#include <string_view>

namespace game::VantleCommon {

struct TemplateAttribute {
    // The resource path of the template; empty: the type's short name.
    std::string_view name;
    // The position among the canvas's children.
    int siblingIndex = 0;
};

}  // namespace game::VantleCommon
