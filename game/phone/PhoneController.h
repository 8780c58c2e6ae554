// The phone's panel switch: Open and Close show and hide the object it sits on.
#pragma once

#include "engine/core/Component.h"

namespace game {

class PhoneController final : public engine::Component {
    ENGINE_COMPONENT(PhoneController)
public:
    void Open();
    void Close();
};

// Marks the phone's sound object; it has no behaviour of its own.
class phoneSound final : public engine::Component {
    ENGINE_COMPONENT(phoneSound)
};

} // namespace game
