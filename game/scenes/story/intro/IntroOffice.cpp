// The introductory story, first part: the office tower late at night (switching the lights off),
// the desk at home, the job mails on the laptop and the tired worker's stretch.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/scenes/story/chapters/ComicKit.h"
#include "game/scenes/story/intro/IntroPage.h"
#include "game/story/intro/IntroSotryController.h"
#include "game/widgets/ProgressBarController.h"
#include "game/widgets/ScrollViewMoreSlide.h"

namespace game::story_scene {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

namespace {

// Card texts from left to right. mails() builds four cards by index and gives i == 3 the cat
// house's sender line, so that offer has to stay last, and a fifth entry needs both the loop bound
// and that test changed.
constexpr const char* kOffers[] = {
    "【招聘】程序员\n要求：能加班，会熬夜\n待遇：面议",
    "【招聘】销售经理\n要求：每天拜访三十位客户\n业绩不达标扣工资",
    "【招聘】夜班客服\n时间：晚十点到早六点\n全年无休",
    "【招聘】猫咪小屋铲屎官\n包吃包住，天天撸猫\n联系人：爷爷",
};

// Lays three lit windows over the building, with a bar below. A tap passes the window's own object
// to the story, and the bar's maximumEvent tells it the bar is full; nothing here moves the bar,
// so the story is handed it at the end.
void lights(Screen& s, StoryPage& page, IntroSotryController& story) {
    GameObject* p = comicPanel(s, page, "Lights", "Images/story/intro/p02_building", story.Y_02);
    comicCaption(s, *p, "Caption", "终于忙完了，走之前把亮着的灯都关掉吧。", {0, 372});
    const Vec2 lit[] = {{-224, 206}, {224, -34}, {0, -274}};
    // Listeners test their Refs at each call, so an event that comes after the story or the window
    // is gone does nothing.
    engine::Ref<IntroSotryController> ref = &story;
    for (int i = 0; i < 3; ++i) {
        // The callback stays empty because the listener must pass on the window's object, which
        // exists only once tapTarget has returned.
        ui::Button* window = tapTarget(s, *p, "Window" + std::to_string(i + 1),
                                       "Images/story/intro/window_lit", {176, 168}, lit[i], {});
        engine::Ref<GameObject> self = &window->gameObject();
        if (i == 0) // a finger shows where to tap; it goes with the first light
            picture(s, window->gameObject(), "Finger", "Images/story/page/finger", {56, 72}, {70, 70});
        window->onClick.addListener([ref, self] {
            if (ref.get() && self.get()) ref->OnBuildingWindowLightingClicked(*self);
        });
    }
    ProgressBarController* bar = taskBar(s, *p, "WindowBar", {0, -405}, 560);
    bar->maximumEvent.addListener([ref](float) {
        if (auto* st = ref.get()) st->OnBuildingWindowLightingsProgressBarMax();
    });
    story.buildingWindowLightingsProgressBar = bar;
}

// Builds a row of mail cards clipped to the laptop's screen, an envelope button and a bar. The
// envelope's click goes to the story, which also receives the ScrollRect and the bar.
void mails(Screen& s, StoryPage& page, IntroSotryController& story) {
    GameObject* p = comicPanel(s, page, "Mails", "Images/story/intro/p04_laptop", story.Y_04);
    comicCaption(s, *p, "Caption", "要不……换份工作？看看招聘邮件吧。", {0, 392});
    // The mails: a page-snapping row inside the laptop's screen.
    GameObject* view = ui::createUiObject(*s.scene, "Offers", p);
    place(*view, {0.5f, 0.5f}, {600, 420}, {0, 100});
    // The mails turn with the envelope only: nothing here takes the finger, so dragging over the
    // laptop still moves the page.
    auto* viewImage = view->addComponent<ui::Image>();
    viewImage->setColor({1, 1, 1, 0});
    viewImage->setRaycastTarget(false);
    view->addComponent<ui::RectMask2D>();
    GameObject* viewport = ui::createUiObject(*s.scene, "Viewport", view);
    ui::rectTransformOf(*viewport).stretchToParent();
    GameObject* content = ui::createUiObject(*s.scene, "Content", viewport);
    auto& rect = ui::rectTransformOf(*content);
    // Equal x anchors make the width a plain 600, while the y anchors stretch the row to the
    // viewport's height. With the pivot on the left edge, a wider row extends to the right and the
    // first card stays put.
    rect.setAnchors({0, 0}, {0, 1});
    rect.setPivot({0, 0.5f});
    rect.setSizeDelta({600, 0});
    auto* grid = content->addComponent<ui::GridLayoutGroup>();
    // A card is as large as the view, so one fills it at a time. With the gap, cards start 620
    // apart: the fourth at 3 * 620 = 1860.
    grid->setCellSize({600, 420});
    grid->setSpacing({20, 0});
    grid->setConstraint(ui::GridConstraint::FixedRowCount);
    grid->setConstraintCount(1);
    for (int i = 0; i < 4; ++i) {
        GameObject* card = picture(s, *content, "Offer" + std::to_string(i + 1), "Images/story/intro/offer",
                                   {600, 420}, {0, 0});
        auto* t = label(s, *card, "Text", kOffers[i], 40, {520, 320}, {0, -20});
        t->setLineSpacing(1.2f);
        label(s, *card, "From", i == 3 ? "新邮件 · 来自猫咪小屋" : "新邮件", 28, {480, 46}, {40, 186},
              engine::Color::white());
    }
    auto* scroll = view->addComponent<ui::ScrollRect>();
    scroll->setContent(&rect);
    scroll->setViewport(&ui::rectTransformOf(*viewport));
    scroll->setVertical(false);
    view->addComponent<ScrollViewMoreSlide>();
    story.viewRecruitmentScrollRect = scroll;

    engine::Ref<IntroSotryController> ref = &story;
    tapTarget(s, *p, "MailButton", "Images/story/intro/mail", {180, 140}, {-250, -318}, [ref] {
        if (auto* st = ref.get()) st->OnMailButtonClicked();
    });
    ProgressBarController* bar = taskBar(s, *p, "MailBar", {120, -318}, 420);
    GameObject* task = comicTask(s, *p, "Task", "点信封，看下一封邮件", {0, -410});
    // Tested apart from the story, so a full bar hides the hint even when the story is gone.
    engine::Ref<GameObject> hint = task;
    bar->maximumEvent.addListener([ref, hint](float) {
        if (auto* st = ref.get()) st->OnViewRecruitmentProgressBarMax();
        if (GameObject* h = hint.get()) h->SetActive(false);
    });
    story.viewRecruitmentProgressBar = bar;
}

// Puts two pictures of the worker in the same spot at the same size, and only the working one
// starts active. The story receives both objects and the tap on the first.
void stretch(Screen& s, StoryPage& page, IntroSotryController& story) {
    GameObject* p = comicPanel(s, page, "Stretch", "Images/story/intro/p05_office", story.Y_05);
    comicCaption(s, *p, "Caption", "看了一晚上，腰都直不起来了。", {0, 372});
    engine::Ref<IntroSotryController> ref = &story;
    ui::Button* working =
        tapTarget(s, *p, "Working", "Images/story/intro/working", {500, 440}, {0, -170}, [ref] {
            if (auto* st = ref.get()) st->OnWorkingClicked();
        });
    // A child of the working picture, so the prompt disappears when that picture is switched off;
    // the bubble hangs on the stretching picture in the same way.
    comicTask(s, working->gameObject(), "Task", "点一点累坏的我", {0, 460});
    GameObject* stretchGO =
        comicPicture(s, *p, "Stretching", "Images/story/intro/stretch", {500, 440}, {0, -170});
    comicBubble(s, *stretchGO, "Bubble", "啊——伸个大懒腰！", {210, 300}, {420, 170}, false);
    stretchGO->SetActive(false);
    story.workingGO = &working->gameObject();
    story.stretchGO = stretchGO;
}

} // namespace

// Adds the title and the first five panels in story order. City and desk only show pictures and
// text; lights, mails and stretch also fill the story's fields. The title is placed from Y_01, so
// it follows the first panel when that moves.
void buildIntroOffice(Screen& s, StoryPage& page, IntroSotryController& story) {
    GameObject* title = ui::createUiObject(*s.scene, "Title", page.page);
    placeOnPage(*title, {900, 120}, story.Y_01 - 690);
    label(s, *title, "Text", "序章 · 来到猫咪小屋", 64, {900, 120}, {0, 0});

    GameObject* city = comicPanel(s, page, "City", "Images/story/intro/p01_city", story.Y_01);
    comicCaption(s, *city, "Caption", "晚上十点，整栋楼只剩下我还在加班。", {0, 372});
    comicBubble(s, *city, "Bubble", "又是最后一个走……", {200, 160}, {400, 170}, false);
    lights(s, page, story);
    GameObject* desk = comicPanel(s, page, "Desk", "Images/story/intro/p03_desk", story.Y_03);
    comicCaption(s, *desk, "Caption", "回到家，手头的活儿还是没做完。", {0, 372});
    comicBubble(s, *desk, "Bubble", "这样的日子，什么时候是个头啊……", {-200, 220}, {470, 200}, true);
    mails(s, page, story);
    stretch(s, page, story);
}

} // namespace game::story_scene
