// The cat information panel of the house scene: a card over a veil, the chosen cat on its top
// half (portrait, name, bars, 喂食 and 逗猫), the cats of each storey in a scrolling list below.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/cats/care/CatAvatarController.h"
#include "game/cats/care/CatInfosController.h"
#include "game/cats/care/CatMenuSounds.h"
#include "game/cats/care/NeedsBars.h"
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

// These sizes depend on each other. A row is the list's 920 less the column's padding of 10 on
// each side, and an avatar's 284 leaves 8 above and below it in a row of 300. Two rows need 14 +
// 300 + 14 + 300 + 14 = 642 and fit the list's 760; three need 956 and scroll.
constexpr Vec2 kDetail{920, 620};
constexpr Vec2 kList{920, 760};
constexpr Vec2 kRow{900, 300};
constexpr Vec2 kAvatar{236, 284};
constexpr float kPortrait = 360;

// The badge covers 8 to 128 from the left and the avatars start at 146. Their strip is 900 - 150 =
// 750 wide, enough for three: 3 * 236 + 2 * 20 = 748. The badge's number is left empty here
// because one template serves every storey.
std::shared_ptr<GameObject> makeRowTemplate(const decorate::DecorationArt& art) {
    auto row = GameObject::createTemplate("Row");
    ui::rectTransformOf(*row).setSizeDelta(kRow);
    GameObject* floor = row->createChild("FloorBadge");
    ui::rectTransformOf(*floor);
    place(*floor, {0, 0.5f}, {0, 0.5f}, {120, 120}, {8, 0});
    picture(*floor, art, "Images/ui/badge");
    label(*floor, "FloorNo", "", 40, engine::Color::white());
    GameObject* content = row->createChild("RowContent");
    place(*content, {0, 0.5f}, {0, 0.5f}, {kRow.x - 150, kRow.y}, {146, 0});
    auto* layout = content->addComponent<ui::HorizontalLayoutGroup>();
    layout->setSpacing(20);
    // The layout only positions the avatars; letting it control or expand them would override the
    // size set in their own template.
    layout->setChildControlSize(false, false);
    layout->setChildForceExpand(false, false);
    layout->setChildAlignment(ui::TextAnchor::MiddleLeft);
    return row;
}

// Children are drawn in the order they are created, so the background comes first and the button
// last, over the whole avatar. Name, level and state carry no content yet, as each copy stands for
// a different cat.
std::shared_ptr<GameObject> makeAvatarTemplate(ArtPtr art,
                                               std::shared_ptr<const engine::SkeletonData> skeleton) {
    auto avatar = GameObject::createTemplate("Avatar");
    ui::rectTransformOf(*avatar).setSizeDelta(kAvatar);
    avatar->addComponent<CatAvatarController>();
    GameObject* bg = avatar->createChild("BG");
    ui::rectTransformOf(*bg).stretchToParent();
    picture(*bg, *art, "Images/ui/panel_small", true);

    GameObject* mask = avatar->createChild("Mask");
    place(*mask, {0.5f, 1}, {0.5f, 1}, {200, 186}, {0, -16});
    // Cuts off whatever part of the animated figure reaches beyond the 200 by 186 window, so it
    // cannot cover the neighbouring avatars.
    mask->addComponent<ui::RectMask2D>();
    GameObject* figure = makeCatPortrait(*mask, "AvatarAnimation", skeleton, 186);
    place(*figure, {0.5f, 0}, {0.5f, 0}, {186, 186}, {0, 0});
    dressPortrait(*figure, art);

    GameObject* name = avatar->createChild("Name");
    place(*name, {0.5f, 0}, {0.5f, 0}, {kAvatar.x - 16, 60}, {0, 26});
    label(*name, "Text", "", 38, kInk)->setFontStyle(ui::FontStyle::Bold);

    GameObject* level = avatar->createChild("Level");
    place(*level, {0, 1}, {0, 1}, {92, 52}, {6, -6});
    picture(*level, *art, "Images/ui/button_orange", true);
    label(*level, "Text", "", 28, engine::Color::white());

    GameObject* state = avatar->createChild("State");
    place(*state, {1, 1}, {1, 1}, {64, 64}, {-8, -8});
    // The state picture must not take presses meant for the avatar.
    state->addComponent<ui::Image>()->setRaycastTarget(false);

    GameObject* button = avatar->createChild("AvatarButton");
    ui::rectTransformOf(*button).stretchToParent();
    auto* hit = button->addComponent<ui::Image>();
    // Fully transparent, yet still a graphic that raycasts can hit; without it the button would
    // have no area to press.
    hit->setColor({1, 1, 1, 0});
    auto* press = button->addComponent<ui::Button>();
    press->setTargetGraphic(hit);
    auto* sound = button->addComponent<engine::AudioSource>(art->sound("Sounds/meow"));
    // Otherwise every copy of the avatar would meow as it wakes.
    sound->setPlayOnAwake(false);
    button->addComponent<CatMenuButtonController>();
    return avatar;
}

// The chosen cat: portrait on the left; name, bars, hint and buttons on the right.
void buildDetail(ArtPtr art, GameObject& card, CatInfosController& panel,
                 std::shared_ptr<const engine::SkeletonData> skeleton) {
    GameObject* detail = box(card, "Detail", {0.5f, 1}, {0.5f, 1}, kDetail, {0, -150});
    picture(*detail, *art, "Images/ui/panel_small", true);

    // The frame ends at 26 + 400 = 426, and the right-hand column starts at 452, the same 26
    // further on. Moving the column means changing the name, bars and hint together.
    GameObject* frame = box(*detail, "PortraitFrame", {0, 0.5f}, {0, 0.5f}, {400, 440}, {26, 0});
    picture(*frame, *art, "Images/ui/panel_peach", true);
    GameObject* figure = makeCatPortrait(*frame, "Portrait", skeleton, kPortrait);
    place(*figure, {0.5f, 0}, {0.5f, 0}, {kPortrait, kPortrait}, {0, 30});
    dressPortrait(*figure, art);
    // The panel keeps the animation component itself, so the one portrait can be changed when
    // another cat is chosen.
    panel.rightPanelAvatarSG = figure->getComponent<engine::SkeletonAnimation>();

    GameObject* name = box(*detail, "Name", {0, 1}, {0, 1}, {460, 100}, {452, -36});
    ui::Text* nameText = label(*name, "Text", "", 68, kInk, ui::TextAnchor::MiddleLeft);
    nameText->setFontStyle(ui::FontStyle::Bold);
    panel.nameText = nameText;

    GameObject* bars = box(*detail, "Bars", {0, 1}, {0, 1}, {440, 270}, {452, -146});
    panel.barsGO = bars;
    // Measured down from the top of `bars`: the caption takes 48, the bar runs from 52 to 118, and
    // the attitude part begins at 136, which leaves 18 between the two.
    NeedsBars needs = needsBars(
        *art, *bars, {.caption = {440, 48}, .bar = {430, 66}, .barAt = {0, -52}, .attitudeTop = -136});
    panel.hungerBar = needs.hunger;
    panel.attitudeBar = needs.attitude;

    GameObject* hint = box(*detail, "Hint", {0, 0}, {0, 0}, {460, 50}, {452, 136});
    panel.hintText = label(*hint, "Text", "", 32, kSoftInk, ui::TextAnchor::MiddleLeft);

    // The two buttons are 790 - 560 = 230 apart and 210 wide, so 20 px stay free between them.
    ui::Button* feed = pillButton(*art, *detail, "FeedButton", "orange", "喂食", "Images/icons/fish", {0, 0},
                                  {210, 100}, {560, 76});
    ui::Button* play = pillButton(*art, *detail, "PlayButton", "blue", "逗猫", "Images/icons/paw", {0, 0},
                                  {210, 100}, {790, 76});
    panel.feedButton = &feed->gameObject();
    panel.playButton = &play->gameObject();
    // Each listener copies this Ref, so neither keeps a bare pointer to the panel.
    engine::Ref<CatInfosController> self(&panel);
    feed->onClick.addListener([self] {
        if (CatInfosController* p = self.get()) p->Feed();
    });
    play->onClick.addListener([self] {
        if (CatInfosController* p = self.get()) p->Play();
    });
}

void buildList(GameObject& card, CatInfosController& panel) {
    GameObject* list = box(card, "List", {0.5f, 0}, {0.5f, 0}, kList, {0, 44});
    auto* back = list->addComponent<ui::Image>();
    back->setColor({1, 0.97f, 0.92f, 0.55f});
    // The list object is at once the mask, the scroll rect and its viewport, so rows are clipped
    // exactly where scrolling ends.
    list->addComponent<ui::RectMask2D>();
    GameObject* content = uiChild(*list, "Content");
    auto& contentRect = ui::rectTransformOf(*content);
    // Anchored and pivoted at the top, so the content grows downwards and the first row stays in
    // place as rows are added. The height of 760 is only a start: the fitter replaces it with what
    // the column of rows prefers.
    contentRect.setAnchors({0, 1}, {1, 1});
    contentRect.setPivot({0.5f, 1});
    contentRect.setSizeDelta({0, kList.y});
    contentRect.setAnchoredPosition({0, 0});
    auto* column = content->addComponent<ui::VerticalLayoutGroup>();
    column->setSpacing(14);
    column->setPadding({10, 10, 14, 14});
    // Rows keep their template's 900 by 300 instead of being stretched to fill the column.
    column->setChildControlSize(false, false);
    column->setChildForceExpand(false, false);
    content->addComponent<ui::ContentSizeFitter>()->setVerticalFit(ui::FitMode::PreferredSize);
    auto* scroll = list->addComponent<ui::ScrollRect>();
    scroll->setContent(&contentRect);
    scroll->setViewport(&ui::rectTransformOf(*list));
    scroll->setHorizontal(false);
    // The list can be pulled a little past its ends and springs back.
    scroll->setMovementType(ui::MovementType::Elastic);
    panel.scrollRectContentGO = content;
}

} // namespace

// The controller is added before the parts, because buildDetail and buildList write the objects
// they make into its fields. The two templates follow, and the finished tree is then switched off.
// The returned Ref is what the caller uses to open the panel.
engine::Ref<CatInfosController> buildCatInfoPanel(Scene& scene, ArtPtr art, GameObject& canvas) {
    GameObject* root = panelRoot(canvas, "CatInfoPanel", 0.45f);
    auto* panel = root->addComponent<CatInfosController>();
    panel->pictures = picturesOf(art);
    panelOpening(*root, *art, "Sounds/panel_open");

    auto [card, title] = panelCard(*root, *art, -30);
    label(*title, "Text", "我的猫咪", 54, engine::Color::white())->setFontStyle(ui::FontStyle::Bold);
    ui::Button* close = closeButton(*art, *card);
    engine::Ref<CatInfosController> self(panel);
    close->onClick.addListener([self] {
        if (CatInfosController* p = self.get()) p->Close();
    });

    // Loaded once and shared by the large portrait and the avatar template, so the avatars need no
    // load of their own.
    std::shared_ptr<const engine::SkeletonData> skeleton = panelSkeleton(scene.engine().log());
    buildDetail(art, *card, *panel, skeleton);
    buildList(*card, *panel);
    panel->rowTemplate = makeRowTemplate(*art);
    panel->avatarTemplate = makeAvatarTemplate(art, skeleton);
    // The panel starts hidden. This comes last, after every part has been built and connected
    // under an active root.
    root->SetActive(false);
    return panel;
}

} // namespace game::catpanels
