// Which attachment the plate slot "料理" of the panel cat shows for a dish, by the dish's id.
#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view kPlateSlot = "料理";

// "料理/蛤仔煎" for "000", ... "料理/南瓜浓汤" for "008"; any other id: "料理/蛤仔煎".
std::string_view dishAttachment(std::string_view id);
// The dish id an attachment belongs to ("000" for an unknown one).
std::string_view dishOfAttachment(std::string_view attachment);

} // namespace game
