#include "game/scenes/house/HouseInterface.h"

#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameLayers.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/manager/GameManager.h"
#include "game/time/GameClockUI.h"

namespace game::house_scene {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Warm browns on cream: the palette of the interface art.
constexpr Color kInk = Color::rgba8(110, 72, 52);
constexpr Color kSoftInk = Color::rgba8(150, 118, 96);

ui::RectTransform& place(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 at) {
    auto& r = ui::rectTransformOf(o);
    r.setAnchors(anchor, anchor);
    r.setPivot(pivot);
    r.setSizeDelta(size);
    r.setAnchoredPosition(at);
    return r;
}

ui::Text* label(engine::Scene& scene, GameObject& parent, const std::string& name, const std::string& text,
                int size, Color color, ui::TextAnchor align = ui::TextAnchor::MiddleCenter) {
    GameObject* o = ui::createUiObject(scene, name, &parent);
    ui::rectTransformOf(*o).stretchToParent();
    auto* t = o->addComponent<ui::Text>(text);
    t->setFontSize(size);
    t->setColor(color);
    t->setAlignment(align);
    t->setRaycastTarget(false);
    return t;
}

GameObject* image(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& parent,
                  const std::string& name, const std::string& picture, engine::PixelSize standIn,
                  bool sliced = false) {
    GameObject* o = ui::createUiObject(scene, name, &parent);
    auto* img = o->addComponent<ui::Image>();
    img->setSprite(art.picture(picture, standIn));
    if (sliced) img->setType(ui::ImageType::Sliced);
    if (img->sprite()->isSolid()) img->setColor(Color::rgba8(255, 243, 226));
    img->setRaycastTarget(false);
    return o;
}

// A pill at the top of the screen with an optional icon and a label inside.
ui::Text* pill(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& parent,
               const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 at, float width,
               const std::string& icon) {
    GameObject* o = image(scene, art, parent, name, "Images/ui/panel_small", {int(width), 110}, true);
    place(*o, anchor, pivot, {width, 110}, at);
    if (!icon.empty()) {
        GameObject* i = image(scene, art, *o, "Icon", icon, {80, 80});
        place(*i, {0, 0.5f}, {0, 0.5f}, {84, 84}, {18, 0});
    }
    GameObject* textHolder = ui::createUiObject(scene, "Label", o);
    auto& r = ui::rectTransformOf(*textHolder);
    r.stretchToParent();
    r.setOffsetMin({icon.empty() ? 20.0f : 110.0f, 0});
    r.setOffsetMax({-24, 0});
    auto* t = textHolder->addComponent<ui::Text>("");
    t->setFontSize(46);
    t->setColor(kInk);
    t->setAlignment(icon.empty() ? ui::TextAnchor::MiddleCenter : ui::TextAnchor::MiddleLeft);
    t->setRaycastTarget(false);
    return t;
}

ui::Button* roundButton(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& row,
                        const std::string& name, const std::string& colour, const std::string& icon,
                        const std::string& caption, float x) {
    GameObject* o = ui::createUiObject(scene, name, &row);
    place(*o, {0.5f, 0}, {0.5f, 0}, {176, 210}, {x, 0});
    GameObject* face = image(scene, art, *o, "Face", "Images/ui/button_round_" + colour, {160, 160});
    place(*face, {0.5f, 1}, {0.5f, 1}, {160, 160}, {0, 0});
    face->getComponent<ui::Image>()->setRaycastTarget(true);
    GameObject* glyph = image(scene, art, *face, "Icon", icon, {90, 90});
    place(*glyph, {0.5f, 0.5f}, {0.5f, 0.5f}, {92, 92}, {0, 4});
    GameObject* captionHolder = ui::createUiObject(scene, "Caption", o);
    place(*captionHolder, {0.5f, 0}, {0.5f, 0}, {176, 52}, {0, 0});
    auto* t = captionHolder->addComponent<ui::Text>(caption);
    t->setFontSize(38);
    t->setColor(kInk);
    t->setAlignment(ui::TextAnchor::MiddleCenter);
    t->setRaycastTarget(false);
    auto* button = o->addComponent<ui::Button>();
    button->setTargetGraphic(face->getComponent<ui::Image>());
    return button;
}

} // namespace

HouseInterface buildHouseInterface(engine::Scene& scene, const decorate::DecorationArt& art) {
    HouseInterface h;
    GameObject* canvas = ui::createUiObject(scene, "Canvas");
    canvas->addComponent<ui::Canvas>();
    h.canvas = canvas;
    GameObject* mainUI = ui::createUiObject(scene, "mainUI", canvas);
    ui::rectTransformOf(*mainUI).stretchToParent();
    h.mainUI = mainUI;

    h.textXiaoyugan =
        pill(scene, art, *mainUI, "FishCoins", {0, 1}, {0, 1}, {36, -44}, 330, "Images/icons/fish_coin");
    h.timeText = pill(scene, art, *mainUI, "Clock", {1, 1}, {1, 1}, {-36, -44}, 400, "");
    h.timeText->setFontSize(40);

    // Small print for the curious: frame rate and screen size, under the coin counter and the level bar.
    // On a cream backing of their own: the backdrop behind them is the house's, which night darkens.
    GameObject* info = image(scene, art, *mainUI, "Info", "Images/ui/panel_small", {250, 110}, true);
    place(*info, {0, 1}, {0, 1}, {250, 110}, {36, -270});
    info->getComponent<ui::Image>()->setColor(Color{1, 1, 1, 0.85f});
    GameObject* fps = ui::createUiObject(scene, "textFPS", info);
    place(*fps, {0, 1}, {0, 1}, {200, 40}, {34, -14});
    h.textFPS = fps->addComponent<ui::Text>("");
    GameObject* res = ui::createUiObject(scene, "textResolution", info);
    place(*res, {0, 1}, {0, 1}, {200, 40}, {34, -56});
    h.textResolution = res->addComponent<ui::Text>("");
    for (ui::Text* t : {h.textFPS.get(), h.textResolution.get()}) {
        t->setFontSize(28);
        t->setColor(kSoftInk);
        t->setAlignment(ui::TextAnchor::MiddleLeft);
        t->setRaycastTarget(false);
    }

    GameObject* row = ui::createUiObject(scene, "Buttons", mainUI);
    place(*row, {0.5f, 0}, {0.5f, 0}, {1080, 240}, {0, 48});
    h.decorateButton =
        roundButton(scene, art, *row, "DecorateButton", "orange", "Images/icons/house", "装修", -400);
    h.shopButton = roundButton(scene, art, *row, "ShopButton", "pink", "Images/icons/shop", "商店", -200);
    h.catsButton = roundButton(scene, art, *row, "CatsButton", "yellow", "Images/icons/paw", "猫咪", 0);
    h.bagButton = roundButton(scene, art, *row, "BagButton", "green", "Images/icons/bag", "背包", 200);
    h.phoneButton = roundButton(scene, art, *row, "PhoneButton", "blue", "Images/icons/phone", "手机", 400);

    GameObject* toastHolder = image(scene, art, *mainUI, "Toast", "Images/ui/panel_small", {520, 110}, true);
    place(*toastHolder, {0.5f, 0}, {0.5f, 0}, {520, 110}, {0, 330});
    auto* group = toastHolder->addComponent<ui::CanvasGroup>();
    group->setAlpha(0);
    group->setBlocksRaycasts(false);
    h.toast = label(scene, *toastHolder, "Text", "敬请期待", 42, kInk);

    layers::putOnLayer(*canvas, layers::kUI);

    return h;
}

void connect(GameManager& gm, const HouseInterface& ui) {
    // The clock runs on the network time (the game manager's own label is the device clock's).
    if (ui.timeText) ui.timeText->gameObject().addComponent<GameClockUI>()->timeText = ui.timeText;
    gm.textFPS = ui.textFPS;
    gm.textResolution = ui.textResolution;
    gm.textXiaoyugan = ui.textXiaoyugan;
    gm.mainUI = ui.mainUI;
    gm.mainUIGO = ui.mainUI;
}

} // namespace game::house_scene
