#pragma once
// Key-value preferences: ints, floats and strings under string keys, kept in one file,
// "prefs.json" in the data directory.
//
// Saving: a change is written (atomically) at the end of the frame it was made in, when the app
// is paused or quits, and when the preferences end, so nothing set is lost and a frame that sets
// many keys writes once. Save() writes at once. A failed write is logged and the changes wait for
// the next change, pause, quit or Save.
//
// A key holds one type at a time: reading it as another type answers the default, setting it as
// another type replaces it. Setting a key to the value it has changes nothing.
//
// A damaged file (not readable as preferences) is moved aside as "prefs.damaged" in the same
// folder with one warning line, and the preferences start empty, so every read answers its
// default and the next save writes a good file.
//
// Made by world.System<Preferences>(), which reads the file of the data directory of that moment.
// Main thread only.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/signal.h"
#include "engine/core/world_system.h"

namespace engine {

class Preferences final : public WorldSystem {
public:
    explicit Preferences(World& world);
    Preferences(const Preferences&) = delete;  // one per world, subscribed to it
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences() override;

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    // A value that is not finite cannot be stored: it is refused with a warning.
    void SetFloat(std::string_view key, float value);
    // Strings are UTF-8; bytes that are not are saved as replacement characters.
    void SetString(std::string_view key, std::string value);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now; false (logged) when it could not be written.
    bool Save();
    // The file the preferences live in.
    [[nodiscard]] const std::filesystem::path& file() const { return _file; }

    void EndFrame() override;

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    [[nodiscard]] T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);
    void MarkChanged();
    void SaveIfUnsaved();
    void Load();
    // Fills _values from the file's text; false with the reason when it is not preferences.
    bool Decode(std::string_view text, std::string& error);
    [[nodiscard]] std::string Encode() const;

    World& _world;
    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _changedThisFrame = false;  // a save is due at the end of the frame
    bool _unsaved = false;           // the file is behind _values
    SignalToken _pauseToken = 0;
    SignalToken _quitToken = 0;
};

}  // namespace engine
