// The introductory story: one long comic page from the office late at night to the cat house.
// Eleven checkpoints hold the page until the panel's task is done or its transition has played:
//
//   order  at     checkpoint          done by
//   1      Y_02   office lights       three lit windows tapped (window bar full)
//   2      Y_04   job offers          three mails turned (recruitment bar full)
//   3      Y_05   stretch             a tap on the tired worker
//   4      Y_06   fridge              a tap on the closed fridge
//   5      Y_07   dumplings           eight dumplings eaten (dumpling bar full)
//   6      Y_08   mum's messages      three notifications read, three stickers sent
//   7      Y_09   grandpa's chat      the phone picked up and "yes" pressed ("no" runs away)
//   8..11  Y_10 .. Y_13  transitions  played by themselves (the page waits for them)
//
// Start actions (the first notification, the buzzing phone, the transitions) run once, when the
// page first arrives at their checkpoint. Bars keep their values in 32-bit floats, so three
// steps of 33.333332 reach exactly 100. Nothing here is saved; the way out is the scene's.
#pragma once

#include "engine/core/Ref.h"
#include "game/story/pages/StoryController.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class SkeletonAnimation;
} // namespace engine
namespace engine::ui {
class Image;
class ScrollRect;
class Toggle;
} // namespace engine::ui

namespace game {

class ProgressBarController;

class IntroSotryController final : public StoryController {
    ENGINE_COMPONENT(IntroSotryController)
public:
    // --- page positions (steps of 1000)
    float Y_01 = -6800, Y_02 = -5800, Y_03 = -4800, Y_04 = -3800, Y_05 = -2800, Y_06 = -1800, Y_07 = -800,
          Y_08 = 200, Y_09 = 1200, Y_10 = 2200, Y_11 = 3200, Y_12 = 4200, Y_13 = 5200, Y_14 = 6200,
          Y_15 = 7200, Y_16 = 8200;
    // The page's colour from transition 11 on (the night).
    std::string bgHex = "#232d37";

    // --- one flag per checkpoint
    bool buildingLightingsClosedComplete = false;
    bool viewRecruitmentComplete = false;
    bool stretchComplete = false;
    bool openRefrigeratorComplete = false;
    bool eatDumplingsComplete = false;
    bool messageComplete = false;
    bool sleepAndMessageComplete = false;
    bool transitionComplete_10 = false;
    bool transitionComplete_11 = false;
    bool transitionComplete_12 = false;
    bool transitionComplete_13 = false;

    // --- the scene's parts
    engine::Ref<ProgressBarController> buildingWindowLightingsProgressBar, viewRecruitmentProgressBar,
        eatDumplingsProgressBar;
    engine::Ref<engine::ui::ScrollRect> viewRecruitmentScrollRect; // carries a ScrollViewMoreSlide
    engine::Ref<engine::GameObject> workingGO, stretchGO;
    engine::Ref<engine::GameObject> closedRefrigeratorGO, openedRefrigeratorGO;
    engine::Ref<engine::SkeletonAnimation> eatDumplingsSG;
    engine::Ref<engine::GameObject> notification0GO, notification1GO, notification2GO; // with fading groups
    engine::Ref<engine::GameObject> inputGO, mamaMessagesGO, mamaMessage1GO, mamaMessage2GO;
    engine::Ref<engine::ui::Image> imageInMamaMessage0, imageInMamaMessage1, imageInMamaMessage2;
    std::vector<engine::Ref<engine::ui::Toggle>> selectedMessages;
    engine::Ref<engine::SkeletonAnimation> sleepAndMessageSG, wakeSG, noButtonSG;
    engine::Ref<engine::GameObject> phoneInSleepSG;
    engine::Ref<engine::GameObject> grandpaChatBox, grandpaMessages, grandpaMessage1, noButtonGO;
    engine::Ref<engine::ui::Image> transition10_11Mask; // with a fading group
    engine::Ref<engine::GameObject> transition11m1SG, transition11m2SG, transition11m3SG, transition11m4SG;
    engine::Ref<engine::GameObject> transition12m1SG;
    engine::Ref<engine::GameObject> transition13manSG, transition13m1SG, transition13m2SG, transition13m3SG;

    void Awake() override;
    bool EnableDrag() override;

    // --- task handlers, bound in the scene
    void OnBuildingWindowLightingClicked(engine::GameObject& current);
    void OnBuildingWindowLightingsProgressBarMax();
    void OnMailButtonClicked();
    void OnViewRecruitmentProgressBarMax();
    void OnWorkingClicked();
    void OnRefrigeratorClicked();
    void OnDumplingClicked(engine::GameObject& current);
    void OnDumplingProgressBarMax();
    void OnNotification0Clicked();
    void OnNotification1Clicked();
    void OnNotification2Clicked();
    void OnMessageToggle(engine::ui::Toggle& current);
    void OnSendMessageButtonClicked();
    void NextMessage();
    void OnPhoneInSleepSGClicked();
    void OnChatBoxYesButtonClicked();
    void OnChatBoxNoButtonClicked();

private:
    void passNotification(engine::GameObject* from, engine::GameObject* to, float toY);
    void ringFirstNotification();
    void transition10();
    void transition11();
    void transition12();
    void transition13();

    bool messagesSent_ = false;
    bool noButtonRan_ = false;
};

} // namespace game
