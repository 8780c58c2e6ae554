// The diary: one entry per story chapter, each opening its chapter's scene. An entry calls
// loadScene(chapter); the house is saved first (`saveBeforeLeaving`), the screen mask plays
// "close", and 1.5 s later (interface time) the chapter's scene loads in the background.
//
//   chapter   scene
//   1 .. 5    "Story_01" .. "Story_05"
//   7         "Story_07"
//   other     nothing (logged)
//
// Once an entry is pressed the diary is leaving: every later press, of any entry or of the close
// button, does nothing. A chapter whose scene this build does not have leaves the diary open and
// says so through `unavailable` instead of closing the screen on nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/story/SceneChange.h"

#include <functional>
#include <string>

namespace engine {
class Animator;
}

namespace game {

class DiaryController final : public engine::Component {
    ENGINE_COMPONENT(DiaryController)
public:
    // The wait between the mask's "close" and the chapter's load, seconds of interface time.
    static constexpr float kCloseSeconds = 1.5f;

    // --- scene settings
    engine::Ref<engine::Animator> animator; // the diary's screen mask, with "close"
    std::function<void()> saveBeforeLeaving;
    std::function<void(int chapter)> unavailable;

    // The scene of a diary entry, or "" when `chapter` has none.
    static std::string chapterScene(int chapter);

    void loadScene(int index);
    void closeDiary();
    bool leaving() const { return change_.pending(); }

    void remapRefs(const engine::RefRemap& map) override;

private:
    engine::Coroutine leaveFor(std::string scene);
    story::SceneChange change_;
};

} // namespace game
