// The introductory story's phone: three notifications from mum, then the chat, where the player
// picks three stickers to send and mum answers twice.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/scenes/story/chapters/ComicKit.h"
#include "game/scenes/story/intro/IntroPage.h"
#include "game/story/intro/IntroSotryController.h"

namespace game::story_scene {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

namespace {

// Shown twice, first on the notifications and then as the opening lines of the chat, so an edit
// here changes both. Both uses index 0 to 2.
constexpr const char* kMumSays[] = {"吃饭了吗？", "最近是不是又加班了？", "别太累了，照顾好自己。"};
// Each name completes a picture path and an object name: "cat" gives sticker_cat and Sticker_cat.
// The picker's loop and its two rows of three expect six entries.
constexpr const char* kStickers[] = {"heart", "cat", "dumpling", "sun", "star", "moon"};

// Makes one card, inactive, and returns it for the story to show. It waits above the phone's
// screen: the centre is at 560 and the lower edge at 560 - 75 = 485, while the screen's top edge
// is at 816 / 2 = 408 and the mask clips what lies beyond. The index picks both the text and the
// story method a click calls.
GameObject* notification(Screen& s, GameObject& screen, int index, IntroSotryController& story) {
    GameObject* card = picture(s, screen, "Notification" + std::to_string(index),
                               "Images/story/intro/notification", {460, 150}, {0, 560});
    // The image is the button's target graphic and has to be hit by the pointer for the card to be
    // clickable.
    card->getComponent<ui::Image>()->setRaycastTarget(true);
    card->addComponent<ui::CanvasGroup>();
    label(s, *card, "From", "妈妈", 30, {300, 40}, {30, 36}, kSoftInk)
        ->setAlignment(ui::TextAnchor::MiddleLeft);
    label(s, *card, "Text", kMumSays[index], 32, {320, 60}, {40, -16})
        ->setAlignment(ui::TextAnchor::MiddleLeft);
    engine::Ref<IntroSotryController> ref = &story;
    auto* b = card->addComponent<ui::Button>();
    b->setTargetGraphic(card->getComponent<ui::Image>());
    b->onClick.addListener([ref, index] {
        auto* st = ref.get();
        if (!st) return;
        if (index == 0) st->OnNotification0Clicked();
        if (index == 1) st->OnNotification1Clicked();
        if (index == 2) st->OnNotification2Clicked();
    });
    card->SetActive(false);
    return card;
}

// Groups the avatar and the bubble under one object, so a caller can hide the whole line with a
// single SetActive. y is the line's centre, measured from the parent's centre.
GameObject* mumLine(Screen& s, GameObject& parent, const std::string& name, const std::string& text,
                    float y) {
    GameObject* line = ui::createUiObject(*s.scene, name, &parent);
    place(*line, {0.5f, 0.5f}, {460, 150}, {0, y});
    picture(s, *line, "Avatar", "Images/story/intro/mum_avatar", {70, 70}, {-190, -30});
    comicBubble(s, *line, "Bubble", text, {40, 0}, {370, 150}, false, 30);
    return line;
}

// Builds the conversation as one tall column that starts inactive and low on the screen. The first
// line sits at 400 - 600 = -200, inside the screen, but the third at 140 - 600 = -460, with its
// centre below the lower edge at -408. The story gets the column and both answers, which are
// hidden separately.
void chat(Screen& s, GameObject& screen, IntroSotryController& story) {
    GameObject* column = ui::createUiObject(*s.scene, "Chat", &screen);
    place(*column, {0.5f, 0.5f}, {460, 900}, {0, -600});
    for (int i = 0; i < 3; ++i)
        mumLine(s, *column, "Mum" + std::to_string(i + 1), kMumSays[i], 400.0f - 130.0f * i);
    // Holds the player's sent stickers and mum's reply to them, so both appear together when it is
    // activated.
    GameObject* answer = ui::createUiObject(*s.scene, "Answer1", column);
    place(*answer, {0.5f, 0.5f}, {460, 320}, {0, -60});
    GameObject* sent = picture(s, *answer, "Sent", "Images/story/page/bubble_right", {490, 200}, {0, 50});
    sent->getComponent<ui::Image>()->setType(ui::ImageType::Sliced);
    // Pointers to the story's three separate fields let the loop fill them in order, left to right
    // at x = -150, 0 and 150.
    engine::Ref<ui::Image>* slots[] = {&story.imageInMamaMessage0, &story.imageInMamaMessage1,
                                       &story.imageInMamaMessage2};
    for (int i = 0; i < 3; ++i) {
        GameObject* img =
            picture(s, *sent, "Sticker" + std::to_string(i + 1), "", {110, 110}, {-150.0f + 150 * i, 20});
        img->getComponent<ui::Image>()->setColor(engine::Color::white());
        *slots[i] = img->getComponent<ui::Image>();
    }
    mumLine(s, *answer, "Mum", "收到啦！看到你开心，妈妈就放心了。", -110);
    answer->SetActive(false);
    GameObject* answer2 = mumLine(s, *column, "Answer2", "累了就歇一歇，想家了就回来。", -330);
    answer2->SetActive(false);
    column->SetActive(false);
    story.mamaMessagesGO = column;
    story.mamaMessage1GO = answer;
    story.mamaMessage2GO = answer2;
}

// Builds the panel with six sticker toggles and the send button. The choice itself is kept in the
// story's selectedMessages; this code only reports changes and shows the count.
void stickerPicker(Screen& s, GameObject& screen, IntroSotryController& story) {
    GameObject* input = panel(s, screen, "Input", {488, 300}, {0, -258});
    engine::Ref<IntroSotryController> ref = &story;
    ui::Button* send = button(s, *input, "SendButton", "发送 0/3", "green", {240, 70}, {0, -112}, [ref] {
        if (auto* st = ref.get()) st->OnSendMessageButtonClicked();
    });
    // Finds the button's text by the object name "Caption" and uses the result at once, so that
    // child has to keep its name.
    engine::Ref<ui::Text> sendCaption = send->gameObject().find("Caption")->getComponent<ui::Text>();
    for (int i = 0; i < 6; ++i) {
        GameObject* t = ui::createUiObject(*s.scene, std::string("Sticker_") + kStickers[i], input);
        // i % 3 gives the column and i < 3 the upper row: i = 4 lands at x = 0, y = -32.
        place(*t, {0.5f, 0.5f}, {120, 120}, {-150.0f + float(i % 3) * 150, i < 3 ? 70.0f : -32.0f});
        GameObject* face = picture(
            s, *t, "Sticker", std::string("Images/story/intro/sticker_") + kStickers[i], {104, 104}, {0, 0});
        face->getComponent<ui::Image>()->setRaycastTarget(true);
        GameObject* check = picture(s, *t, "Check", "Images/story/page/ring", {124, 124}, {0, 0});
        auto* toggle = t->addComponent<ui::Toggle>();
        toggle->setGraphic(check->getComponent<ui::Image>());
        toggle->setIsOnWithoutNotify(false);
        engine::Ref<ui::Toggle> self = toggle;
        toggle->onValueChanged.addListener([ref, self, sendCaption](bool) {
            auto* st = ref.get();
            if (!st || !self.get()) return;
            // The story handles the change first, and the caption is then read from its list, so
            // the number shows what the story holds after the toggle.
            st->OnMessageToggle(*self);
            if (auto* c = sendCaption.get())
                c->setText("发送 " + std::to_string(st->selectedMessages.size()) + "/3");
        });
    }
    input->SetActive(false);
    story.inputGO = input;
}

} // namespace

// The cards, chat and picker are children of the masked screen and are clipped to it. The caption
// and task belong to the panel instead, because they lie outside the screen, which spans 390 down
// to -426, at 430 and -452.
void buildIntroPhone(Screen& s, StoryPage& page, IntroSotryController& story) {
    GameObject* p = comicPanel(s, page, "Phone", "Images/story/intro/p08_phone", story.Y_08);
    GameObject* screen = ui::createUiObject(*s.scene, "Screen", p);
    place(*screen, {0.5f, 0.5f}, {488, 816}, {0, -18});
    screen->addComponent<ui::RectMask2D>();
    story.notification0GO = notification(s, *screen, 0, story);
    story.notification1GO = notification(s, *screen, 1, story);
    story.notification2GO = notification(s, *screen, 2, story);
    chat(s, *screen, story);
    stickerPicker(s, *screen, story);
    comicCaption(s, *p, "Caption", "手机响了，是妈妈发来的消息。", {0, 430});
    comicTask(s, *p, "Task", "点开消息，选三个表情回复妈妈", {0, -452});
}

} // namespace game::story_scene
