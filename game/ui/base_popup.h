#pragma once
// The common layer's popup: one of each type, found or made from its template by INSTANCE(),
// shown with named data and closed with a scale animation of its body on real time (so it moves
// while the game is paused).
//
//   class RewardPopup : public BasePopup<RewardPopup> {
//   public:
//       static constexpr TemplateAttribute kTemplateAttribute{"Popups/RewardPopup"};
//   protected:
//       void PopupShowBegin() override { _stars = GetData<int>("stars", 0); }
//   private:
//       int _stars = 0;
//   };
//   REGISTER_COMPONENT(RewardPopup, &RewardPopup::ReadFields);
//
//   RewardPopup::INSTANCE()->Show({{"stars", 3}});
//
// Show stretches the popup's node over its parent (anchors at the parent's corners, offsets 0),
// grows the body from nothing and calls PopupShowComplete when it is full size; Close shrinks the
// body and destroys the node. Without a body, or with the animation turned off in advancedConfig,
// both happen at once. Closing during the growth shrinks from where the body is (PopupShowComplete
// is not called); showing again while it shrinks keeps the node and grows the body again.
//
//   {"type": "RewardPopup", "body": "@Body",
//    "advancedConfig": {"animScaleWhenClose": false, "timeAnimScaleShow": 0.4}}

#include <any>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/scene/field_reader.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/singleton_template.h"
#include "game/framework/type_name.h"

namespace game::VantleCommon {

struct PopupAdvancedConfig {
    bool animScaleWhenShow = true;
    bool animScaleWhenClose = true;
    float timeAnimScaleShow = 0.3f;  // seconds of real time
    float timeAnimScaleClose = 0.2f;
};

// Reads the four fields by their names; a negative time stops the load.
void ReadFields(const engine::FieldReader& in, PopupAdvancedConfig& config);

namespace internal {
void LogWrongDataType(std::string_view popup, std::string_view key);
}  // namespace internal

// One piece of the data a popup is shown with.
using PopupData = std::pair<std::string, std::any>;

template <class T>
class BasePopup : public SingletonTemplate<T> {
public:
    // Replaces the data, then shows the popup (see above). An override calls it.
    virtual void Show(std::initializer_list<PopupData> datas = {});
    // Shrinks the body and destroys the node; a popup already closing ignores it.
    virtual void Close();

    // The value shown under key as a U: def when there is none under key, U{} (none) when the
    // value is empty. A value of another type is logged as an error and answers def. A string
    // literal given as data reads as a std::string.
    template <class U>
    [[nodiscard]] U GetData(std::string_view key, U def) const;

    // Reads "body" and "advancedConfig"; subclasses' loaders call it first.
    static void ReadFields(BasePopup& self, const engine::FieldReader& in) {
        in("body", self.body);
        in("advancedConfig", self.advancedConfig);
    }

    PopupAdvancedConfig advancedConfig;
    engine::Ref<engine::Node> body;  // the part that scales; set by the designer

protected:
    // Called by Show once the data is in place; calling Close here stops the showing.
    virtual void PopupShowBegin() {}
    // Called when the body has grown to full size (at once without the animation).
    virtual void PopupShowComplete() {}

    void OnDestroy() override {
        // Both tweens call back into this popup.
        _tweenerShow.Kill();
        tweenerClose.Kill();
        SingletonTemplate<T>::OnDestroy();
    }

    bool closing = false;
    std::map<std::string, std::any, std::less<>> dataDic;
    engine::Tween tweenerClose;

private:
    void StretchOverParent();
    void SetBodyScale(float scale) {
        engine::Transform& transform = body->transform();
        transform.SetLocalScale({scale, scale, transform.localScale().z});
    }

    engine::Tween _tweenerShow;
};

template <class T>
void BasePopup<T>::Show(std::initializer_list<PopupData> datas) {
    dataDic.clear();
    for (const PopupData& data : datas)
        dataDic.insert_or_assign(data.first, data.second);
    if (body) body->SetActive(true);
    closing = false;
    this->node().SetActive(true);
    tweenerClose.Kill();
    _tweenerShow.Kill();
    PopupShowBegin();
    if (closing) return;
    StretchOverParent();
    if (!body || !advancedConfig.animScaleWhenShow) {
        // Shown again while shrinking, the body must not stay part-way.
        if (body) SetBodyScale(1);
        PopupShowComplete();
        return;
    }
    SetBodyScale(0);
    _tweenerShow = engine::Tweens::ScaleXY(*body, {1, 1}, advancedConfig.timeAnimScaleShow)
                       .SetUpdate(true)
                       .OnComplete([this] { PopupShowComplete(); });
}

template <class T>
void BasePopup<T>::Close() {
    if (closing) return;
    closing = true;
    // Closed while growing: it shrinks from where it is and never reports shown.
    _tweenerShow.Kill();
    if (!body || !advancedConfig.animScaleWhenClose) {
        this->node().Destroy();
        return;
    }
    tweenerClose = engine::Tweens::ScaleXY(*body, {0, 0}, advancedConfig.timeAnimScaleClose)
                       .SetUpdate(true)
                       .OnComplete([this] { this->node().Destroy(); });
}

template <class T>
template <class U>
U BasePopup<T>::GetData(std::string_view key, U def) const {
    const auto found = dataDic.find(key);
    if (found == dataDic.end()) return def;
    const std::any& value = found->second;
    if (!value.has_value()) return U{};
    if (const U* stored = std::any_cast<U>(&value)) return *stored;
    if constexpr (std::is_same_v<U, std::string>) {
        if (const char* const* text = std::any_cast<const char*>(&value))
            return *text ? std::string(*text) : std::string();
    }
    internal::LogWrongDataType(ShortTypeName<T>(), key);
    return def;
}

template <class T>
void BasePopup<T>::StretchOverParent() {
    auto* rect = this->template GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

}  // namespace game::VantleCommon
