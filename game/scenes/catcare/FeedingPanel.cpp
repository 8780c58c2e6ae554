// The feeding panel of the house scene: the cat big in the middle with its plate, its bars,
// a line that says what happened, the fish coins at hand and a row of its favourite dishes.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/cats/CatManager.h"
#include "game/cats/care/CatInfosController.h"
#include "game/cats/care/CatMenuSounds.h"
#include "game/cats/care/FeedingController.h"
#include "game/cats/care/FoodController.h"
#include "game/cats/care/NeedsBars.h"
#include "game/core/GameLayers.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/scenes/catcare/CatPanelKit.h"
#include "game/scenes/catcare/CatPanelPictures.h"
#include "game/scenes/catcare/CatPanels.h"
#include "game/widgets/ProgressBarController.h"

namespace game::catpanels {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using ArtPtr = std::shared_ptr<const decorate::DecorationArt>;

// As big as the cat panel's card, which it covers.
constexpr Vec2 kDish{264, 340};
// Side of the square cat figure. Standing 10 above the floor of the 580 high stage, it reaches 550
// and leaves 30 free above.
constexpr float kPortrait = 540;

// Builds the pattern for one dish with its texts empty and its food image without a sprite, to be
// filled in for each dish. It is not a child of the canvas; the shared pointer returned here is
// what owns it. `art` must not be null.
std::shared_ptr<GameObject> makeDishTemplate(ArtPtr art) {
    auto dish = GameObject::createTemplate("Food");
    ui::rectTransformOf(*dish).setSizeDelta(kDish);
    auto* hit = dish->addComponent<ui::Image>();
    // An invisible image over the whole dish serves as its tap area, while the pictures on top of
    // it leave raycasts off.
    hit->setColor({1, 1, 1, 0});
    dish->addComponent<FoodController>();
    auto* sound = dish->addComponent<engine::AudioSource>(art->sound("Sounds/coin"));
    sound->setPlayOnAwake(false);

    GameObject* bg = uiChild(*dish, "BG");
    ui::rectTransformOf(*bg).stretchToParent();
    // On and Off are two full-size backgrounds, the second tinted grey with 吃完了 on it. Both are
    // left active here, so the choice between them is made elsewhere.
    GameObject* on = uiChild(*bg, "On");
    ui::rectTransformOf(*on).stretchToParent();
    picture(*on, *art, "Images/ui/panel_small", true);
    GameObject* off = uiChild(*bg, "Off");
    ui::rectTransformOf(*off).stretchToParent();
    picture(*off, *art, "Images/ui/panel_small", true)->setColor(engine::Color::rgba8(205, 198, 192));
    // Takes the same band as Price below, from 24 to 84 above the bottom edge; move the two
    // together.
    GameObject* gone = box(*off, "Gone", {0.5f, 0}, {0.5f, 0}, {kDish.x, 60}, {0, 24});
    label(*gone, "Text", "吃完了", 34, kSoftInk);

    // Measured from the top of the 340 high dish, the image covers 18 to 186, the name 190 to 244
    // and the price 256 to 316.
    GameObject* image = box(*dish, "FoodImage", {0.5f, 1}, {0.5f, 1}, {210, 168}, {0, -18});
    image->addComponent<ui::Image>()->setRaycastTarget(false);
    GameObject* name = box(*dish, "FoodName", {0.5f, 1}, {0.5f, 1}, {kDish.x - 12, 54}, {0, -190});
    label(*name, "Text", "", 34, kInk)->setFontStyle(ui::FontStyle::Bold);

    GameObject* price = box(*dish, "Price", {0.5f, 0}, {0.5f, 0}, {200, 60}, {0, 24});
    GameObject* coin = box(*price, "FishCoinIcon", {0, 0.5f}, {0, 0.5f}, {56, 56}, {22, 0});
    picture(*coin, *art, "Images/icons/fish_coin");
    GameObject* number = box(*price, "Number", {0, 0.5f}, {0, 0.5f}, {110, 60}, {86, 0});
    label(*number, "Text", "", 40, kInk, ui::TextAnchor::MiddleLeft)->setFontStyle(ui::FontStyle::Bold);

    // Added last because it overlaps the upper right corner of the food image and has to lie over
    // it.
    GameObject* left = box(*dish, "Left", {1, 1}, {1, 1}, {110, 44}, {-8, -8});
    picture(*left, *art, "Images/ui/button_green", true);
    label(*left, "Text", "", 26, engine::Color::white());
    return dish;
}

} // namespace

// Builds the tree from the root down and hands the controller each part it will update: texts,
// bars, cat, dish row and dish template. `art` is dereferenced here and must not be null.
engine::Ref<FeedingController> buildFeedingPanel(Scene& scene, ArtPtr art, GameObject& canvas) {
    GameObject* root = panelRoot(canvas, "FeedingPanel", 0.35f);
    auto* feeding = root->addComponent<FeedingController>();
    feeding->pictures = picturesOf(art);
    panelOpening(*root, *art, "Sounds/meow");

    auto [card, title] = panelCard(*root, *art, -10);
    ui::Text* name = label(*title, "Text", "", 54, engine::Color::white());
    name->setFontStyle(ui::FontStyle::Bold);
    feeding->nameText = name;
    // The close listener holds a Ref instead of a raw pointer, so a click after the controller is
    // gone finds null and does nothing.
    engine::Ref<FeedingController> self(feeding);
    closeButton(*art, *card)->onClick.addListener([self] {
        if (FeedingController* f = self.get()) f->Close();
    });

    GameObject* purse = box(*card, "FishCoins", {0, 1}, {0, 1}, {230, 86}, {34, -40});
    picture(*purse, *art, "Images/ui/panel_small", true);
    GameObject* coin = box(*purse, "Icon", {0, 0.5f}, {0, 0.5f}, {62, 62}, {14, 0});
    picture(*coin, *art, "Images/icons/fish_coin");
    GameObject* balance = box(*purse, "Balance", {0, 0.5f}, {0, 0.5f}, {140, 80}, {84, 0});
    feeding->balanceText = label(*balance, "Text", "", 40, kInk, ui::TextAnchor::MiddleLeft);

    // From the top of the 1580 high card, the stage covers 160 to 740, the bars 790 to 940, the
    // notice 980 to 1040 and the dishes 1150 to 1490. Changing one height means checking the ones
    // below it.
    GameObject* stage = box(*card, "Stage", {0.5f, 1}, {0.5f, 1}, {600, 580}, {0, -160});
    GameObject* figure = makeCatPortrait(*stage, "Cat", panelSkeleton(scene.engine().log()), kPortrait);
    place(*figure, {0.5f, 0}, {0.5f, 0}, {kPortrait, kPortrait}, {0, 10});
    // Has to follow makeCatPortrait, since it looks for the CatPortrait component on the figure.
    dressPortrait(*figure, art);
    feeding->skeletonGraphic = figure->getComponent<engine::SkeletonAnimation>();

    GameObject* bars = box(*card, "Bars", {0.5f, 1}, {0.5f, 1}, {820, 150}, {0, -790});
    // attitudeTop stays 0, so attitude is the upper row and hunger starts 84 lower, ending at 150,
    // the full height of `bars`. Bars begin at 126, 6 past the 120 wide captions, and end at 816
    // of 820.
    NeedsBars needs =
        needsBars(*art, *bars, {.caption = {120, 66}, .bar = {690, 66}, .barAt = {126, 0}, .hungerTop = -84});
    feeding->attitudeBarController = needs.attitude;
    feeding->hungerBarController = needs.hunger;

    GameObject* notice = box(*card, "Notice", {0.5f, 1}, {0.5f, 1}, {820, 60}, {0, -980});
    feeding->noticeText = label(*notice, "Text", "", 38, kInk);

    GameObject* dishes = box(*card, "Dishes", {0.5f, 0}, {0.5f, 0}, {880, kDish.y}, {0, 90});
    auto* row = dishes->addComponent<ui::HorizontalLayoutGroup>();
    // Three dishes take 3 x 264 + 2 x 24 = 840 of the row's 880; a fourth would need 1128.
    row->setSpacing(24);
    // The row leaves the dishes at the template's size and does not spread them out, so a short
    // row stays together in the middle.
    row->setChildControlSize(false, false);
    row->setChildForceExpand(false, false);
    row->setChildAlignment(ui::TextAnchor::MiddleCenter);
    feeding->favoriteFoodsContentGO = dishes;
    feeding->foodTemplate = makeDishTemplate(art);
    // Hidden only after everything is built and wired.
    root->SetActive(false);
    return feeding;
}

// Builds both panels and then links them to each other and to the options. Without a canvas both
// references come back empty, so callers must check them.
CatPanels buildCatPanels(Scene& scene, ArtPtr art, const CatPanelOptions& options) {
    CatPanels panels;
    if (!options.canvas) return panels;
    panels.info = buildCatInfoPanel(scene, art, *options.canvas);
    // Built second so that its root comes after the information panel's under the canvas and
    // covers it.
    panels.feeding = buildFeedingPanel(scene, art, *options.canvas);
    // Interface objects (and the templates their rows and buttons are copied from) live on the
    // "UI" layer, so taps on them never reach the house behind.
    if (CatInfosController* info = panels.info.get()) {
        layers::putOnLayer(info->gameObject(), layers::kUI);
        // Templates hang outside the panel's tree, so setting the layer on the panel does not
        // reach them.
        if (info->rowTemplate) layers::putOnLayer(*info->rowTemplate, layers::kUI);
        if (info->avatarTemplate) layers::putOnLayer(*info->avatarTemplate, layers::kUI);
        info->feeding = panels.feeding;
        info->catManager = options.cats;
    }
    if (FeedingController* feeding = panels.feeding.get()) {
        layers::putOnLayer(feeding->gameObject(), layers::kUI);
        if (feeding->foodTemplate) layers::putOnLayer(*feeding->foodTemplate, layers::kUI);
        // A null purse leaves the controller's own setting untouched.
        if (options.purse) feeding->fishCoinController = options.purse;
        if (CatInfosController* info = panels.info.get()) feeding->stillOpenBelow = &info->gameObject();
    }
    return panels;
}

} // namespace game::catpanels
