// The board an erase-to-reveal picture is drawn on: an interface image whose rect the picture
// fills. With fitBgOnAwake the board is scaled uniformly so that it is as tall as its parent
// (a picture that fills its panel on any page).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class ImageErasure final : public engine::Component {
    ENGINE_COMPONENT(ImageErasure)
public:
    bool fitBgOnAwake = false;
    engine::Ref<engine::ui::Image> drawingBoard; // its own image, taken at creation

    void Awake() override;
    void remapRefs(const engine::RefRemap& map) override { map.apply(drawingBoard); }
};

} // namespace game
