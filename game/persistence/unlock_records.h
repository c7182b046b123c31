#pragma once
// The small lock records of costumes, costume tabs, emojis, hairstyles, shop clothes and room
// objects, each made with its defaults the first time its key is asked for.

#include "game/persistence/unknown_fields.h"

namespace game {

namespace internal {
struct FieldAccess;
}  // namespace internal

// A costume's (or a costume tab's) flags, set by the remote costume table and by unlocking.
struct CostumeData {
    bool isUnlocked = false;
    bool isReward = false;
    bool isChangeColor = false;
    UnknownFields unknownFields;

    void Unlock() { isUnlocked = true; }

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("isUnlocked", self.isUnlocked);
        visit("isReward", self.isReward);
        visit("isChangeColor", self.isChangeColor);
    }
};

// A record of one unlock flag, starting as `Unlocked`.
template <bool Unlocked>
struct UnlockRecord {
    bool isUnlocked = Unlocked;
    UnknownFields unknownFields;

    void Unlock() { isUnlocked = true; }

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("isUnlocked", self.isUnlocked);
    }
};

// An emoji, locked until unlocked.
struct EmojiData : UnlockRecord<false> {};
// A barber hairstyle, locked until unlocked.
struct HairData : UnlockRecord<false> {};
// Clothes of the clothes shop or the bedroom, open unless the remote table locks them.
struct ClothesExShopData : UnlockRecord<true> {};

// A room object's advertisement lock: true while it needs a rewarded advertisement. Free until
// the remote item table says otherwise.
struct ItemAdsConfigData {
    bool isAds = false;
    UnknownFields unknownFields;

    [[nodiscard]] bool IsAds() const noexcept { return isAds; }
    void SetIsAds(bool ads) { isAds = ads; }

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("isAds", self.isAds);
    }
};

}  // namespace game
