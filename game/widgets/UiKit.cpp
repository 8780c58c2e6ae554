/*
 * Builds interface objects in layers: uiChild makes a child with a rect transform, place and
 * stretch lay that rect out, addImage and addText put a graphic on it, and the button builders
 * combine these steps. A builder returns the object, rect or component it worked on, so a caller
 * can go on from the result, for example to place a finished button in its row. The functions
 * share no state; what they make lives in the object tree under the parent passed in.
 */
#include "game/widgets/UiKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace game::uikit {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

GameObject* uiChild(GameObject& parent, const std::string& name) {
    GameObject* o = parent.createChild(name);
    // Called for its effect, the returned rect being dropped: the child has its rect transform
    // before a caller lays it out.
    ui::rectTransformOf(*o);
    return o;
}

ui::RectTransform& place(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 at) {
    auto& r = ui::rectTransformOf(o);
    // With both anchors on one point the parent's size adds nothing to the rect, so the size delta
    // set below is the object's whole size.
    r.setAnchors(anchor, anchor);
    r.setPivot(pivot);
    r.setSizeDelta(size);
    r.setAnchoredPosition(at);
    return r;
}

ui::RectTransform& stretch(GameObject& o, Vec2 offsetMin, Vec2 offsetMax) {
    auto& r = ui::rectTransformOf(o);
    r.stretchToParent();
    // The offsets follow stretchToParent so that they have the last word on where the edges lie.
    r.setOffsetMin(offsetMin);
    r.setOffsetMax(offsetMax);
    return r;
}

GameObject* box(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 at) {
    GameObject* o = uiChild(parent, name);
    place(*o, anchor, pivot, size, at);
    return o;
}

ui::Image* addImage(GameObject& o, engine::SpritePtr sprite, const ImageLook& look) {
    auto* img = o.addComponent<ui::Image>();
    img->setSprite(std::move(sprite));
    if (look.sliced) img->setType(ui::ImageType::Sliced);
    // The sprite is read back from the image because the parameter has been moved from. An image
    // without a sprite, or with real art, keeps its own colour.
    if (look.standIn && img->sprite() && img->sprite()->isSolid()) img->setColor(*look.standIn);
    img->setRaycastTarget(look.raycast);
    return img;
}

ui::Image* image(GameObject& parent, const std::string& name, engine::SpritePtr sprite,
                 const ImageLook& look) {
    return addImage(*uiChild(parent, name), std::move(sprite), look);
}

ui::Text* addText(GameObject& o, const std::string& text, float size, engine::Color color,
                  ui::TextAnchor align) {
    auto* t = o.addComponent<ui::Text>(text);
    t->setFontSize(size);
    t->setColor(color);
    t->setAlignment(align);
    t->setRaycastTarget(false);
    return t;
}

ui::Text* label(GameObject& parent, const std::string& name, const std::string& text, float size,
                engine::Color color, ui::TextAnchor align) {
    GameObject* o = uiChild(parent, name);
    ui::rectTransformOf(*o).stretchToParent();
    return addText(*o, text, size, color, align);
}

ui::Button* makeButton(ui::Image& face) {
    auto* button = face.gameObject().addComponent<ui::Button>();
    button->setTargetGraphic(&face);
    return button;
}

ui::Button* roundButton(GameObject& parent, const std::string& name, engine::SpritePtr face,
                        engine::SpritePtr icon, const std::string& caption, const RoundButtonLook& look) {
    // With the default look the box is 210 high and the face takes the top 160, which leaves 50
    // for a caption 52 high: the two overlap by 2.
    GameObject* o = uiChild(parent, name);
    ui::rectTransformOf(*o).setSizeDelta(look.size);
    ui::Image* faceImage = image(*o, "Face", std::move(face), {.raycast = true});
    place(faceImage->gameObject(), {0.5f, 1}, {0.5f, 1}, {look.face, look.face}, {0, 0});
    ui::Image* glyph = image(faceImage->gameObject(), "Icon", std::move(icon));
    place(glyph->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {look.icon, look.icon}, look.iconAt);
    GameObject* captionHolder =
        box(*o, "Caption", {0.5f, 0}, {0.5f, 0}, {look.captionWidth, look.captionHeight}, {0, 0});
    addText(*captionHolder, caption, look.captionSize);
    // The button sits on the outer object and not on the face, so makeButton does not fit here;
    // the face is only its target graphic.
    auto* button = o->addComponent<ui::Button>();
    button->setTargetGraphic(faceImage);
    return button;
}

ui::Button* textButton(GameObject& parent, const std::string& name, engine::SpritePtr face,
                       const std::string& caption, float captionSize, Vec2 size, Vec2 captionMin,
                       Vec2 captionMax) {
    ui::Image* img = image(parent, name, std::move(face), {.sliced = true, .raycast = true});
    GameObject& o = img->gameObject();
    ui::rectTransformOf(o).setSizeDelta(size);
    if (!caption.empty()) {
        GameObject* holder = uiChild(o, "Caption");
        // Equal offsets shift the caption without resizing it: with the default {0, 4} twice, a
        // button 130 high has its caption from 4 to 134.
        stretch(*holder, captionMin, captionMax);
        addText(*holder, caption, captionSize, engine::Color::white());
    }
    return makeButton(*img);
}

} // namespace game::uikit
