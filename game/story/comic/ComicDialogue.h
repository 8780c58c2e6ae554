// The dialogue box of a comic chapter: who speaks and what, one line per state of the chapter's
// dialogue animator. Each line's state calls the event "showLine" with the line's number as it
// starts; the box then shows that line (a line number out of range shows nothing and is logged).
// The box sits on the screen, over the page, so it reads the same wherever the page stands.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

struct DialogueLine {
    std::string speaker;
    std::string text;
    // The dialogue waits here for the player to do something on the page (no tap moves it on).
    bool waitsForPlayer = false;
};

class ComicDialogue final : public engine::Component {
    ENGINE_COMPONENT(ComicDialogue)
public:
    std::vector<DialogueLine> lines;
    engine::Ref<engine::ui::Text> speakerText;
    engine::Ref<engine::ui::Text> lineText;
    engine::Ref<engine::GameObject> tapHint; // "点击屏幕继续", hidden on lines that wait
    engine::Ref<engine::Animator> animator;

    void Start() override;
    void remapRefs(const engine::RefRemap& map) override;
    void showLine(int index);
    int shownLine() const { return shown_; }

private:
    int shown_ = -1;
};

} // namespace game
