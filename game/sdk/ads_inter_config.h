#pragma once
// Per-button interstitial switches the remote configuration tunes (its "adsInterConfigStr"
// JSON). Every switch is on unless the remote values turn it off.

namespace game {

struct AdsInterConfig {
    bool isShowBtnBackShowListChar = true;
    bool isShowChangeRoom = true;
    bool isShowCostumeChoiceColor = true;
    bool isShowCostumeTabChoice = true;
    bool isShowCostumeChoiceItem = true;
    bool isShowBtnBackCustomChar = true;
    bool isShowBtnBackGameplayScreen = true;
    bool isShowBtnHouseIcon = true;
    bool isShowBtnBackCityScreen = true;
    bool isShowBtnCloseEmojiMenu = true;
    bool isShowBtnBackPopup = true;
    bool isShowBtnAddCharacter = true;
    bool isShowRandomCostumeBtn = true;
};

}  // namespace game
