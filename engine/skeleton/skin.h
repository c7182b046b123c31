#pragma once
// A named set of attachments, each filed under a slot (by index in its rig) and an attachment
// name. A rig's skins are the costumes; a character's look is one skin combined from several:
//
//   Skin look("character-combined");
//   look.AddSkin(*data.FindSkin("hair/hair_1"));
//   look.AddSkin(*data.FindSkin("shirt/shirt_3"));
//   skeleton.SetSkin(look);
//
// Skins are values: combining copies entries, so a combined skin never points into another.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/attachment.h"

namespace engine {

class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return _name; }

    // Files an attachment under (slot, name), replacing one filed there before.
    void SetAttachment(int slot, std::string name, Attachment attachment);
    // The attachment filed under (slot, name), or nullptr.
    [[nodiscard]] const Attachment* Find(int slot, std::string_view name) const;
    // Whether any attachment is filed under (slot, name).
    [[nodiscard]] bool Has(int slot, std::string_view name) const { return Find(slot, name); }
    // Copies every entry of other into this skin; where both have (slot, name), other's wins.
    void AddSkin(const Skin& other);
    // The number of entries.
    [[nodiscard]] size_t size() const;

private:
    using Entries = std::map<std::string, Attachment, std::less<>>;  // by attachment name

    std::string _name;
    std::vector<Entries> _bySlot;  // indexed by slot; grows as entries come
};

}  // namespace engine
