#pragma once
// The unlock blocks: a map from a key to a lock record, and the version of the remote table last
// applied to the block (-1 before any). Asking for a key without a record stores one with the
// record's defaults, which is then saved with the block.

#include <map>
#include <string>

#include "game/persistence/unlock_records.h"
#include "game/persistence/v_data_block.h"
#include "game/persistence/v_value.h"

namespace game {

template <class T, class Record>
class DataUnlockBlock : public VDataBlock<T> {
public:
    [[nodiscard]] static Record& Get(const std::string& key) {
        return VDataBlock<T>::instance()._datas[key];
    }
    [[nodiscard]] static VValue<int>& versionLocal() {
        return VDataBlock<T>::instance()._versionLocal;
    }

protected:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("_datas", self._datas);
        visit("_versionLocal", self._versionLocal);
    }

    std::map<std::string, Record> _datas;
    VValue<int> _versionLocal{-1};
};

// Costumes by skin name, and the costume tabs by tab name.
class DataCostume final : public DataUnlockBlock<DataCostume, CostumeData> {
public:
    [[nodiscard]] static CostumeData& GetDataTab(const std::string& costume) {
        return instance()._costumeTabData[costume];
    }

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        DataUnlockBlock::Fields(self, visit);
        visit("_costumeTabData", self._costumeTabData);
    }

    std::map<std::string, CostumeData> _costumeTabData;
};

// Emojis of people by emoji key, and those of pets.
class DataEmoji final : public DataUnlockBlock<DataEmoji, EmojiData> {
public:
    [[nodiscard]] static EmojiData& GetAnimal(const std::string& key) {
        return instance()._animalDatas[key];
    }

private:
    friend struct internal::FieldAccess;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        DataUnlockBlock::Fields(self, visit);
        visit("_animalDatas", self._animalDatas);
    }

    std::map<std::string, EmojiData> _animalDatas;
};

// Barber hairstyles, by position counted from 1.
class DataBaber final : public DataUnlockBlock<DataBaber, HairData> {};
// The bedroom's clothes.
class DataBedrooom final : public DataUnlockBlock<DataBedrooom, ClothesExShopData> {};
// The clothes shop's clothes.
class DataClothesShop final : public DataUnlockBlock<DataClothesShop, ClothesExShopData> {};
// Room objects behind an advertisement, by lock key.
class DataItemAds final : public DataUnlockBlock<DataItemAds, ItemAdsConfigData> {};

extern template class VDataBlock<DataCostume>;
extern template class VDataBlock<DataEmoji>;
extern template class VDataBlock<DataBaber>;
extern template class VDataBlock<DataBedrooom>;
extern template class VDataBlock<DataClothesShop>;
extern template class VDataBlock<DataItemAds>;

}  // namespace game
