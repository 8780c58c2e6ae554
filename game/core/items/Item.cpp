/*
 * Builds a catalogue entry in one call: strings arrive by value and are moved into the members,
 * and x, y, z become the offset.
 */
#include "game/core/items/Item.h"

#include <utility>

namespace game {

Item::Item(std::string textName_, std::string type0_, std::string type1_, int32_t price_,
           std::string picName_, float x, float y, float z, int32_t width_, int32_t height_)
    : textName(std::move(textName_))
    , type0(std::move(type0_))
    , type1(std::move(type1_))
    , price(price_)
    , picName(std::move(picName_))
    , offset(x, y, z)
    , width(width_)
    , height(height_) {}

} // namespace game
