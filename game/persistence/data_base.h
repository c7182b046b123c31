#pragma once
// The base of small records kept as one entry of the preferences instead of a file: the record's
// JSON text (see record_codec.h), obscured (engine::ObscuredStrings), under the key its
// DataAttribute names. Nothing writes it on its own: its owner calls Init() once and Save() after
// changes. Needs a running world (its preferences).
//
//   class Tutorial : public DataBase<Tutorial> {
//   public:
//       static constexpr DataAttribute kDataAttribute{"tutorial"};
//       bool done = false;
//       ...
//   };
//   Tutorial::Init();
//   Tutorial::INSTANCE->done = true;
//   Tutorial::Save();

#include <cassert>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/obscured_strings.h"
#include "engine/storage/preferences.h"
#include "game/framework/type_name.h"
#include "game/persistence/record_codec.h"
#include "game/persistence/unknown_fields.h"

namespace game {

// Names the preference key of a DataBase record type.
struct DataAttribute {
    std::string_view pref;
};

template <class T>
class DataBase {
public:
    virtual ~DataBase() = default;

    // The record; none before Init(), and none when the stored text is JSON null.
    static inline std::unique_ptr<T> INSTANCE;

    // Reads the record from the preferences, or makes a fresh one; then InitData(). False (and a
    // warning) when the stored text does not read as a T: INSTANCE is then the fresh record, and
    // the stored text stays until the next Save.
    static bool Init();
    // Stores INSTANCE, when there is one, under its key.
    static void Save();

    // The preference key from T's DataAttribute; empty (logged each time) when T has none.
    [[nodiscard]] std::string Pref();

protected:
    DataBase() = default;

    // Called on the record Init() made or read.
    virtual void InitData() {}

    std::string pref;
    // Members of the stored text that this build does not know, written back by Save.
    UnknownFields _unknownFields;

private:
    friend struct internal::FieldAccess;

    [[nodiscard]] static engine::ObscuredStrings Store() {
        engine::World* world = engine::World::Current();
        assert(world && "DataBase records live in the preferences of a running world");
        return engine::ObscuredStrings(world->System<engine::Preferences>());
    }
};

template <class T>
std::string DataBase<T>::Pref() {
    if (!pref.empty()) return pref;
    if constexpr (requires { T::kDataAttribute; }) {
        pref = T::kDataAttribute.pref;
    } else {
        engine::Log::Warning("Cannot find atrtribute: " + FullTypeName<T>());
    }
    return pref;
}

template <class T>
bool DataBase<T>::Init() {
    INSTANCE = std::make_unique<T>();
    const engine::ObscuredStrings store = Store();
    const std::string key = INSTANCE->Pref();
    if (store.HasKey(key)) {
        const std::string text = store.Get(key);
        internal::JsonReader in(text);
        if (in.SkipNull() && in.Finish()) {
            INSTANCE.reset();
            return true;
        }
        auto read = std::make_unique<T>();
        std::string error;
        if (!DecodeRecord(text, *read, error)) {
            engine::Log::Warning("Preference record " + FullTypeName<T>() + " does not read (" +
                                 error + "): starting from its defaults");
            return false;
        }
        INSTANCE = std::move(read);
    }
    static_cast<DataBase&>(*INSTANCE).InitData();
    return true;
}

template <class T>
void DataBase<T>::Save() {
    if (INSTANCE) Store().Set(INSTANCE->Pref(), EncodeRecord(*INSTANCE));
}

}  // namespace game
