/*
 * Finds the image on its own object and, if asked, scales the board to its parent's height. This
 * happens in Awake() so that the image is known by the time Dear31ErasureDemo::Start() checks for
 * it.
 */
#include "game/story/comic/ImageErasure.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ImageErasure::Awake() {
    drawingBoard = gameObject().getComponent<engine::ui::Image>();
    if (!drawingBoard) {
        log().error("You need to drag it onto an object that contains the Image component");
        return;
    }
    if (!fitBgOnAwake) return;
    engine::GameObject* parent = gameObject().parent();
    float own = engine::ui::rectTransformOf(gameObject()).rect().height;
    float room = parent ? engine::ui::rectTransformOf(*parent).rect().height : 0;
    // A board 400 high in a parent 600 high is scaled by 1.5. Without a parent, or with a height
    // of 0, the scale stays as it is.
    if (own > 0 && room > 0) {
        float k = room / own;
        gameObject().transform().setLocalScale({k, k, 1});
    }
}

} // namespace game
