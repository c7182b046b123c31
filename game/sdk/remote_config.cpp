/*
 * Decodes the text fields of RemoteConfig into the typed pacing record, button switches and
 * placement set that the game reads. DecodeData hands each text to its parser, and each JSON
 * parser starts from a default record and overwrites only the members present in the text. The
 * decoded fields do not follow later changes of the texts by themselves, so DecodeData has to run
 * after the texts are set.
 */
#include "game/sdk/remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/sdk/remote_text.h"

namespace game {
namespace {

// Sets `field` from the member `key` when the object has it; a value of another type throws.
template <class T>
void Take(const nlohmann::json& object, const char* key, T& field) {
    auto it = object.find(key);
    // A JSON null counts as missing, so the field keeps the value it already had instead of
    // throwing.
    if (it != object.end() && !it->is_null()) field = it->get<T>();
}

// The fields gather in a local record, so a wrong type in a late member discards the earlier ones
// too, and DecodeData falls back to the full default pacing.
AdsConfig ParseAdsConfig(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    AdsConfig config;
    Take(json, "timeStartToShowBanner", config.timeStartToShowBanner);
    Take(json, "timeStartToShowMREC", config.timeStartToShowMREC);
    Take(json, "timeStartToShowAppOpen", config.timeStartToShowAppOpen);
    Take(json, "levelStartToShowBanner", config.levelStartToShowBanner);
    Take(json, "levelStartToShowAppOpen", config.levelStartToShowAppOpen);
    Take(json, "showAppOpenFirst", config.showAppOpenFirst);
    Take(json, "levelStartToShowInterstitial", config.levelStartToShowInterstitial);
    Take(json, "listTimeBetweenShowInterstitial", config.listTimeBetweenShowInterstitial);
    Take(json, "listTimeStartToShowInterstitial", config.listTimeStartToShowInterstitial);
    Take(json, "blockAdsStr", config.blockAdsStr);
    return config;
}

AdsInterConfig ParseAdsInterConfig(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    AdsInterConfig config;
    Take(json, "isShowBtnBackShowListChar", config.isShowBtnBackShowListChar);
    Take(json, "isShowChangeRoom", config.isShowChangeRoom);
    Take(json, "isShowCostumeChoiceColor", config.isShowCostumeChoiceColor);
    Take(json, "isShowCostumeTabChoice", config.isShowCostumeTabChoice);
    Take(json, "isShowCostumeChoiceItem", config.isShowCostumeChoiceItem);
    Take(json, "isShowBtnBackCustomChar", config.isShowBtnBackCustomChar);
    Take(json, "isShowBtnBackGameplayScreen", config.isShowBtnBackGameplayScreen);
    Take(json, "isShowBtnHouseIcon", config.isShowBtnHouseIcon);
    Take(json, "isShowBtnBackCityScreen", config.isShowBtnBackCityScreen);
    Take(json, "isShowBtnCloseEmojiMenu", config.isShowBtnCloseEmojiMenu);
    Take(json, "isShowBtnBackPopup", config.isShowBtnBackPopup);
    Take(json, "isShowBtnAddCharacter", config.isShowBtnAddCharacter);
    Take(json, "isShowRandomCostumeBtn", config.isShowRandomCostumeBtn);
    return config;
}

// The comma-separated names, each trimmed of white space; empty names are left out.
std::set<std::string, std::less<>> SplitPlacements(std::string_view text) {
    std::set<std::string, std::less<>> names;
    while (true) {
        const size_t comma = text.find(',');
        const std::string_view name = RemoteText::Trim(text.substr(0, comma));
        if (!name.empty()) names.emplace(name);
        // The return must come before the prefix is removed: without a comma, comma + 1 wraps to 0
        // and the loop would never end. For " a, ,b" the passes give "a", an empty name that is
        // skipped, and "b".
        if (comma == std::string_view::npos) return names;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

RemoteConfig RemoteConfig::CONFIG;

bool RemoteConfig::IsBlockAds(std::string_view placement) const {
    // The match is exact and case-sensitive; the set's transparent comparison looks the view up
    // without building a string.
    return !placement.empty() && setBlockAds.contains(placement);
}

bool RemoteConfig::IsContain(std::string_view placement) const {
    return adsConfig.IsContain(placement);
}

void RemoteConfig::DecodeData() {
    if (!adsConfigStr.empty()) {
        try {
            adsConfig = ParseAdsConfig(adsConfigStr);
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Error(std::string("adsConfigStr: ") + e.what());
            adsConfig = {};
        }
    }
    // An empty text leaves the set as it is. A remote set without this key keeps the default text,
    // so test1 and test2 are blocked.
    if (!blockAdsStr.empty()) setBlockAds = SplitPlacements(blockAdsStr);
    if (!adsInterConfigStr.empty()) {
        try {
            adsInterConfig = ParseAdsInterConfig(adsInterConfigStr);
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Error(std::string("adsInterConfigStr: ") + e.what());
            adsInterConfig = {};
        }
    }
}

}  // namespace game
