/*
 * Builds catalogue entries and turns a lamp's colour text into a colour. One constructor fills the
 * fields that every constructed entry has; the others delegate to it and then set their light or
 * table height. Colour text goes through returnColor while the entry is being built, so the
 * finished entry holds a colour and not the text.
 */
#include "game/house/catalogue/FurnitureItem.h"

#include <array>
#include <optional>
#include <utility>

namespace game {

// The initialisers follow the field order, so cost comes last here although it is the first
// argument. Neighbouring arguments often share a type, and picName1 and picName2 come after
// offset1, so two swapped values still compile. The light fields and tableHeight keep their
// defaults from the struct.
FurnitureItem::FurnitureItem(int32_t cost_, std::string textName_, std::string type0_, std::string type1_,
                             int32_t price_, std::string picName_, std::string picName0_,
                             engine::Vec3 offset_, engine::Vec3 offset1_, std::string picName1_,
                             std::string picName2_, engine::Vec3 offset2_, int32_t width_, int32_t height_,
                             std::string discribe_)
    : textName(std::move(textName_))
    , type0(std::move(type0_))
    , type1(std::move(type1_))
    , price(price_)
    , picName(std::move(picName_))
    , picName0(std::move(picName0_))
    , picName1(std::move(picName1_))
    , picName2(std::move(picName2_))
    , offset(offset_)
    , offset1(offset1_)
    , offset2(offset2_)
    , width(width_)
    , height(height_)
    , discribe(std::move(discribe_))
    , cost(cost_) {}

// A delegating constructor may not initialise members as well, so the light values are assigned in
// the body, after the shared fields are in place.
FurnitureItem::FurnitureItem(int32_t cost_, std::string textName_, std::string type0_, std::string type1_,
                             int32_t price_, std::string picName_, std::string picName0_,
                             engine::Vec3 offset_, engine::Vec3 offset1_, std::string picName1_,
                             std::string picName2_, engine::Vec3 offset2_, int32_t width_, int32_t height_,
                             std::string discribe_, engine::Vec3 lightOffset_, float pointLightOuterRadius_,
                             std::string_view lightColor_)
    : FurnitureItem(cost_, std::move(textName_), std::move(type0_), std::move(type1_), price_,
                    std::move(picName_), std::move(picName0_), offset_, offset1_, std::move(picName1_),
                    std::move(picName2_), offset2_, width_, height_, std::move(discribe_)) {
    lightOffset = lightOffset_;
    pointLightOuterRadius = pointLightOuterRadius_;
    // The text is read here and not kept, so the caller's string need only live until the
    // constructor returns.
    lightColor = returnColor(lightColor_);
}

// The argument count picks the overload: one value after discribe is a table height, three are a
// light, four are both.
FurnitureItem::FurnitureItem(int32_t cost_, std::string textName_, std::string type0_, std::string type1_,
                             int32_t price_, std::string picName_, std::string picName0_,
                             engine::Vec3 offset_, engine::Vec3 offset1_, std::string picName1_,
                             std::string picName2_, engine::Vec3 offset2_, int32_t width_, int32_t height_,
                             std::string discribe_, float tableHeight_)
    : FurnitureItem(cost_, std::move(textName_), std::move(type0_), std::move(type1_), price_,
                    std::move(picName_), std::move(picName0_), offset_, offset1_, std::move(picName1_),
                    std::move(picName2_), offset2_, width_, height_, std::move(discribe_)) {
    tableHeight = tableHeight_;
}

// Delegates to the lamp constructor, so the colour text is handled in one place.
FurnitureItem::FurnitureItem(int32_t cost_, std::string textName_, std::string type0_, std::string type1_,
                             int32_t price_, std::string picName_, std::string picName0_,
                             engine::Vec3 offset_, engine::Vec3 offset1_, std::string picName1_,
                             std::string picName2_, engine::Vec3 offset2_, int32_t width_, int32_t height_,
                             std::string discribe_, engine::Vec3 lightOffset_, float pointLightOuterRadius_,
                             std::string_view lightColor_, float tableHeight_)
    : FurnitureItem(cost_, std::move(textName_), std::move(type0_), std::move(type1_), price_,
                    std::move(picName_), std::move(picName0_), offset_, offset1_, std::move(picName1_),
                    std::move(picName2_), offset2_, width_, height_, std::move(discribe_), lightOffset_,
                    pointLightOuterRadius_, lightColor_) {
    tableHeight = tableHeight_;
}

namespace {

// An empty result means "not a digit", which keeps it apart from the valid digit 0. For example
// 'b' and 'B' both give 11.
std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

} // namespace

engine::Color FurnitureItem::returnColor(std::string_view text) {
    const size_t n = text.size();
    // This check also keeps the loop below within the eight slots of digits.
    if (n != 3 && n != 4 && n != 6 && n != 8) return engine::Color::white();

    std::array<int, 8> digits{};
    for (size_t i = 0; i < n; ++i) {
        auto d = hexDigit(text[i]);
        if (!d) return engine::Color::white();
        digits[i] = *d;
    }
    // Short forms repeat each digit ("F80" is "FF8800"), as HTML colours do.
    const bool shortForm = n <= 4;
    const size_t channels = shortForm ? n : n / 2;
    // Alpha starts at 255 and is replaced only when a fourth channel is read, from four or eight
    // digits.
    std::array<uint8_t, 4> value{0, 0, 0, 255};
    for (size_t c = 0; c < channels; ++c) {
        // A repeated digit d is d * 16 + d, which is d * 17. "F80" gives 255, 136, 0, while
        // "FF8000" gives 255, 128, 0.
        value[c] = shortForm ? static_cast<uint8_t>(digits[c] * 17)
                             : static_cast<uint8_t>(digits[2 * c] * 16 + digits[2 * c + 1]);
    }
    return engine::Color::rgba8(value[0], value[1], value[2], value[3]);
}

} // namespace game
