/*
 * Waits for one named animation event, then swaps the scroll for the panel and the spoken line.
 * Missing references are skipped, but the scroll's object is destroyed either way.
 */
#include "game/story/contract1.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/story/scene2.h"

namespace game {

void contract1::appear() {
    if (auto* panel = contract.get()) panel->SetActive(true);
    if (scene2* dialogue = m_scene2.get())
        if (auto* text = dialogue->dialogText.get()) {
            text->setSupportRichText(true);
            text->setText(scene2::kContractLine);
        }
    engine::Destroy(&gameObject());
}

void contract1::onAnimationEvent(const std::string& name) {
    // Logged before the comparison, so events with other names show up too.
    if (logDebugMessage) log().info("contract1: animation event \"" + name + "\"");
    if (name == eventName) appear();
}

void contract1::remapRefs(const engine::RefRemap& map) {
    map.apply(contract);
    map.apply(m_scene2);
}

} // namespace game
