// A switch the player taps on and off (a check box, a tab). Its graphic (the check mark)
// shows while it is on. In a ToggleGroup at most one member is on: switching one on
// switches the others off, and unless the group allows switching off, the member that is
// on cannot be switched off by tapping it again.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace engine::ui {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Toggle)
public:
    UiEvent<bool> onValueChanged;

    void OnEnable() override;
    void OnDisable() override;
    void remapRefs(const RefRemap& map) override;

    bool isOn() const { return isOn_; }
    // Sets the value and tells onValueChanged if it changed; a group may refuse "off".
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* g);
    // Seconds the check mark takes to fade in and out (0: at once).
    void setFadeDuration(float seconds) { fadeDuration_ = seconds; }

    void OnPointerClick(PointerEventData& e) override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showGraphic(bool instant);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    float fadeDuration_ = 0.1f;
};

class ToggleGroup : public Component {
    ENGINE_COMPONENT(ToggleGroup)
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other)
        : Component(other)
        , allowSwitchOff_(other.allowSwitchOff_) {}

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    void setAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void add(Toggle& t);
    void remove(Toggle& t);
    void notifyOn(Toggle& t, bool notify);

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine::ui
