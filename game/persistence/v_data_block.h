#pragma once
// The base of every save block: one process-wide instance per block type T, loaded from its file
// the first time it is asked for (or made with T's defaults), and written back when the app is
// paused or quits and whenever its owner calls Save().
//
//   class DataSettings : public VDataBlock<DataSettings> { ... };
//   DataSettings::soundVolume().SetValue(0.5f);  // loads Vantle.Framework/Game.DataSettings
//   DataSettings::Save();
//
// A block's fields start with their defaults (a file from an older build without some field
// leaves it so). A block with rules beyond that overrides Init() and calls the base first: the
// base subscribes the block type to the lifecycle hub (MonoCallback), once per hub, so each pause
// and quit writes every loaded block, in the order the types first subscribed, once every
// component has heard of it. Init() runs with the instance already set, so it may read the block
// through its static accessors.
//
// A forgotten block (Delete, VDataHelper::DeleteAll) stays alive until the app ends, unsaved:
// screens may still hold its values and handlers. The next instance() is a new block.
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/framework/mono_callback.h"
#include "game/framework/type_name.h"
#include "game/persistence/unknown_fields.h"
#include "game/persistence/v_data_helper.h"

namespace game {

namespace internal {

// Runs `save` once the engine has told every component of the pause (or the quit) under way:
// the world's own signal comes after them. What components store into the blocks as they hear
// of it (a room saving its characters) is then in this very write. Without a world, at once.
void AfterPauseIsTold(void (*save)());
void AfterQuitIsTold(void (*save)());

// The block types loaded since the app started, so that a reset can forget them all.
class LoadedBlocks {
public:
    using Forget = void (*)();
    // Registers a block type by its forget function; a type registers once.
    static void Add(Forget forget);
    // Forgets every loaded block without saving it: the next access loads its file again.
    static void ForgetAll();
};

}  // namespace internal

template <class T>
class VDataBlock {
public:
    VDataBlock(const VDataBlock&) = delete;  // one instance per type
    VDataBlock& operator=(const VDataBlock&) = delete;
    virtual ~VDataBlock() = default;

    // The loaded block: on first use read from its file or made with its defaults, then Init().
    [[nodiscard]] static T& instance();
    // Writes the block (loading it first if needed) to its file; false (logged) when the file
    // could not be written.
    static bool Save();
    // Runs OnDeleted(), forgets the block and deletes its file (loading it first if needed);
    // the next instance() makes a fresh one with its defaults.
    static void Delete();
    // The block's file name: T's full type name ("Game.DataRoom").
    [[nodiscard]] static const std::string& fileName();

protected:
    VDataBlock() = default;

    // Called once on each newly loaded or made block; overrides call the base first.
    virtual void Init();
    virtual void OnSaved() {}
    virtual void OnDeleted() {}

    // Members of the file that this build does not know, written back by the next save.
    UnknownFields _unknownFields;

private:
    friend struct internal::FieldAccess;

    static void OnApplicationPause(bool pauseStatus);
    static void OnApplicationQuit();
    // Only a loaded block is written: one forgotten by a reset stays forgotten.
    static void SaveIfLoaded();
    static void Forget();

    static inline std::unique_ptr<T> s_instance;
    static inline std::vector<std::unique_ptr<T>> s_forgotten;
    // The hub this type's handlers are subscribed to.
    static inline engine::Ref<MonoCallback> s_hub;
};

template <class T>
T& VDataBlock<T>::instance() {
    if (s_instance) return *s_instance;
    s_instance = VDataHelper::Load<T>(fileName());
    if (!s_instance) s_instance = std::make_unique<T>();
    internal::LoadedBlocks::Add(&Forget);
    // Held here: Init may forget the block it runs on.
    T& block = *s_instance;
    static_cast<VDataBlock&>(block).Init();
    return block;
}

template <class T>
bool VDataBlock<T>::Save() {
    T& block = instance();
    static_cast<VDataBlock&>(block).OnSaved();
    return VDataHelper::Save(block, fileName());
}

template <class T>
void VDataBlock<T>::Delete() {
    static_cast<VDataBlock&>(instance()).OnDeleted();
    Forget();
    VDataHelper::Delete(fileName());
}

template <class T>
const std::string& VDataBlock<T>::fileName() {
    static const std::string name = FullTypeName<T>();
    return name;
}

template <class T>
void VDataBlock<T>::Init() {
    MonoCallback* hub = MonoCallback::instance();
    if (!hub || s_hub == hub) return;
    s_hub = hub;
    hub->eventApplicationPause.Subscribe(
        Delegate<bool>::template Of<&VDataBlock::OnApplicationPause>());
    hub->eventApplicationQuit.Subscribe(Delegate<>::template Of<&VDataBlock::OnApplicationQuit>());
}

template <class T>
void VDataBlock<T>::OnApplicationPause(bool pauseStatus) {
    if (pauseStatus) internal::AfterPauseIsTold(&SaveIfLoaded);
}

template <class T>
void VDataBlock<T>::OnApplicationQuit() {
    internal::AfterQuitIsTold(&SaveIfLoaded);
}

template <class T>
void VDataBlock<T>::SaveIfLoaded() {
    if (s_instance) Save();
}

template <class T>
void VDataBlock<T>::Forget() {
    if (s_instance) s_forgotten.push_back(std::move(s_instance));
}

}  // namespace game
