/*
 * Runs the dialogue as a state machine on textIndex: a press carries out the current step and
 * usually sets the next one. Update() presses by itself after the pause at kShop, and
 * confirmName() brings back the button that the signing step hides. openCounter(), shopOpen(),
 * sell() and deal() each set a step and press once, so they enter the script at that point. say()
 * and speaker() fill the box, and unset references are passed over.
 */
#include "game/story/scene2.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8Text.h"

namespace game {

namespace {

constexpr engine::Color kSpeaking{1, 1, 1, 1};
constexpr engine::Color kListening{0.5f, 0.5f, 0.5f, 1};

// The name a contract signed with nothing written on it carries.
constexpr const char* kNoName = "铲屎官";
constexpr const char* kNoEmoji = "名字里不能有表情符号哦";

void tint(const engine::Ref<engine::ui::Image>& image, engine::Color c) {
    if (auto* i = image.get()) i->setColor(c);
}

// Works on decoded code points, not on UTF-8 bytes. The spaces from U+2000 to U+200A are covered
// by the range in the default case.
bool isWhiteSpace(char32_t cp) {
    switch (cp) {
    case U' ':
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return cp >= 0x2000 && cp <= 0x200A;
    }
}

// Pictographs the game's font has no face for: emoji and their joiners and variation selectors.
bool isEmoji(char32_t cp) {
    return cp >= 0x1F000 || (cp >= 0x2600 && cp <= 0x27BF) || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F);
}

} // namespace

void scene2::Start() {
    show(tag, true);
    show(dialogButton, true);
    if (auto* input = nameInput.get()) input->setCharacterLimit(kNameLimit);
}

void scene2::Update() {
    // Time is counted only at kShop, after kHideTour has put the box away. The press moves
    // textIndex on to kWhereShop, so it happens once per pause.
    if (textIndex != kShop) return;
    hiddenFor_ += time().deltaTime;
    if (hiddenFor_ < resumeAfter) return;
    hiddenFor_ = 0;
    dialogButtonPressed();
}

// A reference field added to this class needs its own line here, or the map is not applied to it.
void scene2::remapRefs(const engine::RefRemap& map) {
    map.apply(nameInput);
    map.apply(dialogText);
    map.apply(speakerName);
    map.apply(dialogButton);
    map.apply(tag);
    map.apply(oldMan);
    map.apply(player);
    map.apply(shitCleaner);
    map.apply(contractGO);
    map.apply(contract);
    map.apply(smoke);
    map.apply(gameScene);
    map.apply(shop);
    map.apply(gameUI);
    map.apply(dialogUI);
    map.apply(dialogUI1);
    map.apply(dialogUI2);
    map.apply(bagUI);
    map.apply(aiya);
    map.apply(zhegema);
}

void scene2::show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.get()) g->SetActive(on);
}

void scene2::say(const std::string& line, bool markup) {
    auto* text = dialogText.get();
    if (!text) return;
    // Set with every line because the same text object is reused: the line with the signed name
    // turns markup off, and the next one may need it for its colour tags.
    text->setSupportRichText(markup);
    text->setText(line);
}

// Sets the name and the tints together. player and shitCleaner are tinted alike because both stand
// for the player, before and after signing. Markup is off because the name can be typed text.
void scene2::speaker(bool shopkeeper) {
    if (auto* name = speakerName.get()) {
        name->setSupportRichText(false);
        name->setText(shopkeeper ? "店长" : (playerName.empty() ? "我" : playerName));
    }
    tint(oldMan, shopkeeper ? kSpeaking : kListening);
    tint(player, shopkeeper ? kListening : kSpeaking);
    tint(shitCleaner, shopkeeper ? kListening : kSpeaking);
}

void scene2::dialogButtonPressed() {
    // The step is read once and the branches form one chain, so a press runs a single step even
    // though the branch changes textIndex. A value that matches no branch does nothing.
    const float at = textIndex;
    if (at == kInterview) {
        say("说好的面试呢？");
        if (auto* p = player.get()) p->gameObject().SetActive(true);
        speaker(false);
        textIndex = kContract;
    } else if (at == kContract) {
        show(contractGO, true);
        textIndex = kSign;
    } else if (at == kSign) {
        if (auto* a = aiya.get()) a->PlayOneShot(a->clip());
        say("这不重要嘛。。。");
        speaker(true);
        // The player must sign before the dialogue goes on.
        show(tag, false);
        show(dialogButton, false);
        // The step moves on although nothing is signed yet, which is why confirmName() accepts
        // kChanged as well as kSign.
        textIndex = kChanged;
    } else if (at == kChanged) {
        say("等等？我……我感觉自己变成了……一个铲子？");
        speaker(false);
        textIndex = kPower;
    } else if (at == kPower) {
        say("呵呵。年轻人，不要惊慌。这是你签下合约后所得到的力量，铲屎的力量。");
        speaker(true);
        textIndex = kLooks;
    } else if (at == kLooks) {
        say("我不喜欢这个造型。");
        speaker(false);
        textIndex = kTour;
    } else if (at == kTour) {
        say("习惯就好。走，我带你到小屋里转转，感受一下这里的工作氛围。");
        speaker(true);
        textIndex = kGoal;
    } else if (at == kGoal) {
        // The steps from here to kDone leave the speaker alone: the shopkeeper was set at kTour
        // and stays.
        say("根据工作合约，你只需要把猫塔<color=orange>建设到九层</color>，就可以申请退休了。");
        show(gameScene, true);
        show(shop, false);
        show(gameUI, true);
        textIndex = kWishes;
    } else if (at == kWishes) {
        say("好好完成来找你的每一只猫咪的愿望吧。");
        textIndex = kHideTour;
    } else if (at == kHideTour) {
        show(dialogUI, false);
        textIndex = kShop;
    } else if (at == kShop) {
        show(dialogUI, true);
        say("我的商店里会经常更新各种<color=orange>猫咪用品</color>。");
        textIndex = kWhereShop;
    } else if (at == kWhereShop) {
        show(dialogUI, true);
        say("点下面的<color=orange>商店</color>就能找我买东西，方便实惠，快来看看吧。");
        textIndex = kDone;
    } else if (at == kDone) {
        show(dialogUI, false);
        // kDone keeps its step, so later presses land here again and only hide the box. The flag
        // lets the hand and finished() run once; skipTutorial() sets it too, so after a skip
        // neither runs.
        if (!tourFinished_) {
            tourFinished_ = true;
            if (showHand) showHand(true);
            if (finished) finished();
        }
    } else if (at == kCounter) {
        show(dialogUI, true);
        show(dialogUI1, true);
        if (showHand) showHand(false);
        speaker(true);
        say("请问有什么可以帮忙的吗？");
    } else if (at == kSellHint) {
        show(dialogUI, true);
        show(dialogUI1, true);
        if (showHand) showHand(false);
        speaker(true);
        say("刚铲出来的<color=orange>屎</color>可以卖给我哦！要不要卖一点？");
    } else if (at == kSelling) {
        show(dialogUI, true);
        show(dialogUI1, true);
        say("是要卖东西啊！请让我看看你要卖的东西吧！");
        textIndex = kOpenBag;
    } else if (at == kOpenBag) {
        // The bag is filled before it is shown, so it does not appear with its old contents.
        if (fillBag) fillBag();
        show(bagUI, true);
        show(dialogUI1, false);
        textIndex = kChoosing;
    } else if (at == kChoosing) {
        // The bag decides what comes next.
    } else if (at == kOffer) {
        show(dialogUI, true);
        show(dialogUI2, true);
        say("是硬屎啊！这个的话我可以用100小鱼干买下！");
    } else if (at == kThanks) {
        show(dialogUI, true);
        show(dialogUI2, false);
        say("感谢惠顾！欢迎随时再来！ ");
        textIndex = kClose;
    } else if (at == kClose) {
        show(dialogUI, false);
        show(dialogUI1, false);
        show(bagUI, false);
    } else if (at == kNotSelling) {
        show(dialogUI, true);
        show(dialogUI2, false);
        say("哎呀不卖了吗？有什么需要的话欢迎再来！ ");
        textIndex = kClose;
    }
}

// The limit counts characters, not bytes: a name of 12 Chinese characters takes 36 bytes in UTF-8
// and is kept whole. Without an input field the name is empty, and confirmName() then uses the
// default one.
std::string scene2::typedName() const {
    auto* input = nameInput.get();
    if (!input) return {};
    return engine::ui::firstCodePoints(input->text(), size_t(kNameLimit));
}

bool scene2::hasWhiteSpace(const std::string& name) {
    // Decoded first because a full-width space (U+3000) is three bytes in UTF-8, which a test of
    // single bytes would not recognise.
    for (char32_t cp : engine::ui::toUtf32(name))
        if (isWhiteSpace(cp)) return true;
    return false;
}

void scene2::confirmName() {
    // Only while the contract is out and not yet signed: a second press after signing changes nothing.
    if (signed_ || (textIndex != kSign && textIndex != kChanged)) return;
    // Signing while still at kSign passes over that step's line, so the next press goes on with
    // kChanged.
    textIndex = kChanged;
    std::string name = typedName();
    // The checks see the name after it is cut to the limit. A refused name returns before signed_
    // is set, so the player can correct it and confirm again. A name of spaces only is refused
    // here and does not count as empty.
    if (hasWhiteSpace(name)) {
        say(kNoSpaces);
        return;
    }
    for (char32_t cp : engine::ui::toUtf32(name))
        if (isEmoji(cp)) {
            say(kNoEmoji);
            return;
        }
    // An empty name passes both checks above, as there is no character to refuse, and gets the
    // default here.
    if (name.empty()) {
        log().info("scene2: the contract was signed without a name; the player is called \"" +
                   std::string(kNoName) + "\"");
        name = kNoName;
    }
    playerName = name;
    signed_ = true;
    // The name is shown as the player wrote it: "<b>" stays "<b>".
    say("好的，" + playerName + "，欢迎你成为这里的一员！", false);
    speaker(true);
    show(smoke, true);
    // The two pictures of the player change places: the one from the interview goes and the one
    // for the new job comes.
    if (auto* s = shitCleaner.get()) s->gameObject().SetActive(true);
    if (auto* p = player.get()) p->gameObject().SetActive(false);
    if (auto* a = contract.get()) a->SetTrigger("leave");
    // Undoes the hiding done at kSign, so the dialogue can be pressed on again.
    show(tag, true);
    show(dialogButton, true);
}

void scene2::skipTutorial() {
    // The step is set without a press, so none of its effects run.
    textIndex = kDone;
    tourFinished_ = true;
    show(shop, false);
    show(dialogUI, false);
    gameObject().SetActive(false);
}

void scene2::openCounter(float line) {
    // skipTutorial() switches this object off, so it is switched on again before the step runs.
    gameObject().SetActive(true);
    show(shop, false);
    // At the counter the shopkeeper stands behind it in the shop itself.
    for (auto* image : {oldMan.get(), player.get(), shitCleaner.get()})
        if (image) image->gameObject().SetActive(false);
    // The press runs this step at once, so `line` must be one of the script's steps.
    textIndex = line;
    dialogButtonPressed();
}

void scene2::shopOpen() {
    gameObject().SetActive(true);
    textIndex = kCounter;
    dialogButtonPressed();
}

void scene2::sell() {
    gameObject().SetActive(true);
    // This press shows the greeting for a sale and leaves kOpenBag as the next step; the bag opens
    // with the press after it.
    textIndex = kSelling;
    dialogButtonPressed();
}

void scene2::deal() {
    gameObject().SetActive(true);
    textIndex = kOffer;
    dialogButtonPressed();
}

void scene2::showAndPress() {
    // Unlike the other entries, this keeps textIndex, so the press carries on from wherever the
    // script stands.
    gameObject().SetActive(true);
    dialogButtonPressed();
}

} // namespace game
