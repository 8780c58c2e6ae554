/*
 * Turns "showLine" events of the animator into text in the dialogue box. Start() registers the
 * handler, which unpacks the event's number and passes it to showLine(), the place where the box
 * and shown_ change together. A missing text, hint or animator is skipped, so a partly wired box
 * still works.
 */
#include "game/story/comic/ComicDialogue.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

#include <any>

namespace game {

void ComicDialogue::Start() {
    engine::Ref<ComicDialogue> self = this;
    if (engine::Animator* a = animator.get())
        a->addEventHandler("showLine", [self](const engine::AnimatorEvent& e) {
            if (!self) return;
            // The pointer form of any_cast gives null instead of throwing when the parameter holds
            // no int; such an event becomes line -1, which showLine() refuses and logs.
            const int* index = std::any_cast<int>(&e.parameter);
            self->showLine(index ? *index : -1);
        });
}

void ComicDialogue::remapRefs(const engine::RefRemap& map) {
    map.apply(speakerText);
    map.apply(lineText);
    map.apply(tapHint);
    map.apply(animator);
}

void ComicDialogue::showLine(int index) {
    if (index < 0 || index >= int(lines.size())) {
        log().warning("story: the dialogue has no line " + std::to_string(index));
        return;
    }
    shown_ = index;
    const DialogueLine& line = lines[size_t(index)];
    if (engine::ui::Text* t = speakerText.get()) t->setText(line.speaker);
    if (engine::ui::Text* t = lineText.get()) t->setText(line.text);
    if (engine::GameObject* h = tapHint.get()) h->SetActive(!line.waitsForPlayer);
}

} // namespace game
