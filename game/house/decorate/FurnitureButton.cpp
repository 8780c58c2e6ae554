/*
 * Keeps the shown count only as the label's text: one method writes it as a decimal number and the
 * other parses it back.
 */
#include "game/house/decorate/FurnitureButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/house/decorate/FurnitureButtonManager.h"

#include <charconv>

namespace game {

int32_t FurnitureButton::shownCount() const {
    const engine::ui::Text* label = m_text.get();
    if (!label) return 0;
    const std::string& t = label->text();
    int32_t n = 0;
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole text must be one integer: "12" gives 12, while "", "x3" and "3 " give 0.
    return error == std::errc() && end == t.data() + t.size() ? n : 0;
}

void FurnitureButton::showCount(int32_t count) {
    if (auto* label = m_text.get()) label->setText(std::to_string(count));
}

void FurnitureButton::remapRefs(const engine::RefRemap& map) {
    map.apply(icon);
    map.apply(furniture);
    map.apply(m_text);
    map.apply(furnitureButtonManager);
}

} // namespace game
