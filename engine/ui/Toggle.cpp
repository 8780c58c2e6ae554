/*
 * Keeps a toggle's on state, its check mark and its group in step. Taps and setters pass through
 * Toggle::set, which applies the group's rule before switching off and calls notifyOn after
 * switching on, so the other members go off. Membership follows enabling: OnEnable joins the group
 * and OnDisable leaves it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine::ui {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) g->add(*this);
    showGraphic(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->remove(*this);
    Selectable::OnDisable();
}

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->remove(*this);
    group_ = group;
    // An inactive toggle joins later, in OnEnable.
    if (group && isActiveAndEnabled()) {
        group->add(*this);
        if (isOn_) group->notifyOn(*this, true);
    }
}

void Toggle::setGraphic(Graphic* g) {
    graphic_ = g;
    showGraphic(true);
}

void Toggle::set(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The group keeps one member on unless it allows none.
        if (!on && isOn_ && !g->allowSwitchOff()) {
            // With A the only member on, set(false) on A finds no other and returns, leaving the
            // state alone and firing nothing.
            bool anotherOn = false;
            for (Toggle* t : g->activeToggles())
                anotherOn = anotherOn || t != this;
            if (!anotherOn) return;
        }
    }
    if (on == isOn_) return;
    isOn_ = on;
    // isOn_ is already set here, and the other members' events come before this one's.
    if (on && g && g->isActiveAndEnabled() && isActiveAndEnabled()) g->notifyOn(*this, notify);
    showGraphic(false);
    if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::showGraphic(bool instant) {
    if (Graphic* g = graphic_.get()) g->crossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0 : fadeDuration_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (!accepts(e)) return;
    setIsOn(!isOn_);
}

bool ToggleGroup::anyTogglesOn() const {
    return !activeToggles().empty();
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    bool old = allowSwitchOff_;
    // Lifts the rule for the loop; otherwise set would refuse to switch the last member off.
    allowSwitchOff_ = true;
    for (auto& r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = r.get()) t->set(false, notify);
    allowSwitchOff_ = old;
}

void ToggleGroup::add(Toggle& t) {
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    for (auto& r : toggles_)
        if (r.get() == &t) return;
    toggles_.emplace_back(&t);
}

void ToggleGroup::remove(Toggle& t) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}

void ToggleGroup::notifyOn(Toggle& on, bool notify) {
    // Loops over a copy because listeners may enable, disable or regroup toggles, which edits
    // toggles_. Writing isOn_ directly skips the rule in set.
    for (auto& r : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = r.get();
        if (!t || t == &on || !t->isOn()) continue;
        t->isOn_ = false;
        t->showGraphic(false);
        if (notify) t->onValueChanged.invoke(false);
    }
}

void Toggle::remapRefs(const RefRemap& map) {
    Selectable::remapRefs(map);
    map.apply(group_);
    map.apply(graphic_);
}

} // namespace engine::ui
