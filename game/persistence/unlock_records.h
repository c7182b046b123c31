#pragma once
// The small lock records of costumes, costume tabs, emojis, hairstyles, shop clothes and room
// objects, each made with its defaults the first time its key is asked for.

#include <type_traits>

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

namespace internal {

// Writes the earned mark only once set, so a record the player never unlocked is saved as
// before; reading takes it whenever the file has it.
template <class Self, class Visit>
void VisitEarned(Self& self, Visit& visit) {
    if (!std::is_const_v<Self> || self.isEarned) visit("isEarned", self.isEarned);
}

}  // namespace internal

// A record of one unlock flag, starting as `Unlocked`. An unlock the player earned (a finished
// rewarded advertisement) is marked, and a remote table's lock never takes it back.
template <bool Unlocked>
struct UnlockRecord {
    bool isUnlocked = Unlocked;
    bool isEarned = false;
    UnknownFields unknownFields;

    void Unlock() {
        isUnlocked = true;
        isEarned = true;
    }
    // A remote table's word on the lock.
    void SetTableLock(bool locked) { isUnlocked = !locked || isEarned; }

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("isUnlocked", self.isUnlocked);
        internal::VisitEarned(self, visit);
    }
};

// An emoji, locked until unlocked.
struct EmojiData : UnlockRecord<false> {};
// A barber hairstyle, locked until unlocked.
struct HairData : UnlockRecord<false> {};
// Clothes of the clothes shop or the bedroom, open unless the remote table locks them.
struct ClothesExShopData : UnlockRecord<true> {};

// A room object's advertisement lock: true while it needs a rewarded advertisement. Free until
// the remote item table says otherwise; once the player earned it, the table cannot lock it again.
struct ItemAdsConfigData {
    bool isAds = false;
    bool isEarned = false;
    UnknownFields unknownFields;

    [[nodiscard]] bool IsAds() const noexcept { return isAds; }
    void SetIsAds(bool ads) { isAds = ads; }
    void Unlock() {
        isAds = false;
        isEarned = true;
    }
    // A remote table's word on the lock.
    void SetTableLock(bool locked) { isAds = locked && !isEarned; }

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("isAds", self.isAds);
        internal::VisitEarned(self, visit);
    }
};

}  // namespace game
