// Base of a scene component of which one instance is wanted: Instance() is the newest live
// one. A second instance logs "Found more than one singleton class in the scene: <type>"
// and takes over. A derived class that overrides Awake or OnDestroy calls these first.
#pragma once

#include "engine/base/Log.h"
#include "engine/core/Component.h"

#include <string>

namespace game {

template <class T> class Singleton : public engine::Component {
public:
    // The newest live instance, or null. Reads null as soon as that instance is destroyed.
    static T* Instance() { return instance_.get(); }

    void Awake() override {
        if (T* previous = instance_.get(); previous && previous != this)
            log().error(std::string("Found more than one singleton class in the scene: ") + typeName());
        instance_ = engine::Ref<T>(static_cast<T*>(this));
    }

    void OnDestroy() override {
        // Only the current instance clears it: destroying an older duplicate must not leave
        // the scene without its manager.
        if (instance_.get() == this) instance_.reset();
    }

private:
    static inline engine::Ref<T> instance_;
};

} // namespace game
