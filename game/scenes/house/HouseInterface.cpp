/*
 * Lays out the house's main screen on a new canvas and then hands its labels to the code that
 * fills them. Everything visible hangs from one full-size mainUI object, so the whole screen can
 * be hidden through it. buildHouseInterface comes first and returns the references; connect passes
 * the labels and mainUI to the game manager. The buttons are returned without listeners, which the
 * caller adds.
 */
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
#include "game/widgets/UiKit.h"

namespace game::house_scene {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

using uikit::kInk;
using uikit::kSoftInk;
using uikit::place;

// A pill at the top of the screen with an optional icon and a label inside.
ui::Text* pill(const decorate::DecorationArt& art, GameObject& parent, const std::string& name, Vec2 anchor,
               Vec2 pivot, Vec2 at, float width, const std::string& icon) {
    // Returns the empty label inside the pill, not the pill itself, since the text is the part
    // that changes later.
    GameObject& o =
        uikit::picture(art, parent, name, "Images/ui/panel_small", {int(width), 110}, {.sliced = true})
            ->gameObject();
    place(o, anchor, pivot, {width, 110}, at);
    if (!icon.empty())
        place(uikit::picture(art, o, "Icon", icon, {80, 80})->gameObject(), {0, 0.5f}, {0, 0.5f}, {84, 84},
              {18, 0});
    GameObject* textHolder = uikit::uiChild(o, "Label");
    // With an icon the text starts at 110, just past the icon's right edge at 18 + 84 = 102, and
    // is set to the left; without one it is centred between small margins. The coin pill of 330 so
    // leaves 330 - 110 - 24 = 196 for its number.
    uikit::stretch(*textHolder, {icon.empty() ? 20.0f : 110.0f, 0}, {-24, 0});
    return uikit::addText(*textHolder, "", 46, kInk,
                          icon.empty() ? ui::TextAnchor::MiddleCenter : ui::TextAnchor::MiddleLeft);
}

// `colour` completes a picture name, so "pink" needs a picture called button_round_pink. `x` is
// measured from the middle of the row, and the button stands on the row's bottom edge.
ui::Button* roundButton(const decorate::DecorationArt& art, GameObject& row, const std::string& name,
                        const std::string& colour, const std::string& icon, const std::string& caption,
                        float x) {
    engine::SpritePtr face = art.picture("Images/ui/button_round_" + colour, {160, 160});
    engine::SpritePtr glyph = art.picture(icon, {90, 90});
    ui::Button* button = uikit::roundButton(row, name, face, glyph, caption);
    place(button->gameObject(), {0.5f, 0}, {0.5f, 0}, {176, 210}, {x, 0});
    return button;
}

} // namespace

HouseInterface buildHouseInterface(engine::Scene& scene, const decorate::DecorationArt& art) {
    HouseInterface h;
    GameObject* canvas = ui::createUiObject(scene, "Canvas");
    canvas->addComponent<ui::Canvas>();
    h.canvas = canvas;
    GameObject* mainUI = ui::createUiObject(scene, "mainUI", canvas);
    // Covers the whole canvas, so the corner anchors used below are the corners of the screen.
    ui::rectTransformOf(*mainUI).stretchToParent();
    h.mainUI = mainUI;

    // Anchor and pivot name the same corner, so the offset is the margin from it: positive x from
    // the left here, negative x from the right for the clock.
    h.textXiaoyugan =
        pill(art, *mainUI, "FishCoins", {0, 1}, {0, 1}, {36, -44}, 330, "Images/icons/fish_coin");
    h.timeText = pill(art, *mainUI, "Clock", {1, 1}, {1, 1}, {-36, -44}, 400, "");
    h.timeText->setFontSize(40);

    // Small print for the curious: frame rate and screen size, under the coin counter and the level bar.
    // On a cream backing of their own: the backdrop behind them is the house's, which night darkens.
    ui::Image* infoCard =
        uikit::picture(art, *mainUI, "Info", "Images/ui/panel_small", {250, 110}, {.sliced = true});
    infoCard->setColor(Color{1, 1, 1, 0.85f});
    GameObject& info = infoCard->gameObject();
    place(info, {0, 1}, {0, 1}, {250, 110}, {36, -270});
    // The two lines are 40 high and start 14 and 56 below the card's top, so they end at 54 and 96
    // and stay inside its 110.
    GameObject* fps = uikit::box(info, "textFPS", {0, 1}, {0, 1}, {200, 40}, {34, -14});
    h.textFPS = uikit::addText(*fps, "", 28, kSoftInk, ui::TextAnchor::MiddleLeft);
    GameObject* res = uikit::box(info, "textResolution", {0, 1}, {0, 1}, {200, 40}, {34, -56});
    h.textResolution = uikit::addText(*res, "", 28, kSoftInk, ui::TextAnchor::MiddleLeft);

    GameObject* row = ui::createUiObject(scene, "Buttons", mainUI);
    place(*row, {0.5f, 0}, {0.5f, 0}, {1080, 240}, {0, 48});
    // Five buttons 200 apart around the middle. Each is 176 wide, which leaves gaps of 24, and the
    // outer edges at 400 + 88 = 488 stay within the row's half width of 540.
    h.decorateButton = roundButton(art, *row, "DecorateButton", "orange", "Images/icons/house", "装修", -400);
    h.shopButton = roundButton(art, *row, "ShopButton", "pink", "Images/icons/shop", "商店", -200);
    h.catsButton = roundButton(art, *row, "CatsButton", "yellow", "Images/icons/paw", "猫咪", 0);
    h.bagButton = roundButton(art, *row, "BagButton", "green", "Images/icons/bag", "背包", 200);
    h.phoneButton = roundButton(art, *row, "PhoneButton", "blue", "Images/icons/phone", "手机", 400);

    GameObject* toastHolder =
        &uikit::picture(art, *mainUI, "Toast", "Images/ui/panel_small", {520, 110}, {.sliced = true})
             ->gameObject();
    // The button row ends at 48 + 240 = 288 from the bottom, so the toast at 330 clears it by 42.
    place(*toastHolder, {0.5f, 0}, {0.5f, 0}, {520, 110}, {0, 330});
    // The toast stays active but invisible, and lets taps through to what lies behind it. The
    // returned reference is the text inside, so whoever shows the toast has to raise the alpha of
    // this group on its parent.
    auto* group = toastHolder->addComponent<ui::CanvasGroup>();
    group->setAlpha(0);
    group->setBlocksRaycasts(false);
    h.toast = uikit::label(*toastHolder, "Text", "敬请期待", 42);

    // Done at the end, when all the children are in place.
    layers::putOnLayer(*canvas, layers::kUI);

    return h;
}

// Call it once for each interface, after buildHouseInterface: every call adds another clock
// component to the time label.
void connect(GameManager& gm, const HouseInterface& ui) {
    // The clock runs on the network time (the game manager's own label is the device clock's).
    if (ui.timeText) ui.timeText->gameObject().addComponent<GameClockUI>()->timeText = ui.timeText;
    // These labels are passed on as they are, null ones included. The manager's own timeText is
    // not set here, so it does not write over the clock.
    gm.textFPS = ui.textFPS;
    gm.textResolution = ui.textResolution;
    gm.textXiaoyugan = ui.textXiaoyugan;
    // Both fields are given the same object.
    gm.mainUI = ui.mainUI;
    gm.mainUIGO = ui.mainUI;
}

} // namespace game::house_scene
