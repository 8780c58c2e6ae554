/*
 * Keeps one slot's selected state and its highlight in step. A click does not change the slot
 * itself: sendID passes the object's name up to the grid, which calls select on the slot at that
 * index.
 */
#include "game/economy/itemButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// The highlight: orange while selected, clear otherwise.
constexpr engine::Color kSelected{1, 0.8f, 0, 1};
constexpr engine::Color kUnselected{1, 1, 1, 0};
} // namespace

void itemButton::sendID() {
    SendMessageUpwards("recieveID", gameObject().name());
}

void itemButton::select() {
    // A second click on the same slot takes the selection back.
    m_selected = !m_selected;
    if (engine::ui::Image* h = m_image.get()) h->setColor(m_selected ? kSelected : kUnselected);
}

void itemButton::unselect() {
    m_selected = false;
    if (engine::ui::Image* h = m_image.get()) h->setColor(kUnselected);
}

void itemButton::remapRefs(const engine::RefRemap& map) {
    // Covers all five references of the class; m_selected is plain state and needs no remapping.
    map.apply(m_image);
    map.apply(icon);
    map.apply(m_text);
    map.apply(bg);
    map.apply(button);
}

} // namespace game
