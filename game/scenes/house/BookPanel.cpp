/*
 * Builds the book as a hidden tree on the house's canvas and joins it up with listeners. A tap on
 * a header runs that tab's OnClick, the tab's event hands its index to the book's OnTabClick, and
 * the book's own event then swaps the two header pictures. Index 0 is the diary and index 1 the
 * achievements in every list here, so the tabs, the contents and the listeners must keep that
 * order. The listeners hold Refs and test them when they run, because the objects may be gone by
 * then.
 */
#include "game/scenes/house/BookPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameLayers.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/progression/book/AchievementController.h"
#include "game/progression/book/BookController.h"
#include "game/progression/book/BookTabController.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/house/QuestPanel.h"
#include "game/widgets/UiKit.h"

#include <array>
#include <map>
#include <string_view>

namespace game::house_scene {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

using uikit::kInk;
using uikit::kSoftInk;
constexpr Vec2 kCardSize{960, 1280};
// Sized together with the card above: a row is 960 - 80 = 880 wide, which three cards of 280 with
// two gaps of 20 fill exactly. Change one of these and the others have to follow.
constexpr Vec2 kAchievementSize{280, 360};
constexpr float kRowSpacing = 30;
// The tab headers stand on the card's top edge; the chosen one stands taller.
constexpr float kTabUpY = 30, kTabDownY = 0;
// Joined to picture names by plain concatenation, so the closing slash has to stay.
constexpr const char* kAchievementFolder = "Images/achievements/";

// What the book calls the achievements it has pictures for; any other is a mystery one.
const std::map<std::string_view, std::string_view>& achievementTitles() {
    // Built at the first call and kept. The views point at string literals, so they stay valid for
    // the whole run.
    static const std::map<std::string_view, std::string_view> titles{
        {"first_cat", "第一只猫咪"}, {"shop_lover", "购物达人"},   {"rich_cat", "小富猫"},
        {"house_proud", "温馨小屋"}, {"cat_friend", "猫咪好朋友"},
    };
    return titles;
}

// The row and card templates of the achievement grid, kept inactive under `holder`.
void gridTemplates(const decorate::DecorationArt& art, GameObject& holder, BookController& book) {
    // Built once as a pattern: the book receives it as rowTemplate. The row hangs from the top
    // middle of its parent and lines its cards up from the left, so a short last row starts at the
    // left edge too.
    GameObject* row = uikit::uiChild(holder, "AchievementRow");
    uikit::place(*row, {0.5f, 1}, {0.5f, 1}, {kCardSize.x - 80, kAchievementSize.y}, {0, 0});
    auto* rowLayout = row->addComponent<ui::HorizontalLayoutGroup>();
    rowLayout->setSpacing(20);
    rowLayout->setChildAlignment(ui::TextAnchor::UpperLeft);
    row->SetActive(false);
    book.rowTemplate = row;

    ui::Image* frame = uikit::picture(art, holder, "AchievementCard", "Images/ui/panel_small",
                                      {int(kAchievementSize.x), int(kAchievementSize.y)}, {.sliced = true});
    GameObject& card = frame->gameObject();
    uikit::place(card, {0, 1}, {0, 1}, kAchievementSize, {0, 0});
    // The controller sits on the card's root and gets its references to the picture, the stages
    // and the mask as they are made below.
    auto* controller = card.addComponent<AchievementController>();
    controller->imagePathPrefix = kAchievementFolder;
    // The medal is only the starting picture; the loader set in onCardMade picks the one for the
    // achievement.
    ui::Image* picture =
        uikit::picture(art, card, "Picture", std::string(kAchievementFolder) + "medal", {220, 220});
    uikit::place(picture->gameObject(), {0.5f, 1}, {0.5f, 1}, {220, 220}, {0, -16});
    picture->setPreserveAspect(true);
    controller->image = picture;
    // Left empty here. onCardMade looks this child up by the name "Title" to write the caption, so
    // the name must match there.
    uikit::place(uikit::label(card, "Title", "", 34, kInk)->gameObject(), {0.5f, 0}, {0.5f, 0}, {260, 50},
                 {0, 90});
    GameObject* strip = uikit::uiChild(card, "Stages");
    uikit::place(*strip, {0.5f, 0}, {0.5f, 0}, {200, 56}, {0, 34});
    controller->stages = strip;
    // Pointers to the controller's three tick fields, so that the loop can fill them in order: k =
    // 0 makes Stage1 and sets stageCheck1GO.
    std::array<engine::Ref<GameObject>*, 3> ticks{&controller->stageCheck1GO, &controller->stageCheck2GO,
                                                  &controller->stageCheck3GO};
    for (int k = 0; k < 3; ++k) {
        ui::Image* dot = uikit::picture(art, *strip, "Stage" + std::to_string(k + 1),
                                        "Images/ui/achievement_stage", {52, 52});
        // The dots stand at x = -68, 0 and 68. At 52 wide they have gaps of 16 and take 188 of the
        // strip's 200.
        uikit::place(dot->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {52, 52}, {float(k - 1) * 68, 0});
        ui::Image* tick =
            uikit::picture(art, dot->gameObject(), "Tick", "Images/ui/achievement_tick", {52, 52});
        uikit::place(tick->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {52, 52}, {0, 0});
        *ticks[size_t(k)] = &tick->gameObject();
    }
    ui::Image* mask = uikit::picture(art, card, "Mask", "Images/ui/achievement_mask",
                                     {int(kAchievementSize.x), int(kAchievementSize.y)});
    // Inside the frame's visible edge (the panel picture has a soft margin of its own).
    auto& maskRect = ui::rectTransformOf(mask->gameObject());
    // The stretch comes first and the insets after it, so that the insets are what remains. 18 on
    // each side of a 280 by 360 card leaves a mask of 244 by 324.
    maskRect.stretchToParent();
    maskRect.setOffsetMin({18, 18});
    maskRect.setOffsetMax({-18, -18});
    controller->mask = &mask->gameObject();
    card.SetActive(false);
    book.cardTemplate = &card;
}

// A tab header: a tab picture with its name, raised when chosen.
BookTabController* tabHeader(const decorate::DecorationArt& art, GameObject& card, const std::string& name,
                             const std::string& caption, float x) {
    // The returned tab has no listener yet; addBookPanel joins both headers to the book once both
    // exist.
    ui::Image* face = uikit::picture(art, card, name, "Images/ui/tab_off", {260, 110}, {.sliced = true});
    // The header's bottom middle is pinned to the card's top edge and lowered by 20, so its foot
    // overlaps the card. This is the resting height, and unActiveLocalY in addBookPanel repeats
    // the same sum.
    uikit::place(face->gameObject(), {0.5f, 1}, {0.5f, 0}, {260, 110}, {x, kTabDownY - 20});
    face->setRaycastTarget(true);
    uikit::place(uikit::label(face->gameObject(), "Caption", caption, 42, kInk)->gameObject(), {0.5f, 0.5f},
                 {0.5f, 0.5f}, {260, 110}, {0, 0});
    auto* tab = face->gameObject().addComponent<BookTabController>();
    // The wiring in addBookPanel fetches this Button from the header without a null test, so each
    // header needs one.
    uikit::makeButton(*face);
    return tab;
}

} // namespace

// Needs the house interface to be built already: without a canvas or a mainUI it builds nothing
// and returns a panel whose references are all null. The story's diary button, if there is to be
// one, must also be in `parts` before the call, because the diary tab is laid out once according
// to whether it exists. The art is shared since the book's card callback keeps using it after this
// function returns.
BookPanel addBookPanel(engine::Scene& /*scene*/, MainSceneParts& parts,
                       std::shared_ptr<const decorate::DecorationArt> art) {
    BookPanel out;
    GameObject* canvas = parts.ui.canvas.get();
    GameObject* mainUI = parts.ui.mainUI.get();
    if (!canvas || !mainUI) return out;

    // The book over a dimmed house: the veil takes every tap.
    GameObject* bookObject = uikit::uiChild(*canvas, "Book");
    ui::rectTransformOf(*bookObject).stretchToParent();
    auto* veil = bookObject->addComponent<ui::Image>();
    veil->setColor(Color{0.25f, 0.16f, 0.12f, 0.45f});
    veil->setRaycastTarget(true);
    auto* book = bookObject->addComponent<BookController>();
    out.book = book;
    book->dataManagerGO = parts.house.persistence;

    ui::Image* cardImage = uikit::picture(*art, *bookObject, "Card", "Images/ui/panel",
                                          {int(kCardSize.x), int(kCardSize.y)}, {.sliced = true});
    GameObject& card = cardImage->gameObject();
    uikit::place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, kCardSize, {0, -80});
    cardImage->setRaycastTarget(true);

    // Headers first, so the card's own picture covers their feet.
    BookTabController* diaryTab = tabHeader(*art, card, "DiaryTab", "日记", -150);
    BookTabController* achievementTab = tabHeader(*art, card, "AchievementTab", "成就", 150);
    for (BookTabController* t : {diaryTab, achievementTab}) {
        // Works out as 0 - 20 + 30 = 10 for the chosen header, against -20 for the resting one.
        t->activeLocalY = kTabDownY - 20 + kTabUpY;
        t->unActiveLocalY = kTabDownY - 20;
        // The place in this list is the tab's index: the diary is 0, the achievements 1.
        book->tabs.emplace_back(t);
    }
    ui::Image* close = uikit::picture(*art, card, "CloseButton", "Images/icons/close", {96, 96});
    uikit::place(close->gameObject(), {1, 1}, {0.5f, 0.5f}, {96, 96}, {-40, -40});
    close->setRaycastTarget(true);
    out.closeButton = uikit::makeButton(*close);

    GameObject* diary = uikit::uiChild(card, "DiaryContent");
    ui::rectTransformOf(*diary).stretchToParent();
    out.diaryContent = diary;
    // The diary itself is its own screen (the story's, behind 日记 on the house screen): this tab
    // leads there.
    engine::Ref<ui::Button> diaryButton = parts.story.diaryButton;
    ui::Image* cover = uikit::picture(*art, *diary, "Cover", "Images/icons/notebook", {128, 128});
    uikit::place(cover->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 220}, {0, 180});
    // With a diary button the text invites the player to read; without one it says the diary is
    // not ready yet, and no button is added below it.
    uikit::place(uikit::label(*diary, "Text",
                              diaryButton ? "小樱的日记：六段回忆，\n每一段都是一个故事"
                                          : "小樱的日记还在整理中，\n过些日子再来翻翻吧",
                              42, kSoftInk)
                     ->gameObject(),
                 {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 160}, {0, -20});
    if (diaryButton) {
        ui::Button* read =
            uikit::textButton(*diary, "ReadDiary", art->picture("Images/ui/button_purple", {360, 120}),
                              "翻开日记", 44, {360, 120});
        uikit::place(read->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {360, 120}, {0, -200});
        engine::Ref<BookController> bookForDiary = book;
        // The book closes before the diary button is pressed, so the diary does not open
        // underneath it. Pressing the existing button reuses whatever that button already does.
        read->onClick.addListener([bookForDiary, diaryButton] {
            if (BookController* b = bookForDiary.get()) b->Close();
            if (ui::Button* d = diaryButton.get()) d->press();
        });
    }

    GameObject* achievements = uikit::uiChild(card, "AchievementContent");
    ui::rectTransformOf(*achievements).stretchToParent();
    out.achievementContent = achievements;
    GameObject* grid = uikit::uiChild(*achievements, "Grid");
    // The grid is 1280 - 140 = 1140 high, exactly three rows of 360 with two gaps of 30. Starting
    // 80 below the card's top, it leaves 60 free at the bottom.
    uikit::place(*grid, {0.5f, 1}, {0.5f, 1}, {kCardSize.x - 80, kCardSize.y - 140}, {0, -80});
    auto* column = grid->addComponent<ui::VerticalLayoutGroup>();
    column->setSpacing(kRowSpacing);
    column->setChildAlignment(ui::TextAnchor::UpperCenter);
    book->achievementContentGO = grid;
    // The open button's listener decides at each opening whether this note shows.
    ui::Text* none =
        uikit::label(*achievements, "Empty", "还没有成就哦，\n和猫咪们一起慢慢收集吧", 42, kSoftInk);
    uikit::place(none->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 200}, {0, 0});
    // Must follow the order of book->tabs, since one index stands for a header and its content.
    book->contents = {diary, achievements};

    // The templates stand beside the book and not inside it, under a holder that stays inactive,
    // so opening or closing the book does not touch them.
    GameObject* holder = uikit::uiChild(*canvas, "BookTemplates");
    holder->SetActive(false);
    gridTemplates(*art, *holder, *book);
    // Called with a card whose achievement is already set, since the title is looked up by its id:
    // "rich_cat" gives 小富猫, and an id that is not in the table gives 神秘成就. The callback holds its
    // own share of the art, and so does the picture loader it puts on each card, so the art lives
    // as long as a card may ask for a picture.
    book->onCardMade = [art](AchievementController& c) {
        // An achievement without a picture of its own falls back to the medal at the same size.
        c.picture = [art](const std::string& path) {
            return art->has(path) ? art->picture(path, {220, 220})
                                  : art->picture(std::string(kAchievementFolder) + "medal", {220, 220});
        };
        auto it = achievementTitles().find(c.achievement.id);
        if (GameObject* title = c.gameObject().find("Title"))
            if (auto* t = title->getComponent<ui::Text>())
                t->setText(std::string(it != achievementTitles().end() ? it->second : "神秘成就"));
    };

    // Tabs: the chosen header shows its "on" picture and its content.
    engine::Ref<BookController> bookRef = book;
    std::array<engine::Ref<BookTabController>, 2> tabRefs{diaryTab, achievementTab};
    // Both pictures are fetched once and kept by the listener, so a change of tab only swaps
    // sprites.
    auto onPicture = art->picture("Images/ui/tab_on", {260, 110});
    auto offPicture = art->picture("Images/ui/tab_off", {260, 110});
    // The index is captured by value, so each header reports its own number after the loop has
    // ended.
    for (int i = 0; i < 2; ++i) {
        BookTabController* tab = tabRefs[size_t(i)].get();
        tab->tabActiveEvent.addListener([bookRef, i] {
            if (BookController* b = bookRef.get()) b->OnTabClick(i);
        });
        tab->gameObject().getComponent<ui::Button>()->onClick.addListener([tabRef = tabRefs[size_t(i)]] {
            if (BookTabController* t = tabRef.get()) t->OnClick();
        });
    }
    // Goes over both headers each time, so the one left behind is reset as well: for index 1 the
    // achievement header gets the "on" picture and the diary header the "off" one.
    book->tabActiveEvent.addListener([tabRefs, onPicture, offPicture](int index) {
        for (int i = 0; i < 2; ++i)
            if (BookTabController* t = tabRefs[size_t(i)].get())
                if (auto* img = t->gameObject().getComponent<ui::Image>())
                    img->setSprite(i == index ? onPicture : offPicture);
    });
    engine::Ref<ui::Text> noneRef = none;
    // Each opening shows the achievements first; the grid is built at the book's first start.
    out.openButton = nullptr;
    // Hangs from mainUI and not from the book, so it can be tapped while the book is inactive.
    ui::Button* openButton =
        uikit::roundButton(*mainUI, "BookButton", art->picture("Images/ui/button_round_purple", {136, 136}),
                           art->picture("Images/icons/notebook", {78, 78}), "手账", kEdgeButtonLook);
    GameObject* o = &openButton->gameObject();
    uikit::place(*o, {0, 1}, {0, 1}, kEdgeButtonLook.size, {36, -610});
    out.openButton = openButton;
    engine::Ref<BookTabController> achievementTabRef = achievementTab;
    // The book is opened before a tab is chosen. If the achievement header is not active, its own
    // click is used, so it goes through the same steps as a tap; if it is already active, the book
    // is told directly. The enum value goes where the tab listeners pass their index, so it has to
    // equal the achievements' place in the list, 1.
    openButton->onClick.addListener([bookRef, achievementTabRef, noneRef] {
        BookController* b = bookRef.get();
        if (!b) return;
        b->Open();
        if (BookTabController* t = achievementTabRef.get()) {
            if (t->localState == BookTabController::LocalState::UnActive)
                t->OnClick();
            else
                b->OnTabClick(int(BookController::Tab::Achievemnt));
        }
        // A missing list counts as empty. This is checked only at an opening, so the note does not
        // change while the book stays open.
        if (ui::Text* n = noneRef.get())
            n->gameObject().SetActive(!b->achievements || b->achievements->empty());
    });
    out.closeButton->onClick.addListener([bookRef] {
        if (BookController* b = bookRef.get()) b->Close();
    });
    // Switched off only after everything is built and wired, so the house starts with the book
    // closed.
    bookObject->SetActive(false);
    // Three calls because these are three separate trees: the book, the templates, and the button
    // under mainUI. They come last, when all the children exist.
    layers::putOnLayer(*bookObject, layers::kUI);
    layers::putOnLayer(*holder, layers::kUI);
    layers::putOnLayer(*o, layers::kUI);
    return out;
}

} // namespace game::house_scene
