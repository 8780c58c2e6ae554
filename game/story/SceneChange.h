// One scene change at a time: a component that leaves its scene asks through a SceneChange, and
// every later ask (a second tap on the same button, another button) is ignored until the scene
// is gone, so a quick double press cannot start two changes.
#pragma once

#include <string>

namespace engine {
class Component;
}

namespace game::story {

class SceneChange {
public:
    // Requests scene `name`; false (and nothing done) while a change is already pending or when the
    // scene is unknown (logged by the scene manager).
    bool to(engine::Component& from, const std::string& name);
    bool toIndex(engine::Component& from, int buildIndex);
    bool pending() const { return pending_; }
    // Marks a change as started by other means (a reload through the persistence manager).
    bool claim() {
        if (pending_) return false;
        pending_ = true;
        return true;
    }

private:
    bool pending_ = false;
};

} // namespace game::story
