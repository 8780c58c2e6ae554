// "Story_05": chapter 5 of 小樱's diary, the letter. The doorbell rings, a shadow passes the door
// and a letter from 小晴 slides under it; 小樱 and 黑豆 read it, water the balcony's three flowers as
// it asks, rub the dust off 小晴's photo, and wait at the window among the flowers in bloom.
#include "engine/anim/PathAnimator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SplinePath.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/scenes/story/chapters/ChapterPage.h"
#include "game/scenes/story/chapters/ChapterScenes.h"
#include "game/scenes/story/chapters/ComicKit.h"
#include "game/scenes/story/chapters/comic/ComicScene.h"
#include "game/story/chapter05/Story05Controller.h"
#include "game/story/comic/Dear31ErasureDemo.h"
#include "game/widgets/ProgressBarController.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;
using namespace story_scene;

// The picture names below are appended straight to this prefix, so it has to keep its trailing
// slash.
const std::string kArt = "Images/story/chapter05/";

// Makes a figure's picture a touch target that calls `press`.
void tappable(engine::SkeletonAnimation& figure, std::function<void()> press) {
    GameObject& o = figure.gameObject();
    // The figure must carry its Image on its own object: the pointer is used below without a
    // check.
    auto* image = o.getComponent<ui::Image>();
    // Touches reach the button through this image, so it has to accept raycasts for a tap to
    // register.
    image->setRaycastTarget(true);
    auto* b = o.addComponent<ui::Button>();
    b->setTargetGraphic(image);
    b->onClick.addListener(std::move(press));
}

// Builds the doorbell panel and hands the controller the bell, the progress bar and the shadow's
// walk; taps on the bell go back to the controller through OnDoorbellClick.
void doorbell(Screen& s, StoryPage& page, Story05Controller& story) {
    GameObject* hall = comicPanel(s, page, "Hall", kArt + "p1_hall", story.DOORBELL_CUTSCENE_Y);
    comicCaption(s, *hall, "Caption", "叮咚——有人按门铃！小樱竖起了耳朵。", {0, 372});
    engine::Ref<Story05Controller> ref = &story;
    // "left" and "right" appear twice, once with their pictures and once with their length of 0.5
    // seconds, and the names must agree. Both list the plain bell last, so a ring ends on the
    // resting picture.
    engine::SkeletonAnimation* bell = comicFigure(s, *hall, "Doorbell",
                                                  {{"", {kArt + "bell"}},
                                                   {"left", {kArt + "bell_left", kArt + "bell"}},
                                                   {"right", {kArt + "bell_right", kArt + "bell"}}},
                                                  {180, 216}, {260, 200}, {{"left", 0.5f}, {"right", 0.5f}});
    // The listener keeps a Ref and checks it at each tap, so a tap that comes after the controller
    // is gone does nothing.
    tappable(*bell, [ref] {
        if (auto* st = ref.get()) st->OnDoorbellClick();
    });
    story.doorbellSG = bell;
    comicTask(s, *hall, "Task", "点门铃，按响三下", {0, -300});
    story.doorbellProgressBar = taskBar(s, *hall, "DoorbellBar", {0, -380}, 520);

    // The postman's shadow crosses the door's frosted glass.
    GameObject* way = ui::createUiObject(*s.scene, "ShadowPath", hall);
    auto* path = way->addComponent<engine::SplinePath>();
    // A shallow arc, 220 units wide and 10 units higher in the middle. The shadow is placed at the
    // first point, (-110, 150), and shares the path's parent, so it does not jump when the walk
    // begins.
    path->setPoints({{-110, 150, 0}, {0, 160, 0}, {110, 150, 0}});
    GameObject* shadow = comicPicture(s, *hall, "Shadow", kArt + "shadow", {110, 140}, {-110, 150});
    auto* walk = shadow->addComponent<engine::PathAnimator>();
    walk->setPath(path);
    walk->setDuration(2.0f);
    // Hidden until its walk is wanted. The controller receives the PathAnimator, not the
    // GameObject, and can reach the object through it.
    shadow->SetActive(false);
    story.shadowGO = walk;
}

void letter(Screen& s, StoryPage& page, Story05Controller& story) {
    GameObject* floor = comicPanel(s, page, "Floor", kArt + "p2_floor", story.LETTER_CUTSCENE_Y);
    comicCaption(s, *floor, "Caption", "咦？门缝下面塞进来一封信……", {0, 372});
    // The envelope hangs under this holder, and the holder is what the controller gets, so moving
    // or hiding it takes the envelope along.
    GameObject* content = ui::createUiObject(*s.scene, "LetterContent", floor);
    place(*content, {0.5f, 0.5f}, {300, 200}, {-100, -40});
    comicPicture(s, *content, "Envelope", kArt + "envelope", {240, 160}, {0, 0});
    story.letterCutsceneContentGO = content;
    story.letterCutsceneCat1GO =
        comicPicture(s, *floor, "SakuraSurprised", kArt + "sakura_surprised", {300, 300}, {280, -200});
    GameObject* sniff =
        comicPicture(s, *floor, "SakuraSniff", kArt + "sakura_sniff", {300, 300}, {240, -210});
    comicBubble(s, *sniff, "Bubble", "是小晴的味道！", {-60, 230}, {380, 160}, false, 36);
    // The speech bubble is a child of this picture, so both stay hidden together and appear
    // together.
    sniff->SetActive(false);
    story.letterCutsceneCat2GO = sniff;
}

void reading(Screen& s, StoryPage& page, Story05Controller& story) {
    GameObject* room = comicPanel(s, page, "Reading", kArt + "p3_reading", story.READ_LETTER_CUTSCENE_Y);
    comicCaption(
        s, *room, "Letter",
        "亲爱的小樱：我在医院一切都好，别担心。阳台上的三盆花，记得帮我浇水哦。等花开了，我就回家。——小晴",
        {0, 300}, 860, 38);
    story.readLetterCutsceneCat1GO =
        comicPicture(s, *room, "CatsPuzzled", kArt + "cats_puzzled", {800, 420}, {0, -200});
    GameObject* happy = comicPicture(s, *room, "CatsHappy", kArt + "cats_happy", {800, 420}, {0, -200});
    // The happy cats have the same size and position as the puzzled ones, so showing one and
    // hiding the other reads as a change of expression in place.
    happy->SetActive(false);
    story.readLetterCutsceneCat2GO = happy;
    // The dots after the letter's last line run out as a paper-coloured cover slides off them.
    comicPicture(s, *room, "Ellipses", kArt + "ellipses", {300, 60}, {-165, 120});
    // Created after the dots so that it draws over them. It shares their centre and is 64 high
    // against their 60, which leaves 2 units to spare above and below.
    GameObject* cover = ui::createUiObject(*s.scene, "EllipsesMask", room);
    place(*cover, {0.5f, 0.5f}, {300, 64}, {-165, 120});
    auto* paper = cover->addComponent<ui::Image>();
    paper->setSprite(engine::Sprite::solid({4, 4}));
    // This has to match the paper painted in the panel's picture, or the cover shows as a patch.
    paper->setColor(engine::Color::rgba8(246, 231, 213));
    paper->setRaycastTarget(false);
    story.ellipsesMaskGO = cover;
}

void watering(Screen& s, StoryPage& page, Story05Controller& story) {
    GameObject* balcony = comicPanel(s, page, "Balcony", kArt + "p4_balcony", story.WATERING_CUTSCENE_Y);
    comicCaption(s, *balcony, "Caption", "照小晴说的，给阳台上的三盆花浇浇水吧。", {0, 372});
    std::array<engine::Ref<GameObject>, 3> pots;
    // The pots stand 300 apart, at x = -300, 0 and 300. The listener below repeats this spacing to
    // place the can, so the two must change together.
    for (int i = 0; i < 3; ++i)
        pots[size_t(i)] = comicPicture(s, *balcony, "Pot" + std::to_string(i + 1), kArt + "pot_bud",
                                       {240, 320}, {-300.0f + float(i) * 300, -150});
    engine::Ref<Story05Controller> ref = &story;
    // The three change animations show the same picture as the idle one. They matter for their
    // names and their 0.8 seconds: the listener below makes a flower bloom when one of them
    // starts.
    engine::SkeletonAnimation* can = comicFigure(
        s, *balcony, "WateringCan",
        {{"", {kArt + "can_idle"}},
         {"01idle", {kArt + "can_idle"}},
         {"watering", {kArt + "can_pour"}},
         {"01change", {kArt + "can_idle"}},
         {"02change", {kArt + "can_idle"}},
         {"03change", {kArt + "can_idle"}}},
        {300, 240}, {-220, 120},
        {{"01idle", 1.0f}, {"watering", 0.8f}, {"01change", 0.8f}, {"02change", 0.8f}, {"03change", 0.8f}});
    tappable(*can, [ref] {
        if (auto* st = ref.get()) st->OnWateringClick();
    });
    story.wateringSG = can;
    // The can pours over the flower being watered; a flower blooms as its change starts.
    std::array<engine::SpritePtr, 3> blooms;
    // The blooms are fetched once here at the pots' own size, so the listener only has to swap a
    // sprite.
    for (int i = 0; i < 3; ++i)
        blooms[size_t(i)] = s.art->picture(kArt + "pot_bloom_" + std::to_string(i + 1), {240, 320});
    engine::Ref<GameObject> canObject = &can->gameObject();
    // Runs whenever an animation starts on the can. It reads wateringFlowerNo at that moment, so
    // the controller must set the number before it starts the animation meant for that flower.
    can->addStartListener([ref, canObject, pots, blooms](const engine::TrackEntry& entry) {
        Story05Controller* st = ref.get();
        GameObject* c = canObject.get();
        if (!st || !c) return;
        // The number is a zero-based index into pots and blooms; clamping keeps it inside their
        // three entries, so 3 would be taken as 2.
        const size_t flower = size_t(std::clamp(st->wateringFlowerNo, 0, 2));
        engine::Vec3 at = c->transform().localPosition();
        // The can stands 90 to the right of its pot: flower 0 gives -210, flower 2 gives -300 +
        // 600 + 90 = 390. Height and depth stay as they were.
        at.x = -300.0f + float(flower) * 300 + 90;
        c->transform().setLocalPosition(at);
        // Idle and pouring animations stop here, having only moved the can.
        if (!entry.animationName().ends_with("change")) return;
        GameObject* pot = pots[flower].get();
        if (!pot) return;
        pot->getComponent<ui::Image>()->setSprite(blooms[flower]);
        // The bloom starts at 0.6 so that the tween has room to grow; OutBack carries it slightly
        // past full size before it settles at 1 after half a second.
        pot->transform().setLocalScale({0.6f, 0.6f, 1});
        engine::TweenManager::of(st->engine())
            .scale(pot->transform(), 1.0f, 0.5f)
            .setEase(engine::Ease::OutBack);
    });
    comicTask(s, *balcony, "Task", "点水壶浇水，每盆浇三下", {0, -330});
    story.wateringProgressBar = taskBar(s, *balcony, "WateringBar", {0, -400}, 520);
}

void photo(Screen& s, StoryPage& page, Story05Controller& story) {
    GameObject* wall = comicPanel(s, page, "Shelf", kArt + "p5_shelf", story.ERASURE_CUTSCENE_Y);
    comicCaption(s, *wall, "Caption", "柜子上的相框落满了灰。擦一擦，看看照片里是谁？", {0, 372});
    // Made before the photo because dustyPhoto takes this label as an argument. It sits below the
    // picture, whose lower edge is at -280.
    ui::Text* progress = label(s, *wall, "Progress", "0.00%", 40, {300, 60}, {0, -380});
    story.dear31ErasureDemo = dustyPhoto(s, *wall, kArt + "photo", {700, 560}, {0, 0}, progress);
}

void ending(Screen& s, StoryPage& page, Story05Controller& story) {
    GameObject* window = comicPanel(s, page, "Window", kArt + "p6_window", story.FINAL_CUTSCENE_Y);
    comicCaption(s, *window, "Caption", "花都开了。小樱坐在窗台上，望着小晴回家的路。", {0, 372});
    story.finalCutsceneDialog1GO =
        comicBubble(s, *window, "Dialog1", "小晴，花都开了，你看到了吗？", {60, 220}, {620, 190}, true);
    // Takes the same place and size as the first line, so the two are meant to be shown in turn.
    // The home button is its child and therefore stays hidden until this bubble is shown.
    GameObject* second =
        comicBubble(s, *window, "Dialog2", "我会乖乖等你回家的。", {60, 220}, {620, 190}, true);
    // The chapter's last line comes with the way home.
    ui::Button* home = button(s, *second, "HomeButton", "回到小屋", "green", {420, 140}, {-60, -560}, {});
    ui::Button* back = backToHouseButton(s);
    // The home button has no action of its own: it fires the corner button's onClick, so both
    // leave the chapter by the same route.
    home->onClick.addListener([b = engine::Ref<ui::Button>(back)] {
        if (ui::Button* house = b.get()) house->onClick.invoke();
    });
    second->SetActive(false);
    story.finalCutsceneDialog2GO = second;
}

} // namespace

void buildStory05Scene(engine::Scene& scene, const engine::LaunchOptions&) {
    Screen s = openScreen(scene, "Images/story/sky_bg");
    // The page runs from the doorbell to the closing dialogue (the controller's own checkpoints).
    StoryPage page = storyPage(s, -2700, 2894);
    // The controller has to exist before the panels are built, since the builders read its
    // checkpoint heights and store in it the objects it will drive.
    auto* story = page.page->addComponent<Story05Controller>();
    doorbell(s, page, *story);
    letter(s, page, *story);
    reading(s, page, *story);
    watering(s, page, *story);
    photo(s, page, *story);
    ending(s, page, *story); // also puts the way back to the house at the top left
    readHint(s, page, *story);
}

} // namespace game
