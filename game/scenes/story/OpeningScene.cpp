// The opening: a loading screen (a cat and a bar that fills in jumps, then fades away), then the
// job-hunting cut-in: the job seeker hands in an application to one company after another until
// the cat house's card comes in, then the job-hunting page of the next morning, which goes on to the
// story (either part skips straight to the house).
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/scenes/story/FirstRunScenes.h"
#include "game/scenes/story/JobHuntPage.h"
#include "game/scenes/story/StoryMoves.h"
#include "game/scenes/story/StoryScreen.h"
#include "game/story/loadingBar.h"
#include "game/story/scene1.h"

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace game {

namespace {

namespace ui = engine::ui;
using engine::AnimatedProperty;
using engine::AnimatorController;
using engine::AnimatorCurve;
using engine::AnimatorState;
using engine::GameObject;
using engine::Vec2;
using namespace story_scene;

// A 640-wide card is just clear of a 1080-wide screen at 540 + 320 = 860, so 1150 leaves 290 to
// spare on either side.
constexpr float kOffStage = 1150; // a card waiting to come in, or gone, is this far from the middle

struct Company {
    const char* name;
    const char* job;
};
// The order counts: entry i supplies the text for picture company_(i + 1) and for the animator
// kept in scene1's company(i + 1). The cat house has to stay last, and a sixth entry would run
// past the five-element `cards` array.
constexpr std::array<Company, 5> kCompanies{{
    {"喵喵科技", "招聘：程序员\n要求：十年经验"},
    {"汪汪物流", "招聘：快递员\n要求：跑得比狗快"},
    {"大海鱼干厂", "招聘：品鱼师\n要求：不偷吃"},
    {"毛线球玩具", "招聘：设计师\n要求：不怕猫抓"},
    {"猫咪小屋", "招聘：铲屎官\n包吃包住，天天撸猫！"},
}};

// Builds the cover that lies over the opening while the bar fills. gameMask reaches the bar
// through loadingBar, and loadingBar gets the animator. The idle state raises "loadstart", which
// calls gameMask, and the "close" trigger starts the fade that ends in "closed".
ui::Text* loadingScreen(Screen& s, engine::Scene& scene) {
    GameObject* screen =
        picture(s, *s.canvas, "LoadingScreen", "Images/story/loading_bg", {1080, 1920}, {0, 0});
    auto* group = screen->addComponent<ui::CanvasGroup>();
    screen->getComponent<ui::Image>()->setRaycastTarget(true); // nothing under it is pressed yet

    GameObject* frame = picture(s, *screen, "BarFrame", "Images/ui/progress_frame", {760, 70}, {0, -520});
    frame->getComponent<ui::Image>()->setType(ui::ImageType::Sliced);
    GameObject* fill = picture(s, *frame, "Bar", "Images/ui/progress_fill", {740, 50}, {0, 0});
    auto* bar = fill->getComponent<ui::Image>();
    bar->setType(ui::ImageType::Filled);
    bar->setFillMethod(engine::FillMethod::Horizontal);
    // Starts empty to agree with the "0%" of the label made next.
    bar->setFillAmount(0);
    ui::Text* percent = label(s, *screen, "BarText", "0%", 46, {300, 70}, {0, -610});
    label(s, *screen, "Tip", "小猫正在打盹，马上就好……", 44, {900, 80}, {0, -430});

    auto* loading = screen->addComponent<loadingBar>();
    loading->bar = bar;
    loading->barText = percent;
    auto* mask = screen->addComponent<gameMask>();
    mask->loadingbar = loading;

    Moves moves;
    // Key and event times are fractions of a state's length, so an event at 1 comes at its end:
    // "loadstart" after 0.3 seconds, "closed" once the 0.5-second fade has run out.
    moves.idle({}, {event(1, "loadstart")}, 0.3f)
        .on("close", 0.5f, {curve(AnimatedProperty::Alpha, {{0, 1}, {1, 0}}, engine::Ease::Linear)},
            {event(1, "closed")});
    engine::Animator* ani = moves.attach(*screen, scene.engine().log());
    // The Alpha curve drives the group and not one image, so that the background, bar and texts
    // fade together.
    ani->bindAlpha(*group);
    engine::Ref<gameMask> m = mask;
    ani->addEventHandler("loadstart", [m](const engine::AnimatorEvent&) {
        if (auto* g = m.get()) g->loadstart();
    });
    engine::Ref<GameObject> o = screen;
    // Fading alone would leave the screen's raycast target lying over the stage, so the object is
    // switched off as well.
    ani->addEventHandler("closed", [o](const engine::AnimatorEvent&) {
        if (auto* g = o.get()) g->SetActive(false);
    });
    loading->ani = ani;
    return percent;
}

} // namespace

// Everything of the cut-in hangs under one stretched stage, so a single animator can carry it all
// away. The job-hunting page and the loading screen are children of the canvas instead and stay
// put when the stage leaves. scene1 receives the animators as they are built and plays the cut-in
// through them.
void buildOpeningScene(engine::Scene& scene, const engine::LaunchOptions&) {
    Screen s = openScreen(scene, "Images/story/sky_bg");
    engine::Log& log = scene.engine().log();
    GameObject* stage = ui::createUiObject(scene, "Stage", s.canvas);
    ui::rectTransformOf(*stage).stretchToParent();
    auto* cut = stage->addComponent<scene1>();

    // The street slides on a little with every application; the clouds drift faster.
    GameObject* street = picture(s, *stage, "Street", "Images/story/street", {2400, 900}, {0, -560});
    GameObject* clouds = picture(s, *stage, "Clouds", "Images/story/clouds", {2400, 420}, {0, 640});
    // The third element points at the scene1 field that is to receive the animator, so one loop
    // body can set up both layers.
    for (auto [o, step, ref] :
         {std::tuple{street, 120.0f, &cut->bg}, std::tuple{clouds, 150.0f, &cut->bg1}}) {
        Moves moves;
        moves.idle();
        const char* keys[] = {"a", "b", "c", "d"};
        // Each slide begins where the one before it ended: the street goes 0 to -120 on "a", -120
        // to -240 on "b", and so on to -480. Triggers fired out of order would make the layer
        // jump. The clouds end at -600, still inside the (2400 - 1080) / 2 = 660 that a 2400-wide
        // picture has to spare on a 1080-wide screen.
        for (int i = 0; i < 4; ++i)
            moves.on(keys[i], 0.8f, {slideX(-step * float(i), -step * float(i + 1))});
        *ref = moves.attach(*o, log);
    }

    std::array<engine::Ref<engine::Animator>*, 5> cards{&cut->company1, &cut->company2, &cut->company3,
                                                        &cut->company4, &cut->company5};
    for (size_t i = 0; i < kCompanies.size(); ++i) {
        // The first card is already in the middle when the stage appears; the others wait off to
        // the right.
        float startX = i == 0 ? 0 : kOffStage;
        GameObject* card =
            picture(s, *stage, "Company" + std::to_string(i + 1),
                    "Images/story/company_" + std::to_string(i + 1), {640, 760}, {startX, 260});
        label(s, *card, "Name", kCompanies[i].name, 64, {560, 100}, {0, 190});
        label(s, *card, "Job", kCompanies[i].job, 42, {560, 180}, {0, -10}, kSoftInk);
        Moves moves;
        // The flat idle curve pins a card to its starting place. "in" then brings it from 1150 to
        // 0, and "move" takes it from 0 out to -1150 on the left.
        moves.idle({slideX(startX, startX)})
            .on("in", 0.6f, {slideX(kOffStage, 0)})
            .on("move", 0.6f, {slideX(0, -kOffStage)});
        *cards[i] = moves.attach(*card, log);
    }

    GameObject* seeker = picture(s, *stage, "JobSeeker", "Images/story/job_seeker", {420, 600}, {-300, -520});
    {
        Moves moves;
        moves.idle();
        // All four triggers play the same hop. Its -520 is the height the seeker was placed at
        // above, so the two values must change together, or the figure would jump to another
        // level.
        for (const char* pose : {"one", "two", "three", "four"})
            moves.on(pose, 0.5f, {hop(-520)});
        cut->ani = moves.attach(*seeker, log);
    }

    ui::Text* status =
        label(s, *stage, "Status", "找工作中……点「投递简历」试试看！", 44, {980, 80}, {0, 720});
    engine::Ref<scene1> c = cut;
    engine::Ref<ui::Text> st = status;
    // Shares its place and size with the deliver button, so only one of the two may be active at a
    // time. It waits switched off until the last application is in.
    ui::Button* go = button(s, *stage, "GoButton", "去应聘！", "pink", {400, 150}, {230, -760}, [c] {
        if (auto* cutIn = c.get()) cutIn->Move();
    });
    go->gameObject().SetActive(false);
    engine::Ref<GameObject> goObject = &go->gameObject();
    // Made with an empty action because the real one needs a Ref to this very button, which exists
    // only after the call.
    ui::Button* deliver =
        button(s, *stage, "DeliverButton", "投递简历", "orange", {400, 150}, {230, -760}, [] {});
    engine::Ref<GameObject> deliverObject = &deliver->gameObject();
    // index is read only after deliverCV() has run, so the reply and the swap of buttons follow
    // the state that call leaves behind. The clamp keeps further presses on the last reply;
    // kReplies has entries 0 to 4, so kApplications must not exceed 4.
    deliver->onClick.addListener([c, st, goObject, deliverObject] {
        scene1* cutIn = c.get();
        if (!cutIn) return;
        cutIn->deliverCV();
        static constexpr const char* kReplies[] = {"", "第一家没有回音……再试试下一家！",
                                                   "又被拒绝了……别灰心！", "还是不行……最后一家了！",
                                                   "咦？这家招聘铲屎官！"};
        if (auto* t = st.get()) t->setText(kReplies[std::min(cutIn->index, scene1::kApplications)]);
        if (cutIn->index >= scene1::kApplications) {
            if (auto* d = deliverObject.get()) d->SetActive(false);
            if (auto* g = goObject.get()) g->SetActive(true);
        }
    });
    button(s, *stage, "SkipButton", "跳过", "grey", {220, 110}, {400, 860}, [c] {
        if (auto* cutIn = c.get()) cutIn->skipScene();
    });

    // 去应聘 slides the whole street up and away; the job-hunting page of the next morning takes its
    // place and leads on to the story.
    GameObject* jobHunt = buildJobHuntPage(s, log);
    // Moves the stage by 1920, the full height of the screen, so nothing of it is left in view at
    // the end. InCubic starts slowly: after half the time the stage has risen by 1920 * 0.125 =
    // 240. Only at the end does "jobHunt" swap the two.
    Moves leave;
    leave.idle().on("a", 0.6f,
                    {curve(AnimatedProperty::PositionY, {{0, 0}, {1, 1920}}, engine::Ease::InCubic)},
                    {event(1, "jobHunt")});
    cut->moveScene = leave.attach(*stage, log);
    engine::Ref<GameObject> page = jobHunt, stageObject = stage;
    // The page is switched on before the stage goes off, so there is no moment with neither of
    // them active.
    cut->moveScene->addEventHandler("jobHunt", [page, stageObject](const engine::AnimatorEvent&) {
        if (auto* o = page.get()) o->SetActive(true);
        if (auto* o = stageObject.get()) o->SetActive(false);
    });

    // Comes last so that it is the canvas's topmost child, over both the stage and the job-hunting
    // page.
    loadingScreen(s, scene);
}

} // namespace game
