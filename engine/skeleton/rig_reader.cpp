/*
 * Turns a rig's JSON into SkeletonData, replacing names with list indices on the way. ReadRig
 * makes a RigReader for one document, and its Read goes through the sections in the order they
 * depend on each other: bones, slots, skins, animations, mixes. Later steps look names up in the
 * lists that earlier ones filled, so the order cannot be changed freely. The nested lambdas mirror
 * the nesting of the JSON, and a failure throws out of all of them, so no half-read rig is
 * returned.
 */
#include "engine/skeleton/rig_reader.h"

#include <functional>
#include <optional>

#include "engine/render/sprite.h"
#include "engine/scene/content.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/json_file.h"
#include "engine/scene/read_context.h"
#include "engine/scene/scene_load_error.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine::skeleton_detail {
namespace {

constexpr int kFormatVersion = 1;

// Each element of an array, in file order; each entry of an object. Read through FieldReader, so
// every value keeps its place in the file for messages.
struct EachElement {
    std::function<void(const FieldValue&)> read;
};
struct EachEntry {
    std::function<void(std::string_view key, const FieldValue&)> read;
};

void ReadField(const FieldValue& value, EachElement& each) {
    const size_t count = value.ArraySize("an array");
    for (size_t i = 0; i < count; ++i) {
        // Links to the array's own location and adds the index, so a failure inside the element
        // can be traced to its place. The link is a pointer to value's location, which is there
        // for the whole call.
        const scene_detail::JsonLocation where{&value.location(), {}, static_cast<int>(i)};
        each.read(FieldValue(value.context(), scene_detail::ArrayElement(value.json(), i), where));
    }
}

void ReadField(const FieldValue& value, EachEntry& each) {
    value.ForEachEntry(each.read);
}

std::string Quoted(std::string_view name) {
    return "'" + std::string(name) + "'";
}

// Without the field the curve stays at its default, Linear. The two fixed names are tried first,
// and any other name must be one that ParseEase knows.
Curve ReadCurve(const FieldReader& in) {
    Curve curve;
    in("curve", [&](std::string name) {
        if (name == "linear") return;
        if (name == "stepped") {
            curve.kind = Curve::Kind::Stepped;
        } else if (const auto ease = ParseEase(name)) {
            curve = {Curve::Kind::Eased, *ease};
        } else {
            in.Fail("curve", "unknown curve " + Quoted(name) +
                                 ": \"linear\", \"stepped\" or an ease such as \"InOutSine\"");
        }
    });
    return curve;
}

// The key's time: at least 0 and no earlier than the key before it.
float ReadKeyTime(const FieldReader& in, float previous) {
    float time = 0;
    if (!in("time", time)) in.Fail("time", "a key needs a time");
    if (time < 0) in.Fail("time", "a key's time is at least 0");
    // Equal times pass: after a key at 0.5, another at 0.5 is accepted and one at 0.4 is refused.
    if (time < previous) in.Fail("time", "keys are listed in time order");
    return time;
}

// Appends the keys of one timeline field, checking each against the last one added, so the
// timeline is in time order as it grows. If the field is absent the timeline stays empty, which
// AnimationState reads as not keyed.
template <class V>
void ReadTimeline(const FieldReader& in, std::string_view key, Timeline<V>& timeline) {
    EachElement keys{[&](const FieldValue& element) {
        element.ReadObject([&](const FieldReader& k) {
            Keyframe<V> frame;
            frame.time = ReadKeyTime(k, timeline.lastTime());
            if (!k("value", frame.value)) k.Fail("value", "a key needs a value");
            frame.curve = ReadCurve(k);
            timeline.Add(std::move(frame));
        });
    }};
    in(key, keys);
}

class RigReader {
public:
    RigReader(std::string name, const std::string& file) : _name(std::move(name)), _file(file) {}

    // Can be used once per reader: the lists filled here are moved into the result.
    std::shared_ptr<SkeletonData> Read(const nlohmann::json& document) {
        if (!document.is_object()) throw SceneLoadError(_file, "", "a rig is a JSON object");
        const scene_detail::ReadContext context(_file, nullptr);
        const scene_detail::JsonLocation root;
        const FieldReader in(context, document, root);
        // Only a version that is present is checked; a rig without the field is read as this
        // format.
        in("version", [&](int version) {
            if (version != kFormatVersion)
                in.Fail("version", "this rig format is version " + std::to_string(kFormatVersion));
        });
        ReadBones(in);
        ReadSlots(in);
        ReadSkins(in);
        CheckSetupAttachments();
        ReadAnimations(in);
        float defaultMix = 0;
        // Mixes are held back here because the SkeletonData they are set on is made only after the
        // sections have been read.
        std::vector<std::tuple<std::string, std::string, float>> mixes;
        in.Object("mixes", [&](const FieldReader& m) { ReadMixes(m, defaultMix, mixes); });
        // Comes after the last section, since a field counts as unknown until something has read
        // it.
        in.CheckAllRead();

        auto data = std::make_shared<SkeletonData>(_name, std::move(_bones), std::move(_slots),
                                                   std::move(_skins), std::move(_animations));
        data->SetDefaultMix(defaultMix);
        for (const auto& [from, to, seconds] : mixes)
            data->SetMix(from, to, seconds);
        return data;
    }

private:
    // The index found here is what parents, slots and timelines store, so the lists must keep
    // their order. No match gives -1, which the code resolving a reference turns into a failure.
    template <class T>
    static int IndexOf(const std::vector<T>& items, std::string_view name) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].name == name) return static_cast<int>(i);
        return -1;
    }

    // The name field every bone and slot has: present, not empty, not used before.
    template <class T>
    static std::string ReadName(const FieldReader& in, const std::vector<T>& before,
                                std::string_view what) {
        // An absent name and an empty one fail alike. The item being read is not in `before` yet,
        // so a match is always an earlier one.
        std::string name;
        if (!in("name", name) || name.empty())
            in.Fail("name", "a " + std::string(what) + " needs a name");
        if (IndexOf(before, name) >= 0)
            in.Fail("name", std::string(what) + " " + Quoted(name) + " is listed twice");
        return name;
    }

    void ReadBones(const FieldReader& in) {
        EachElement bones{[&](const FieldValue& element) {
            element.ReadObject([&](const FieldReader& b) {
                BoneData bone;
                bone.name = ReadName(b, _bones, "bone");
                b("parent", [&](std::string parent) {
                    // Only the bones read so far are searched, so a parent's index is always lower
                    // than its child's: the bone at index 2 can name 0 or 1. That rules out cycles
                    // and a bone that is its own parent, and lets a walk in list order meet
                    // parents first.
                    bone.parent = IndexOf(_bones, parent);
                    if (bone.parent < 0)
                        b.Fail("parent", "no bone " + Quoted(parent) +
                                             " listed before this one (parents come first)");
                });
                b("position", bone.position);
                b("rotation", bone.rotation);
                b("scale", bone.scale);
                b("length", bone.length);
                _bones.push_back(std::move(bone));
            });
        }};
        if (!in("bones", bones) || _bones.empty())
            in.Fail("bones", "a rig needs at least one bone");
    }

    void ReadSlots(const FieldReader& in) {
        EachElement slots{[&](const FieldValue& element) {
            element.ReadObject([&](const FieldReader& s) {
                SlotData slot;
                slot.name = ReadName(s, _slots, "slot");
                std::string bone;
                if (!s("bone", bone)) s.Fail("bone", "a slot needs a bone");
                slot.bone = IndexOf(_bones, bone);
                if (slot.bone < 0) s.Fail("bone", "no bone " + Quoted(bone));
                s("color", slot.color);
                // Stored unchecked here, because skins are read later; CheckSetupAttachments looks
                // it up.
                s("attachment", slot.attachment);
                _slots.push_back(std::move(slot));
            });
        }};
        in("slots", slots);
    }

    // Three levels deep: skin name, slot name, attachment name. The same attachment name may thus
    // stand for different art in different skins or slots.
    void ReadSkins(const FieldReader& in) {
        EachEntry skins{[&](std::string_view skinName, const FieldValue& skinValue) {
            Skin skin{std::string(skinName)};
            EachEntry bySlot{[&](std::string_view slotName, const FieldValue& slotValue) {
                const int slot = IndexOf(_slots, slotName);
                if (slot < 0) slotValue.Fail("no slot " + Quoted(slotName));
                slotValue.ForEachEntry([&](std::string_view name, const FieldValue& value) {
                    skin.SetAttachment(slot, std::string(name), ReadAttachment(value));
                });
            }};
            ReadField(skinValue, bySlot);
            _skins.push_back(std::move(skin));
        }};
        in("skins", skins);
    }

    static Attachment ReadAttachment(const FieldValue& value) {
        Attachment attachment;
        value.ReadObject([&](const FieldReader& a) {
            if (!a("sprite", attachment.sprite)) a.Fail("sprite", "an attachment needs a sprite");
            // The name has to pass this test before it is made into a file path, so a refused name
            // never reaches the file lookup.
            if (!Content::IsSafeName(attachment.sprite))
                a.Fail("sprite", Quoted(attachment.sprite) + " is not an art name");
            const std::string art = Sprite{.name = attachment.sprite}.file();
            // Missing art stops the load here, where the message can still point at its place in
            // the rig.
            if (!scene_detail::ContentFileExists(art)) a.Fail("sprite", "no art " + art);
            a("position", attachment.position);
            a("rotation", attachment.rotation);
            a("scale", attachment.scale);
            // Read through a callback so that without the field the optional stays empty and not
            // (0, 0), which is a real pivot.
            a("pivot", [&](Vec2 pivot) { attachment.pivot = pivot; });
        });
        return attachment;
    }

    // Whether some skin has an attachment of that name for the slot.
    [[nodiscard]] bool AnySkinHas(int slot, std::string_view name) const {
        for (const Skin& skin : _skins)
            if (skin.Has(slot, name)) return true;
        return false;
    }

    // One skin with the attachment is enough, as the others may leave the slot bare. A slot with
    // no setup attachment is skipped.
    void CheckSetupAttachments() const {
        for (size_t i = 0; i < _slots.size(); ++i) {
            const SlotData& slot = _slots[i];
            if (slot.attachment.empty() || AnySkinHas(static_cast<int>(i), slot.attachment))
                continue;
            // The slot's FieldReader is gone by now, so the pointer is built by hand: the third
            // slot gives /slots/2/attachment.
            throw SceneLoadError(_file, "/slots/" + std::to_string(i) + "/attachment",
                                 "no skin has an attachment " + Quoted(slot.attachment) +
                                     " for slot " + Quoted(slot.name));
        }
    }

    void ReadAnimations(const FieldReader& in) {
        EachEntry animations{[&](std::string_view name, const FieldValue& value) {
            std::vector<BoneTimelines> bones;
            std::vector<SlotTimelines> slots;
            value.ReadObject([&](const FieldReader& a) {
                EachEntry boneKeys{[&](std::string_view boneName, const FieldValue& keys) {
                    // The reference stays valid because nothing is added to `bones` until this
                    // entry has been read.
                    BoneTimelines& t = bones.emplace_back();
                    t.bone = IndexOf(_bones, boneName);
                    if (t.bone < 0) keys.Fail("no bone " + Quoted(boneName));
                    keys.ReadObject([&](const FieldReader& k) {
                        ReadTimeline(k, "rotate", t.rotate);
                        ReadTimeline(k, "translate", t.translate);
                        ReadTimeline(k, "scale", t.scale);
                    });
                }};
                a("bones", boneKeys);
                EachEntry slotKeys{[&](std::string_view slotName, const FieldValue& keys) {
                    SlotTimelines& t = slots.emplace_back();
                    t.slot = IndexOf(_slots, slotName);
                    if (t.slot < 0) keys.Fail("no slot " + Quoted(slotName));
                    keys.ReadObject([&](const FieldReader& k) {
                        ReadAttachmentKeys(k, t);
                        ReadTimeline(k, "color", t.color);
                    });
                }};
                a("slots", slotKeys);
            });
            _animations.emplace_back(std::string(name), std::move(bones), std::move(slots),
                                     static_cast<int>(_bones.size()),
                                     static_cast<int>(_slots.size()));
        }};
        in("animations", animations);
    }

    void ReadAttachmentKeys(const FieldReader& in, SlotTimelines& timelines) const {
        const std::string& slotName = _slots[static_cast<size_t>(timelines.slot)].name;
        EachElement keys{[&](const FieldValue& element) {
            element.ReadObject([&](const FieldReader& k) {
                AttachmentKey key;
                key.time = ReadKeyTime(
                    k, timelines.attachment.empty() ? 0 : timelines.attachment.back().time);
                // Taken raw because null is a real value here and must be told apart from an
                // absent field: null leaves key.name empty, while absence fails.
                const nlohmann::json* name = k.Raw("name");
                if (!name) k.Fail("name", "an attachment key needs a name (null hides the slot)");
                if (name->is_string()) {
                    key.name = name->get<std::string>();
                    if (!AnySkinHas(timelines.slot, *key.name))
                        k.Fail("name", "no skin has an attachment " + Quoted(*key.name) +
                                           " for slot " + Quoted(slotName));
                } else if (!name->is_null()) {
                    k.Fail("name", "expected an attachment name or null");
                }
                timelines.attachment.push_back(std::move(key));
            });
        }};
        in("attachment", keys);
    }

    void ReadMixes(const FieldReader& in, float& defaultMix,
                   std::vector<std::tuple<std::string, std::string, float>>& mixes) const {
        // Gives whether the field was there, so the default can be optional and a pair's duration
        // required. An absent field leaves seconds at the caller's 0, which passes the check.
        const auto readSeconds = [](const FieldReader& r, std::string_view key, float& seconds) {
            const bool present = r(key, seconds);
            if (seconds < 0) r.Fail(key, "a mix lasts at least 0 seconds");
            return present;
        };
        readSeconds(in, "default", defaultMix);
        EachElement pairs{[&](const FieldValue& element) {
            element.ReadObject([&](const FieldReader& p) {
                std::string from, to;
                float seconds = 0;
                // Runs the same two checks for both names, writing through the pointers into from
                // and to. The lookup needs the animations, so mixes are read after them.
                for (auto [key, name] : {std::pair{"from", &from}, std::pair{"to", &to}}) {
                    if (!p(key, *name)) p.Fail(key, "a mix names both animations");
                    if (!HasAnimation(*name)) p.Fail(key, "no animation " + Quoted(*name));
                }
                if (!readSeconds(p, "duration", seconds))
                    p.Fail("duration", "a mix needs a duration");
                // The order matters: from is the animation playing and to the one being set, as
                // SetAnimation asks for them.
                mixes.emplace_back(std::move(from), std::move(to), seconds);
            });
        }};
        in("pairs", pairs);
    }

    [[nodiscard]] bool HasAnimation(std::string_view name) const {
        for (const Animation& animation : _animations)
            if (animation.name() == name) return true;
        return false;
    }

    std::string _name;
    const std::string& _file;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<Skin> _skins;
    std::vector<Animation> _animations;
};

}  // namespace

// The reader keeps a reference to file, which is good because it lives only for this call.
std::shared_ptr<SkeletonData> ReadRig(std::string name, const std::string& file,
                                      const nlohmann::json& document) {
    return RigReader(std::move(name), file).Read(document);
}

}  // namespace engine::skeleton_detail
