// The shopkeeper's dialogue in the house. On a first run it is the tutorial: the player comes for
// a job interview, signs a contract with a name, is turned into the litter scooper and is shown
// the house, the goal and the shop. Later the same box is the shop's counter, where the
// shopkeeper buys the player's litter through the bag. Each press of the dialogue button shows
// the line `textIndex` names and moves it on:
//
//   textIndex  line, effects                                            next
//   1          "说好的面试呢？", the job seeker appears and speaks        2
//   2          the contract unrolls (contract1 then shows its panel)    3
//   3          "这不重要嘛。。。"; the button hides until a name is signed  3.1
//   3.1 .. 4.2 the transformation and the tour                         4 .. 5
//   5          the goal; the house and its interface come in            6
//   6, 7       the cats' wishes, then the box hides (for resumeAfter s)  7, 8
//   8, 9       the shop, and where to find it                           9, 9.1
//   9.1        hides the box; the tutorial is over (`finished`)         9.1
//   0          the counter: "请问有什么可以帮忙的吗？" with 卖东西 / 不用了    0
//   10         after the first scoop: litter can be sold to him, the same row   10
//   12, 13     "是要卖东西啊！..." then the bag opens                      13, 14
//   14         nothing: the bag decides (15, 16 or 18)                   14
//   15         the offer for the litter, with 卖 / 不卖                    15
//   16, 18     thanks, or "not after all"; then 17 hides the box         17
//
// Nothing here is saved; the name lives only in this component. The typed name is shown as text:
// the line that holds it is drawn without markup.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Animator;
class AudioSource;
class GameObject;
} // namespace engine
namespace engine::ui {
class Image;
class InputField;
class Text;
} // namespace engine::ui

namespace game {

class scene2 final : public engine::Component {
    ENGINE_COMPONENT(scene2)
public:
    // The script's steps. Compared exactly: textIndex only ever holds one of these.
    static constexpr float kInterview = 1, kContract = 2, kSign = 3, kChanged = 3.1f, kPower = 4,
                           kLooks = 4.1f, kTour = 4.2f, kGoal = 5, kWishes = 6, kHideTour = 7, kShop = 8,
                           kWhereShop = 9, kDone = 9.1f;
    static constexpr float kCounter = 0, kSellHint = 10, kSelling = 12, kOpenBag = 13, kChoosing = 14,
                           kOffer = 15, kThanks = 16, kClose = 17, kNotSelling = 18;
    // The longest name the contract takes, in characters; longer typing is cut there.
    static constexpr int kNameLimit = 12;

    static constexpr const char* kNoSpaces = "不能包含空格";
    static constexpr const char* kContractLine = "这是什么，我根本看不懂。";

    float textIndex = kInterview;
    std::string playerName;

    engine::Ref<engine::ui::InputField> nameInput;
    engine::Ref<engine::ui::Text> dialogText;
    engine::Ref<engine::ui::Text> speakerName; // who speaks: 店长, or the player's name once signed
    engine::Ref<engine::GameObject> dialogButton, tag;
    engine::Ref<engine::ui::Image> oldMan, player, shitCleaner;
    engine::Ref<engine::GameObject> contractGO;
    engine::Ref<engine::Animator> contract; // the contract panel's animator (trigger "leave")
    engine::Ref<engine::GameObject> smoke;
    engine::Ref<engine::GameObject> gameScene, shop, gameUI;
    engine::Ref<engine::GameObject> dialogUI, dialogUI1, dialogUI2, bagUI;
    engine::Ref<engine::AudioSource> aiya, zhegema;

    // The game manager's pointing hand (shown over the shop button after line 9, hidden at the
    // counter), the bag refilled as it opens, and the end of the tutorial (the progress moves on
    // and the game saves).
    std::function<void(bool)> showHand;
    std::function<void()> fillBag;
    std::function<void()> finished;

    // After line 7 the box stays away this long, so the player sees the house, then the
    // shopkeeper comes back with the shop's lines.
    float resumeAfter = 1.5f;

    void Start() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    void dialogButtonPressed();
    void confirmName();
    void shopOpen();
    // The house without its tutorial: the script stands at its end, the shop backdrop is put away.
    void skipTutorial();
    // The counter over the house at `line` (kCounter, or kSellHint after a scoop).
    void openCounter(float line);
    void sell();
    void deal();
    // Shows the box again and presses on, as the game does when the first litter comes in or the
    // first quest comes up: during the script it goes on; after it the box just hides again.
    void showAndPress();

    // The name that would be signed now, as the player typed it.
    std::string typedName() const;
    // Whether `name` holds any white space (ASCII or Unicode: full-width space, no-break space...).
    static bool hasWhiteSpace(const std::string& name);

private:
    void say(const std::string& line, bool markup = true);
    void speaker(bool shopkeeper);
    static void show(const engine::Ref<engine::GameObject>& o, bool on);
    bool signed_ = false;
    float hiddenFor_ = 0;
    bool tourFinished_ = false;
};

} // namespace game
