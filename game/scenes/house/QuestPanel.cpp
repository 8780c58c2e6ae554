/*
 * Builds the quest panel, its entry template and the button that opens it, and hands them to a
 * QuestBoard as fields and callbacks. The board is the hub: it gets the animator, the root for the
 * entries and the template, and reaches purse, pictures, toast, box and save only through its
 * links. Taps on the open and close buttons go to the GameManager, which knows the board through
 * its questBoard field. Manager, canvas and main UI must exist before the build, or an empty
 * QuestPanel comes back.
 */
#include "game/scenes/house/QuestPanel.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameLayers.h"
#include "game/economy/FishCoinController.h"
#include "game/house/catalogue/PictureManager.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/manager/GameManager.h"
#include "game/quests/QuestBoard.h"
#include "game/quests/QuestUnit.h"
#include "game/scenes/MainScene.h"
#include "game/widgets/UiKit.h"

namespace game::house_scene {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

using uikit::kInk;
using uikit::kSoftInk;
// The panel waits this far left of its place, off the screen.
constexpr float kOffScreenX = -1200;
constexpr float kSlideSeconds = 0.35f;
// The height here only serves until the board first reports its entries; from then on the height
// follows their number and only the width stays.
constexpr Vec2 kPanelSize{960, 860};
constexpr Vec2 kUnitSize{900, 300};
constexpr float kUnitSpacing = 24;
// The card's title and margins around the entries, and its height with no entry (the line).
constexpr float kPanelChrome = 170;
constexpr float kEmptyPanelHeight = 480;

// The keys stay at 0 and 1 whatever the length of the move; the seconds come from the state that
// holds the curve. Only x is animated, so the panel keeps the y it was placed at.
engine::AnimatorCurve slide(float from, float to) {
    engine::AnimatorCurve c;
    c.property = engine::AnimatedProperty::PositionX;
    c.keys = {{0, from}, {1, to}};
    c.ease = engine::Ease::OutCubic;
    return c;
}

// "out" slides the panel in from the left, "in" takes it back out; "hidden" holds it off screen.
std::shared_ptr<engine::AnimatorController> panelMoves(engine::Log& log) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "questPanel";
    auto addState = [&](const std::string& name, float seconds, float from, float to) {
        engine::AnimatorState s;
        s.name = name;
        s.duration = seconds;
        s.curves.push_back(slide(from, to));
        c->states.push_back(s);
    };
    // With both ends equal the curve does not move: the state pins x at -1200 for as long as it is
    // current.
    addState("hidden", 1, kOffScreenX, kOffScreenX);
    addState("out", kSlideSeconds, kOffScreenX, 0);
    addState("in", kSlideSeconds, 0, kOffScreenX);
    // Each trigger has the same name as the state it leads to, so one word makes the parameter,
    // the condition and the target. Renaming a state means renaming its trigger here and wherever
    // it is fired.
    for (const char* trigger : {"out", "in"}) {
        engine::AnimatorParameter p;
        p.name = trigger;
        c->parameters.push_back(p);
        engine::AnimatorTransition t;
        t.to = trigger;
        t.conditions.push_back({trigger});
        c->transitions.push_back(t);
    }
    // The panel has to begin off screen; starting in "out" would slide it in as soon as the scene
    // runs.
    c->defaultState = "hidden";
    c->finalize(log);
    return c;
}

// The entry every quest is made from: kept inactive, copied once per active quest.
GameObject* unitTemplate(const decorate::DecorationArt& art, GameObject& holder) {
    // Coordinates below are relative to the card's corners, so a change of kUnitSize moves the
    // right-hand and bottom parts with it. The card belongs to `holder`; the returned pointer is
    // only for handing on.
    ui::Image* card = uikit::picture(art, holder, "QuestUnit", "Images/ui/panel_small",
                                     {int(kUnitSize.x), int(kUnitSize.y)}, {.sliced = true});
    GameObject& o = card->gameObject();
    uikit::place(o, {0.5f, 1}, {0.5f, 1}, kUnitSize, {0, 0});
    auto* unit = o.addComponent<QuestUnit>();

    ui::Image* frame =
        uikit::picture(art, o, "PictureFrame", "Images/ui/panel_peach", {190, 190}, {.sliced = true});
    uikit::place(frame->gameObject(), {0, 1}, {0, 1}, {190, 190}, {30, -30});
    ui::Image* picture = uikit::picture(art, frame->gameObject(), "Picture", "Images/icons/star", {150, 150});
    uikit::place(picture->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 150}, {0, 0});
    picture->setPreserveAspect(true);
    unit->m_image = picture;

    // The text column starts at x 250: the picture frame fills 30 to 220, which leaves a gap of
    // 30. The lines follow downwards, provider from -22 to -66, description from -66 to -126,
    // progress from -136.
    unit->provider = uikit::label(o, "Provider", "", 32, kSoftInk, ui::TextAnchor::MiddleLeft);
    uikit::place(unit->provider->gameObject(), {0, 1}, {0, 1}, {300, 44}, {250, -22});
    unit->describe = uikit::label(o, "Describe", "", 44, kInk, ui::TextAnchor::MiddleLeft);
    uikit::place(unit->describe->gameObject(), {0, 1}, {0, 1}, {420, 60}, {250, -66});
    uikit::place(
        uikit::label(o, "ProgressCaption", "进度", 34, kSoftInk, ui::TextAnchor::MiddleLeft)->gameObject(),
        {0, 1}, {0, 1}, {90, 50}, {250, -136});
    unit->requestText = uikit::label(o, "Progress", "", 44, kInk, ui::TextAnchor::MiddleLeft);
    uikit::place(unit->requestText->gameObject(), {0, 1}, {0, 1}, {200, 50}, {340, -136});

    // Rewards at the top right: up to three pictures with their counts.
    uikit::place(
        uikit::label(o, "RewardCaption", "奖励", 32, kSoftInk, ui::TextAnchor::MiddleRight)->gameObject(),
        {1, 1}, {1, 1}, {200, 44}, {-30, -22});
    ui::Image* rewards[3];
    ui::Text* counts[3];
    for (int k = 0; k < 3; ++k) {
        // Gives -120, -270 and -420 for the right edges of the pictures. Each count starts 6
        // further right and is 90 wide, so the first ends at -24, just inside the card, and the
        // second at -174, short of the first picture's left edge at -184.
        float x = -120 - float(k) * 150; // the first at the right edge, the others to its left
        rewards[k] = uikit::picture(art, o, "Reward" + std::to_string(k), "Images/icons/star", {64, 64});
        uikit::place(rewards[k]->gameObject(), {1, 1}, {1, 1}, {64, 64}, {x, -70});
        rewards[k]->setPreserveAspect(true);
        counts[k] =
            uikit::label(o, "RewardNum" + std::to_string(k), "", 40, kInk, ui::TextAnchor::MiddleLeft);
        uikit::place(counts[k]->gameObject(), {1, 1}, {0, 1}, {90, 64}, {x + 6, -70});
    }
    unit->reward0 = rewards[0];
    unit->reward1 = rewards[1];
    unit->reward2 = rewards[2];
    unit->rewardNum0 = counts[0];
    unit->rewardNum1 = counts[1];
    unit->rewardNum2 = counts[2];

    ui::Button* confirm = uikit::textButton(o, "Confirm", art.picture("Images/ui/button_green", {200, 90}),
                                            "完成", 38, {200, 90});
    uikit::place(confirm->gameObject(), {1, 0}, {1, 0}, {200, 90}, {-30, 24});
    // The whole block is read, changed in one field and written back, so the button's other state
    // colours stay as they were.
    ui::ColorBlock colours = confirm->colors();
    colours.disabledColor = Color::rgba8(255, 255, 255, 90); // faded until the cat's wish is met
    confirm->setColors(colours);
    unit->confirm = confirm;
    ui::Button* helper =
        uikit::textButton(o, "Helper", art.picture("Images/ui/button_orange", {330, 90}), " ", 34, {330, 90});
    // Confirm covers the strip from -230 to -30 at the right, so the helper button ends 20 to the
    // left of it.
    uikit::place(helper->gameObject(), {1, 0}, {1, 0}, {330, 90}, {-250, 24});
    unit->helper = helper;
    // Relies on textButton naming its label "Caption"; the result of the lookup is used unchecked,
    // so the two names must stay the same.
    unit->helperText = helper->gameObject().find("Caption")->getComponent<ui::Text>();
    o.SetActive(false);
    return &o;
}

// The fitted picture of `name`: a furniture or litter picture of the sprite store, else an item's
// own picture, else the fish-coin icon for fish coins. A missing one keeps the star and is logged.
void showPicture(const decorate::DecorationArt& art, PictureManager* store, engine::Log& log, ui::Image& img,
                 const std::string& name) {
    // The order decides for a name known in two places: the fish-coin name wins, then the item
    // pictures, and the store is asked last. With no store the sprite stays null and takes the
    // warning path.
    engine::SpritePtr sprite;
    if (name == "xiaoyugan")
        sprite = art.picture("Images/icons/fish_coin", {64, 64});
    else if (art.has("Images/items/" + name))
        sprite = art.picture("Images/items/" + name, {64, 64});
    else if (store)
        sprite = store->lastSprite(name);
    if (!sprite) {
        log.warning("缺少图片：" + name);
        return;
    }
    img.setSprite(std::move(sprite));
    // A white tint lets the new sprite show in its own colours, whatever tint the image had
    // before.
    img.setColor(Color::white());
    img.setPreserveAspect(true);
}

// Shows `line` at full strength, then fades it after 1.6 seconds over 0.6, so it is gone after
// 2.2. The fade works on the CanvasGroup of the text's parent, so the text must have one; without
// a group the words change but nothing fades.
void say(engine::Ref<engine::ui::Text> toast, const std::string& line) {
    engine::ui::Text* text = toast.get();
    if (!text) return;
    text->setText(line);
    auto* group = text->gameObject().parent()->getComponent<engine::ui::CanvasGroup>();
    if (!group) return;
    auto& tweens = engine::TweenManager::of(text->engine());
    // A fade still running from an earlier line would go on lowering the alpha and cut the new
    // line short, so it is stopped before the alpha is set back to 1.
    tweens.killTweensOf(*group);
    group->setAlpha(1);
    tweens.fade(*group, 0, 0.6f).setDelay(1.6f).setUpdate(true);
}

} // namespace

QuestPanel addQuestPanel(engine::Scene& scene, MainSceneParts& parts,
                         std::shared_ptr<const decorate::DecorationArt> art) {
    QuestPanel out;
    GameManager* gm = parts.house.gm.get();
    GameObject* canvas = parts.ui.canvas.get();
    GameObject* mainUI = parts.ui.mainUI.get();
    if (!gm || !canvas || !mainUI) return out;

    auto* board = scene.createGameObject("QuestBoard")->addComponent<QuestBoard>();
    out.board = board;
    board->gm = gm;
    // Taken over once, at build time, so the manager's setting has to be final before this call.
    board->skipTutorial = gm->skipTutorial;
    gm->questBoard = board;

    // The panel over the house, under the top bars.
    ui::Image* card = uikit::picture(*art, *canvas, "QuestPanel", "Images/ui/panel",
                                     {int(kPanelSize.x), int(kPanelSize.y)}, {.sliced = true});
    GameObject& panel = card->gameObject();
    uikit::place(panel, {0.5f, 1}, {0.5f, 1}, kPanelSize, {kOffScreenX, -330});
    // The card itself has to catch taps, not only its buttons, or a tap between the entries would
    // find nothing of the panel to stop it.
    card->setRaycastTarget(true);
    out.panel = &panel;
    ui::Image* ribbon = uikit::picture(*art, panel, "Title", "Images/ui/ribbon", {520, 120});
    // Centred 6 below the card's top edge, the ribbon stands 54 above the edge and reaches 66
    // down, clear of the entries, which begin at 110.
    uikit::place(ribbon->gameObject(), {0.5f, 1}, {0.5f, 0.5f}, {520, 120}, {0, -6});
    uikit::place(uikit::label(ribbon->gameObject(), "Text", "猫咪的委托", 48, Color::white(),
                              ui::TextAnchor::MiddleCenter)
                     ->gameObject(),
                 {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 120}, {0, 8});
    ui::Image* close = uikit::picture(*art, panel, "CloseButton", "Images/icons/close", {96, 96});
    uikit::place(close->gameObject(), {1, 1}, {0.5f, 0.5f}, {96, 96}, {-40, -40});
    close->setRaycastTarget(true);
    out.closeButton = uikit::makeButton(*close);

    GameObject* content = uikit::uiChild(panel, "Units");
    // Entries hang from the top of this column, and its height does not follow the card's. Four
    // entries need 4 * 300 + 3 * 24 = 1272 of the 1400; a fifth would need 1596.
    uikit::place(*content, {0.5f, 1}, {0.5f, 1}, {kUnitSize.x, 1400}, {0, -110});
    auto* column = content->addComponent<ui::VerticalLayoutGroup>();
    column->setSpacing(kUnitSpacing);
    column->setChildAlignment(ui::TextAnchor::UpperCenter);
    board->questUnitRoot = content;
    ui::Text* empty = uikit::label(panel, "Empty", "暂时没有新的委托，\n去陪猫咪们玩一会儿吧", 42, kSoftInk,
                                   ui::TextAnchor::MiddleCenter);
    uikit::place(empty->gameObject(), {0.5f, 1}, {0.5f, 1}, {800, 200}, {0, -170});

    GameObject* holder = uikit::uiChild(*canvas, "QuestTemplates");
    // An inactive parent keeps the template out of sight whatever its own active flag says.
    holder->SetActive(false);
    board->questUnit = unitTemplate(*art, *holder);

    auto* animator = panel.addComponent<engine::Animator>(panelMoves(scene.engine().log()));
    // The slide runs on real time, so it still plays while the game's time scale is zero.
    animator->setUnscaledTime(true);
    board->questAni = animator;

    engine::Ref<PictureManager> store = parts.house.pictures;
    // Held as a plain pointer, unlike the game objects around it, which are held by Ref and
    // checked at each call; the engine has to outlive the board.
    engine::Engine* engine = &scene.engine();
    board->links.picture = [art, store, engine](ui::Image& img, const std::string& name) {
        showPicture(*art, store.get(), engine->log(), img, name);
    };
    engine::Ref<FishCoinController> purse = parts.economy.fishCoins;
    // The price is checked before anything is taken, so false means the purse is untouched, either
    // for lack of coins or because there is no counter.
    board->links.pay = [purse](int32_t price) {
        FishCoinController* p = purse.get();
        if (!p || !p->CheckPrice(price)) return false;
        p->Minus(price);
        return true;
    };
    engine::Ref<engine::ui::Text> toast = parts.ui.toast;
    board->links.say = [toast](const std::string& line) { say(toast, line); };
    engine::Ref<GameManager> manager = gm;
    board->links.reloadBox = [manager] {
        // The manager's callback is looked up at the time of the call, so it may be set after this
        // panel is built.
        if (GameManager* g = manager.get(); g && g->reloadBoxItems) g->reloadBoxItems();
    };
    engine::Ref<DataPersistenceManager> persistence = parts.house.persistence;
    board->links.save = [persistence] {
        if (DataPersistenceManager* p = persistence.get()) p->SaveGame();
    };
    // The line under the panel while no quest is open (the chain is done, or waits).
    engine::Ref<QuestBoard> boardRef = board;
    engine::Ref<engine::ui::Text> emptyRef = empty;
    engine::Ref<GameObject> panelRef = &panel;
    board->onUnitsChanged = [boardRef, emptyRef, panelRef] {
        QuestBoard* b = boardRef.get();
        if (!b) return;
        if (ui::Text* t = emptyRef.get()) t->gameObject().SetActive(b->quests.empty());
        // The card grows with its entries.
        float n = float(b->quests.size());
        // The 170 is 110 above the first entry and 60 below the last. One entry gives 470, two
        // give 170 + 600 + 24 = 794, three give 1118. Zero needs its own height, since the formula
        // would subtract a gap and leave 146, too little for the line of text.
        float height = n > 0 ? kPanelChrome + n * kUnitSize.y + (n - 1) * kUnitSpacing : kEmptyPanelHeight;
        if (GameObject* p = panelRef.get()) ui::rectTransformOf(*p).setSizeDelta({kPanelSize.x, height});
    };

    out.openButton =
        uikit::roundButton(*mainUI, "QuestButton", art->picture("Images/ui/button_round_yellow", {136, 136}),
                           art->picture("Images/icons/quest", {78, 78}), "任务", kEdgeButtonLook);
    uikit::place(out.openButton->gameObject(), {0, 1}, {0, 1}, kEdgeButtonLook.size, {36, -400});
    // A badge on the button while a quest is new or can be turned in.
    ui::Image* badge =
        uikit::picture(*art, out.openButton->gameObject(), "Badge", "Images/ui/badge", {56, 56});
    uikit::place(badge->gameObject(), {1, 1}, {0.5f, 0.5f}, {56, 56}, {-22, -14});
    uikit::place(
        uikit::label(badge->gameObject(), "Text", "!", 40, Color::white(), ui::TextAnchor::MiddleCenter)
            ->gameObject(),
        {0.5f, 0.5f}, {0.5f, 0.5f}, {56, 56}, {0, 2});
    engine::Ref<GameObject> badgeRef = &badge->gameObject();
    // Switching the badge's object takes the "!" with it, as its child. When it shows is the
    // board's decision alone.
    board->onAttention = [badgeRef](bool wanted) {
        if (GameObject* b = badgeRef.get()) b->SetActive(wanted);
    };
    // The buttons do not touch the animator; they ask the manager, so opening and closing from
    // elsewhere can take the same path.
    out.openButton->onClick.addListener([manager] {
        if (GameManager* g = manager.get()) g->questAppear();
    });
    out.closeButton->onClick.addListener([manager] {
        if (GameManager* g = manager.get()) g->questDisappear();
    });
    // On the interface's layer, so that a tap on the panel never reaches the house behind it.
    layers::putOnLayer(panel, layers::kUI);
    // The template hangs under its own holder, not under the panel, so the call for the panel does
    // not cover it.
    layers::putOnLayer(*holder, layers::kUI);
    layers::putOnLayer(out.openButton->gameObject(), layers::kUI);
    return out;
}

} // namespace game::house_scene
