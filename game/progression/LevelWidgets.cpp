/*
 * Builds the level bar and the level-up panel as objects in code and links their parts into one
 * ExperienceUI, which drives them from then on. buildLevelWidgets makes that component first, then
 * the panel, then the bar, because the bar may have to hang under the panel's canvas. The panel is
 * left switched off until a reward is shown. The three figures on its card share one set of
 * skeleton data from levelUpSkeleton, whose animation names are the constants ExperienceUI plays.
 */
#include "game/progression/LevelWidgets.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameLayers.h"
#include "game/progression/ExperienceUI.h"
#include "game/progression/UiFigure.h"
#include "game/widgets/UiKit.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Over the shop and every other screen: a level may come with a purchase.
constexpr int kPanelCanvasOrder = 100;

using uikit::place;

// Keeps references to the scene and the options, so it must not outlive either; buildLevelWidgets
// uses it as a local.
class Builder {
public:
    Builder(engine::Scene& scene, const LevelWidgetsOptions& o)
        : scene_(scene)
        , o_(o) {}

    engine::SpritePtr picture(const std::string& path, engine::PixelSize standIn) const {
        if (o_.picture) return o_.picture(path, standIn);
        auto s = std::make_shared<engine::Sprite>();
        s->name = path;
        return s;
    }

    // The level's pictures come as they are: a stand-in stays white.
    ui::Image* image(GameObject& parent, const std::string& name, const std::string& path,
                     engine::PixelSize standIn, bool sliced = false) {
        return uikit::image(parent, name, picture(path, standIn),
                            {.sliced = sliced, .standIn = std::nullopt});
    }

    // A star with the level, a bar with the points into the level.
    GameObject* bar(GameObject& parent, ExperienceUI& display) {
        // The frame holds the fill and the points label, and the star holds the level label, so
        // moving either one takes its text along. The frame begins at 64, while the star, 120 wide
        // from -10, reaches 110: they overlap by 46, so a change to one offset usually needs the
        // other changed too.
        GameObject* root = ui::createUiObject(scene_, "LevelBar", &parent);
        place(*root, {0, 1}, {0, 1}, {470, 96}, {30, -166});
        ui::Image* frame = image(*root, "Frame", "Images/ui/progress_frame", {400, 64}, true);
        place(frame->gameObject(), {0, 0.5f}, {0, 0.5f}, {400, 64}, {64, 0});
        ui::Image* fill =
            image(frame->gameObject(), "Fill", "Images/ui/progress_fill_gold", {400, 64}, false);
        // The fill covers the whole frame, so a fill amount of 0.5 ends at the frame's middle.
        ui::rectTransformOf(fill->gameObject()).stretchToParent();
        // UpdateUI sets nothing but the amount, so the type and direction that give it meaning
        // must be fixed here.
        fill->setType(ui::ImageType::Filled);
        fill->setFillMethod(engine::FillMethod::Horizontal);
        fill->setFillAmount(0);
        display.experienceBar = fill;
        display.experienceText = uikit::label(frame->gameObject(), "Experience", "", 32);
        ui::Image* star = image(*root, "Star", "Images/icons/star", {96, 96});
        place(star->gameObject(), {0, 0.5f}, {0, 0.5f}, {120, 120}, {-10, 0});
        ui::Text* level = uikit::label(star->gameObject(), "Level", "1级", 28, Color::rgba8(110, 62, 20));
        ui::rectTransformOf(level->gameObject()).setOffsetMin({0, -4});
        display.levelText = level;
        return root;
    }

    // Puts the picture, the skeleton and the UiFigure on one object. ExperienceUI relies on that:
    // it holds the skeleton and reaches the UiFigure through the skeleton's game object.
    engine::SkeletonAnimation* figure(GameObject& parent, const std::string& name, const std::string& path,
                                      Vec2 size, Vec2 at, UiFigure::Motion motion,
                                      const std::shared_ptr<engine::SkeletonData>& data) {
        ui::Image* img = image(parent, name, path, {int(size.x), int(size.y)});
        img->setPreserveAspect(true);
        place(img->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, size, at);
        auto* skeleton = img->gameObject().addComponent<engine::SkeletonAnimation>(data);
        skeleton->setUnscaledTime(true); // plays over a paused game
        img->gameObject().addComponent<UiFigure>()->motion = motion;
        return skeleton;
    }

    GameObject* panel(ExperienceUI& display) {
        GameObject* canvas = ui::createUiObject(scene_, "LevelUpCanvas");
        canvas->addComponent<ui::Canvas>()->setSortingOrder(kPanelCanvasOrder);
        // A child of the canvas and not the canvas itself: ExperienceUI switches this object on
        // and off, and a bar hung under the same canvas must stay visible meanwhile.
        GameObject* root = ui::createUiObject(scene_, "NewCat", canvas);
        ui::rectTransformOf(*root).stretchToParent();
        // A dim veil over the house: it also takes every tap meant for what lies behind.
        auto* veil = root->addComponent<ui::Image>();
        veil->setColor(Color::rgba8(60, 36, 24, 150));
        veil->setRaycastTarget(true);

        ui::Image* card = image(*root, "Card", "Images/ui/panel", {860, 1080}, true);
        place(card->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {880, 1120}, {0, 40});
        GameObject& c = card->gameObject();

        // The skins come from the options. A cat missing from catSkins is unknown to the skeleton,
        // and ExperienceUI then does not switch to its skin.
        auto data = levelUpSkeleton(o_.catSkins, scene_.engine().log());
        display.NewCatBGSpine = figure(c, "NewCatBGSpine", "Images/ui/levelup_rays", {780, 780}, {0, 90},
                                       UiFigure::Motion::Spin, data);
        display.NewCatSpine = figure(c, "NewCatSpine", "Images/cats/cat_orange", {380, 428}, {0, 90},
                                     UiFigure::Motion::Pop, data);
        // The level-only panel selects the "default" skin; without this picture it would have no
        // star to show in the cat's place.
        if (auto* f = display.NewCatSpine->gameObject().getComponent<UiFigure>())
            f->setSkinPicture("default", picture("Images/icons/star", {380, 380}));
        display.NewFloorSpine = figure(c, "NewFloorSpine", "Images/ui/levelup_storey", {640, 520}, {0, 110},
                                       UiFigure::Motion::Pop, data);

        ui::Image* ribbon = image(c, "Ribbon", "Images/ui/ribbon", {720, 160}, true);
        place(ribbon->gameObject(), {0.5f, 1}, {0.5f, 0.5f}, {760, 168}, {0, -10});
        ui::Text* title = uikit::label(ribbon->gameObject(), "Title", "", 52, Color::rgba8(255, 250, 240));
        // Raises only the label's lower edge, so the title sits higher on the ribbon.
        ui::rectTransformOf(title->gameObject()).setOffsetMin({0, 30});
        display.titleText = title;

        GameObject* words = ui::createUiObject(scene_, "Words", &c);
        place(*words, {0.5f, 0}, {0.5f, 0}, {780, 110}, {0, 300});
        display.newCatText = uikit::label(*words, "newCatText", "", 62);
        // showNext wraps this line in color tags, which would otherwise appear as plain text.
        display.newCatText->setSupportRichText(true);
        GameObject* hint = ui::createUiObject(scene_, "Hint", &c);
        place(*hint, {0.5f, 0}, {0.5f, 0}, {780, 70}, {0, 230});
        display.hintText = uikit::label(*hint, "hintText", "", 40, uikit::kSoftInk);

        ui::Image* face = image(c, "closeButton", "Images/ui/button_green", {380, 140}, true);
        place(face->gameObject(), {0.5f, 0}, {0.5f, 0}, {380, 140}, {0, 70});
        // The button sits on this image, which must take taps for onClick to fire.
        face->setRaycastTarget(true);
        ui::Button* button = uikit::makeButton(*face);
        uikit::label(face->gameObject(), "Label", "好的", 54, Color::rgba8(255, 255, 255));
        // The ExperienceUI lives on another object than the button, so the listener holds a Ref
        // and a tap does nothing once the display is gone.
        engine::Ref<ExperienceUI> target = &display;
        button->onClick.addListener([target] {
            if (ExperienceUI* d = target.get()) d->close();
        });
        display.closeButton = button;

        display.NewCat = root;
        layers::putOnLayer(*canvas, layers::kUI);
        // The button and the new-floor figure are switched off by themselves as well as through
        // the root: turning the root on shows every child that is still active.
        face->gameObject().SetActive(false);
        display.NewFloorSpine->gameObject().SetActive(false);
        root->SetActive(false);
        return root;
    }

private:
    engine::Scene& scene_;
    const LevelWidgetsOptions& o_;
};

} // namespace

// The names must match those passed to SetAnimation, so both sides use the ExperienceUI constants.
// finalize comes last, once the animations and skins are all filled in.
std::shared_ptr<engine::SkeletonData> levelUpSkeleton(const std::vector<std::string>& skins,
                                                      engine::Log& log) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "levelup";
    data->animations.push_back({ExperienceUI::kBackgroundIntro, 0.9f, false, {}});
    data->animations.push_back({ExperienceUI::kBackgroundLoop, 2.4f, true, {}});
    data->animations.push_back({ExperienceUI::kNewFloorLoop, 2.0f, true, {}});
    data->skins = skins;
    data->finalize(log);
    return data;
}

LevelWidgets buildLevelWidgets(engine::Scene& scene, const LevelWidgetsOptions& options) {
    LevelWidgets w;
    GameObject* holder = scene.createGameObject("ExperienceUI");
    auto* display = holder->addComponent<ExperienceUI>();
    display->house = options.house;
    // May be left unset: ExperienceUI then looks for a PlayerExperience in the scene when it
    // starts.
    display->playerExperience = options.experience;
    Builder b(scene, options);
    w.panel = b.panel(*display);
    // The fallback is the canvas, the panel's parent. The panel itself would not do, since the bar
    // would vanish whenever the panel is hidden.
    GameObject* barParent = options.barParent ? options.barParent : w.panel->parent();
    w.bar = b.bar(*barParent, *display);
    // The bar needs its own call: panel() set the canvas's layer before the bar existed, and the
    // bar may hang under a different parent.
    layers::putOnLayer(*w.bar, layers::kUI);
    w.ui = display;
    // Valid only after panel(), which sets the display's button.
    w.closeButton = display->closeButton;
    return w;
}

} // namespace game
