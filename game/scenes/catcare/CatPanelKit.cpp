#include "game/scenes/catcare/CatPanelKit.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cats/care/CatMenuSounds.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/widgets/ProgressBarController.h"

namespace game::catpanels {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

GameObject* uiChild(GameObject& parent, const std::string& name) {
    GameObject* o = parent.createChild(name);
    ui::rectTransformOf(*o);
    return o;
}

ui::RectTransform& place(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 at) {
    auto& r = ui::rectTransformOf(o);
    r.setAnchors(anchor, anchor);
    r.setPivot(pivot);
    r.setSizeDelta(size);
    r.setAnchoredPosition(at);
    return r;
}

GameObject* box(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 at) {
    GameObject* o = uiChild(parent, name);
    place(*o, anchor, pivot, size, at);
    return o;
}

ui::Text* label(GameObject& parent, const std::string& name, const std::string& text, float size,
                engine::Color color, ui::TextAnchor align) {
    GameObject* o = uiChild(parent, name);
    ui::rectTransformOf(*o).stretchToParent();
    auto* t = o->addComponent<ui::Text>(text);
    t->setFontSize(size);
    t->setColor(color);
    t->setAlignment(align);
    t->setRaycastTarget(false);
    return t;
}

ui::Image* picture(GameObject& o, const decorate::DecorationArt& art, const std::string& path, bool sliced,
                   bool raycast) {
    auto* image = o.addComponent<ui::Image>();
    Vec2 size = ui::rectTransformOf(o).sizeDelta();
    image->setSprite(art.picture(path, {int(size.x), int(size.y)}));
    if (sliced) image->setType(ui::ImageType::Sliced);
    if (image->sprite() && image->sprite()->isSolid()) image->setColor(kCream);
    image->setRaycastTarget(raycast);
    return image;
}

ui::Button* pillButton(const decorate::DecorationArt& art, GameObject& parent, const std::string& name,
                       const std::string& colour, const std::string& caption, const std::string& icon,
                       Vec2 anchor, Vec2 size, Vec2 at) {
    GameObject* o = box(parent, name, anchor, {0.5f, 0.5f}, size, at);
    ui::Image* face = picture(*o, art, "Images/ui/button_" + colour, true, true);
    float textLeft = 0;
    if (!icon.empty()) {
        GameObject* glyph =
            box(*o, "Icon", {0, 0.5f}, {0, 0.5f}, {size.y * 0.62f, size.y * 0.62f}, {size.y * 0.3f, 4});
        picture(*glyph, art, icon);
        textLeft = size.y * 0.7f;
    }
    GameObject* holder = box(*o, "Caption", {0.5f, 0.5f}, {0.5f, 0.5f}, size, {textLeft * 0.5f, 4});
    label(*holder, "Text", caption, size.y * 0.42f, engine::Color::white());
    auto* button = o->addComponent<ui::Button>();
    button->setTargetGraphic(face);
    clickSound(*button, art);
    return button;
}

ui::Button* closeButton(const decorate::DecorationArt& art, GameObject& parent) {
    GameObject* o = box(parent, "CloseButton", {1, 1}, {0.5f, 0.5f}, {128, 128}, {-40, -40});
    ui::Image* face = picture(*o, art, "Images/ui/button_round_red", false, true);
    GameObject* glyph = box(*o, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {70, 70}, {0, 4});
    picture(*glyph, art, "Images/icons/close");
    auto* button = o->addComponent<ui::Button>();
    button->setTargetGraphic(face);
    // No click sound: the panel it closes is gone before a sound on it could play.
    return button;
}

ProgressBarController* progressBar(const decorate::DecorationArt& art, GameObject& parent,
                                   const std::string& name, const std::string& fill, Vec2 size) {
    GameObject* bar = box(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0});
    picture(*bar, art, art.has("Images/ui/bar_track") ? "Images/ui/bar_track" : "Images/ui/progress_frame",
            true);
    GameObject* mask = uiChild(*bar, "Mask");
    auto& m = ui::rectTransformOf(*mask);
    m.stretchToParent();
    auto* maskImage = mask->addComponent<ui::Image>();
    maskImage->setType(ui::ImageType::Filled);
    maskImage->setColor({1, 1, 1, 0});
    maskImage->setRaycastTarget(false);
    GameObject* fillObject = uiChild(*mask, "Fill");
    ui::rectTransformOf(*fillObject).stretchToParent();
    auto* fillImage = fillObject->addComponent<ui::Image>();
    fillImage->setSprite(art.picture("Images/ui/" + fill, {int(size.x), int(size.y)}));
    fillImage->setType(ui::ImageType::Filled);
    fillImage->setRaycastTarget(false);
    ui::Text* text = label(*bar, "Label", "", size.y * 0.5f, kInk);
    text->setFontStyle(ui::FontStyle::Bold);
    return bar->addComponent<ProgressBarController>();
}

GameObject* veil(GameObject& parent, float alpha) {
    GameObject* o = uiChild(parent, "Veil");
    ui::rectTransformOf(*o).stretchToParent();
    auto* image = o->addComponent<ui::Image>();
    image->setColor({0.25f, 0.16f, 0.12f, alpha});
    image->setRaycastTarget(true);
    return o;
}

void clickSound(ui::Button& button, const decorate::DecorationArt& art) {
    GameObject& o = button.gameObject();
    auto* sound = o.addComponent<engine::AudioSource>(art.sound("Sounds/click"));
    sound->setPlayOnAwake(false);
    o.addComponent<CatMenuButtonController>();
}

} // namespace game::catpanels
