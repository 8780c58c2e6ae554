// The shopkeeper's dialogue: the name the contract takes, the selling counter's lines and its
// single payment, and when the house shows the tutorial at all.
#include "StoryTestSupport.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/SaveSlots.h"
#include "game/economy/FishCoinController.h"
#include "game/economy/bagManager.h"
#include "game/economy/itemButton.h"
#include "game/manager/GameManager.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/story/FirstRunScenes.h"
#include "game/story/scene2.h"

#include <gtest/gtest.h>

namespace {

using game::scene2;

// Each test builds the whole main scene on a temporary data folder, plays the dialogue mostly
// through scripted clicks on its buttons, and then reads the line shown, the dialogue's index and
// the saved state. `house` prepares the folder and fills `parts` while the scene loads, so `parts`
// and the handles taken from it are usable only after that and only while `game` lives.
// `toTheContract` and `sign` bring the dialogue to the points where the tests begin to differ. A
// restart is played by letting one House go out of scope and building another on the same folder.
struct House {
    std::unique_ptr<engine::TestGame> game;
    game::MainSceneParts parts;
    scene2& dialogue() { return *parts.tutorial.dialogue.get(); }
    void press(int times = 1) {
        for (int i = 0; i < times; ++i)
            game->runScript("click TutorialCanvas/Tutorial/DialogBox/NextButton");
    }
    std::string line() { return dialogue().dialogText->text(); }
    bool tutorialShown() { return parts.tutorial.root->activeInHierarchy(); }
};

// The house on a data folder, after its first frames; `skip` as --skip-tutorial. Unless the
// folder already holds a game, 新的游戏 in the menu writes a new one first.
House house(const std::filesystem::path& folder, bool skip = false) {
    // This check is what lets a second call on the same folder act as a restart: it finds the
    // earlier save and leaves it alone, where an unconditional new game would start over.
    if (game::listSlotFiles(game::slotFolderIn(folder)).empty()) {
        // The menu is a game of its own and is destroyed at the end of this block, before the
        // house opens the same folder.
        auto menu = story_test::gameOn(folder);
        menu->load(std::string(game::kMenuSceneName));
        menu->step(2);
        menu->runScript("click Canvas/NewGameButton");
    }
    House h;
    h.game = story_test::gameOn(folder);
    engine::LaunchOptions options;
    // The switch has to be in `options` before the load below, because the scene builder receives
    // them there.
    if (skip) options.switches.push_back("--skip-tutorial");
    // The builder is called here directly, with a scene name given by hand, so that the test can
    // pass its own options and keep the returned parts. The lambda holds `h` and `options` by
    // reference, so it must run before this function returns.
    h.game->load([&](engine::Scene& s) { h.parts = game::buildMainSceneParts(s, options); }, "mainScene");
    h.game->step(3);
    return h;
}

// Plays the interview up to the contract waiting for a name.
void toTheContract(House& h) {
    // Two presses, a second of game time and a third press: the wait belongs between them because
    // the last press is meant for the contract once it is open.
    h.press(2);
    h.game->stepSeconds(1); // the contract unrolls
    h.press();
}

void sign(House& h, const std::string& typed) {
    // The text goes into the field in one piece instead of key by key, so what the tests see is
    // the check made when the name is confirmed.
    h.dialogue().nameInput->setText(typed);
    h.game->runScript("click TutorialCanvas/Tutorial/ContractPanel/ConfirmButton");
}

TEST(Tutorial, TheContractTakesANameWithoutSpacesOrEmojiAndShowsItAsTyped) {
    struct Case {
        std::string typed;
        std::string line; // what the shopkeeper answers
        bool signs;
    };
    // The expected answer for this name holds twelve of its 200 letters: a long name is accepted
    // and cut, not refused.
    const std::string longName(200, 'a');
    // The first three names are refused: an ASCII space, the full-width space U+3000, and an emoji
    // given as its four UTF-8 bytes. The other three sign: an empty name is answered with 铲屎官 in
    // its place, the long one is shortened, and one that looks like a size tag appears letter for
    // letter.
    for (const Case& c : {Case{"小 明", "不能包含空格", false}, Case{"小\u3000明", "不能包含空格", false},
                          Case{"喵\xF0\x9F\x98\xBA", "名字里不能有表情符号哦", false},
                          Case{"", "好的，铲屎官，欢迎你成为这里的一员！", true},
                          Case{longName, "好的，aaaaaaaaaaaa，欢迎你成为这里的一员！", true},
                          Case{"<size=300>喵", "好的，<size=300>喵，欢迎你成为这里的一员！", true}}) {
        engine::TemporaryFolder folder;
        // A folder for each case, since a finished signature cannot be taken back and every case
        // needs a new game that opens with the tutorial.
        ASSERT_TRUE(folder.create("tutorial-name", nullptr));
        House h = house(folder.path());
        ASSERT_TRUE(h.tutorialShown()) << "a new game starts with the tutorial";
        toTheContract(h);
        EXPECT_FALSE(h.dialogue().dialogButton->activeSelf()) << "the player must sign first";
        sign(h, c.typed);
        EXPECT_EQ(h.line(), c.line) << c.typed;
        EXPECT_EQ(h.dialogue().dialogButton->activeSelf(), c.signs) << c.typed;
        EXPECT_EQ(h.dialogue().shitCleaner->gameObject().activeSelf(), c.signs) << c.typed;
        // The name is never read as markup.
        EXPECT_EQ(h.dialogue().dialogText->supportRichText(), !c.signs) << c.typed;
        if (!c.signs) {
            sign(h, "小明");
            EXPECT_EQ(h.line(), "好的，小明，欢迎你成为这里的一员！") << "typing again and confirming signs";
        }
        // In every case a name has been signed by now, either the case's own or 小明 after a
        // refusal, so this one must not replace it.
        sign(h, "又一个名字");
        EXPECT_NE(h.dialogue().playerName, "又一个名字") << "a second press after signing changes nothing";
        EXPECT_TRUE(h.game->errors().empty());
    }
}

TEST(Tutorial, QuittingHalfWayStartsItAgainFromTheFirstLine) {
    engine::TemporaryFolder folder;
    ASSERT_TRUE(folder.create("tutorial-quit", nullptr));
    {
        // The inner scope destroys the first game before the second one opens the folder, as a
        // real restart would.
        House h = house(folder.path());
        toTheContract(h);
        sign(h, "小明");
        // These presses carry the dialogue beyond the signature, so there is progress that the
        // quit must not keep.
        h.press(3);
        h.game->runScript("quit");
    }
    House again = house(folder.path());
    ASSERT_TRUE(again.tutorialShown());
    EXPECT_EQ(again.dialogue().textIndex, scene2::kInterview);
    EXPECT_EQ(again.line(), "欢迎光临！你就是来应聘的年轻人吧？");
    // The single file is the one 新的游戏 wrote from the menu; a second would mean that building the
    // house had created another save.
    EXPECT_EQ(game::listSlotFiles(game::slotFolderIn(folder.path())).size(), 1u) << "nothing saved at Start";
}

TEST(Tutorial, FinishingItMovesTheProgressOnAndSavesAndTheNextHouseHasNoTutorial) {
    engine::TemporaryFolder folder;
    ASSERT_TRUE(folder.create("tutorial-end", nullptr));
    {
        House h = house(folder.path());
        toTheContract(h);
        sign(h, "小明");
        // Each press shows one line, and the seventh closes the box instead of showing another.
        h.press(7); // 3.1 .. 6, then 7 hides the box
        EXPECT_FALSE(h.dialogue().dialogUI->activeSelf());
        // No press brings the shop's line. It comes by itself after a pause, so game time has to
        // pass before the text is read.
        h.game->stepSeconds(2); // the house alone for a moment, then the shop's line
        EXPECT_EQ(h.line(), "我的商店里会经常更新各种<color=orange>猫咪用品</color>。");
        h.press(2);
        EXPECT_FALSE(h.dialogue().dialogUI->activeSelf());
        EXPECT_TRUE(h.parts.tutorial.hand->activeSelf()) << "the hand points at 商店";
        // This reads the progress held in memory; that it also reached the disk is shown by the
        // second house below.
        EXPECT_EQ(h.parts.house.persistence->GetGameData()->gameProgress,
                  game::GlobalVars::GameProgress::MainScene);
        h.press(3); // further presses (first litter, first quest) only hide the box
        EXPECT_FALSE(h.dialogue().dialogUI->activeSelf());
    }
    // Built without the skip switch, so only the saved progress can be what hides the tutorial
    // here.
    House again = house(folder.path());
    EXPECT_FALSE(again.tutorialShown());
    EXPECT_TRUE(again.parts.ui.mainUI->activeSelf());

    engine::TemporaryFolder fresh;
    ASSERT_TRUE(fresh.create("tutorial-skip", nullptr));
    // A fresh folder holds a new game whose tutorial is not done, which leaves the switch as the
    // only reason for it to be hidden.
    House skipped = house(fresh.path(), /*skip=*/true);
    EXPECT_FALSE(skipped.tutorialShown()) << "--skip-tutorial";
    EXPECT_TRUE(skipped.parts.ui.mainUI->activeSelf());
}

TEST(Tutorial, TheCounterBuysTheLitterOnceForWhatTheShopkeeperOffers) {
    engine::TemporaryFolder folder;
    ASSERT_TRUE(folder.create("tutorial-counter", nullptr));
    // Skipping the tutorial leaves the dialogue free for the counter, which `sell` opens below.
    House h = house(folder.path(), /*skip=*/true);
    auto& gm = *h.parts.house.gm.get();
    gm.recieveItem("嘿咻三连团1", 1);
    gm.recieveItem("树桩茶几33", 1); // no litter: the shopkeeper does not buy furniture here
    auto* purse = h.parts.economy.fishCoins.get();
    // Taken before the sale, so the checks compare a difference and do not depend on how many
    // coins a new game starts with.
    const int32_t before = purse->money->fishCoin;

    h.dialogue().sell();
    EXPECT_EQ(h.line(), "是要卖东西啊！请让我看看你要卖的东西吧！");
    h.press(2); // 13 opens the bag; 14 waits for it
    EXPECT_EQ(h.dialogue().textIndex, scene2::kChoosing);
    ASSERT_TRUE(h.dialogue().bagUI->activeSelf());
    game::bagManager& bag = *h.parts.tutorial.bag.get();
    EXPECT_TRUE(bag.itemButtons[0]->gameObject().activeSelf());
    EXPECT_FALSE(bag.itemButtons[1]->gameObject().activeSelf()) << "one slot: the litter only";

    // The slot must be clicked before the sell button: the first click chooses the item, the
    // second asks the shopkeeper for an offer.
    h.game->runScript("click TutorialCanvas/Tutorial/SellBag/Slots/0\n"
                      "click TutorialCanvas/Tutorial/SellBag/SellButton");
    EXPECT_EQ(h.line(), "是硬屎啊！这个的话我可以用100小鱼干买下！");
    h.game->runScript("click TutorialCanvas/Tutorial/OfferRow/YesButton");
    EXPECT_FALSE(h.dialogue().dialogUI2->activeSelf()) << "a second tap finds no offer to take";
    // Called directly, past the buttons, to show that the sale itself does not pay or take an item
    // again once the offer is settled.
    bag.sell(); // and the bag's own sale again sells nothing
    EXPECT_EQ(purse->money->fishCoin, before + game::bagManager::kSalePrice) << "paid once";
    EXPECT_EQ(gm.itemCount("嘿咻三连团1"), 0);
    EXPECT_EQ(gm.itemCount("树桩茶几33"), 1);
    EXPECT_EQ(h.line(), "感谢惠顾！欢迎随时再来！ ");
    h.press();
    EXPECT_FALSE(h.dialogue().dialogUI->activeSelf());

    // Backing out pays nothing.
    gm.recieveItem("嘿咻三连团1", 1);
    h.dialogue().sell();
    h.press(2);
    EXPECT_EQ(h.dialogue().textIndex, scene2::kChoosing);
    h.game->runScript("click TutorialCanvas/Tutorial/SellBag/Slots/0\n"
                      "click TutorialCanvas/Tutorial/SellBag/SellButton\n"
                      "click TutorialCanvas/Tutorial/OfferRow/NoButton");
    EXPECT_EQ(h.line(), "哎呀不卖了吗？有什么需要的话欢迎再来！ ");
    // The balance still includes the first sale, so equality with that sum means the refused offer
    // added nothing.
    EXPECT_EQ(purse->money->fishCoin, before + game::bagManager::kSalePrice);
    EXPECT_EQ(gm.itemCount("嘿咻三连团1"), 1);
    // Adding one failure per entry prints every error's text, where a check for an empty list
    // would only say that there were some.
    for (const auto& e : h.game->errors())
        ADD_FAILURE() << e;
}

} // namespace
