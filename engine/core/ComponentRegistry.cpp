/*
 * Each component stores its own slot in the list, so removal needs no search.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Component.h"

namespace engine {

ComponentRegistry::~ComponentRegistry() {
    for (Component* c : items_) {
        c->registry_ = nullptr;
        c->registrySlot_ = 0;
    }
}

void ComponentRegistry::add(Component& c) {
    if (c.registry_ == this) return;
    // Leaving the old registry first keeps its list from holding a stale entry.
    if (c.registry_) c.registry_->remove(c);
    c.registry_ = this;
    c.registrySlot_ = items_.size();
    items_.push_back(&c);
}

void ComponentRegistry::remove(Component& c) {
    if (c.registry_ != this) return;
    Component* last = items_.back();
    // Removing A from A, B, C puts C in slot 0.
    items_[c.registrySlot_] = last;
    last->registrySlot_ = c.registrySlot_;
    items_.pop_back();
    c.registry_ = nullptr;
    c.registrySlot_ = 0;
}

} // namespace engine
