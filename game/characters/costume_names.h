#pragma once
// The two names a costume goes by. Its skin name (a skin of the character rig, "hair/avatar_1")
// keys the catalogue, the costume save record and a character record's costume list; a skin name
// holding "none" stands for wearing nothing of its type. Its node name is "costume_" plus a short
// identifier: room saves store the full node name, shop locks and unlock requests the short one.

#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kCostumeNodePrefix = "costume_";

// The skin name stands for wearing nothing of its type: composition adds no skin for it.
[[nodiscard]] bool IsNoneSkin(std::string_view skin);
// "costume_shirt_3" -> "shirt_3"; a name without the prefix is its own short identifier.
[[nodiscard]] std::string CostumeShortId(std::string_view nodeName);
// "shirt_3" -> "costume_shirt_3".
[[nodiscard]] std::string CostumeNodeName(std::string_view shortId);

}  // namespace game
