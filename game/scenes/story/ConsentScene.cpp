// The privacy consent gate: the welcome panel with agree, refuse and "read the policy", and the
// policy's text in a panel of its own.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scenes/story/FirstRunScenes.h"
#include "game/scenes/story/StoryScreen.h"
#include "game/story/privatPolicy.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace story_scene;

constexpr const char* kWelcome = "欢迎来到猫咪小屋！\n\n"
                                 "为了保存你的小屋和猫咪，游戏会在这台设备上存储存档和设置。"
                                 "开始之前，请阅读并同意《隐私政策》。";

constexpr const char* kPolicy = "1. 游戏只在本机保存你的存档和设置，不收集姓名、电话等个人信息。\n"
                                "2. 网络只用来校对时间，不上传你的存档。\n"
                                "3. 观看奖励视频时，视频服务可能读取设备的基本信息。\n"
                                "4. 删除游戏即可删除全部存档。\n\n"
                                "有任何问题，欢迎在游戏的应用页面联系我们。";

// Returns the shade rather than the card, so switching that one object off hides the dimming and
// the card together. The policy panel is hung under the same shade. Each button captures a Ref to
// the gate and tests it on the press, so a press after the gate is gone does nothing.
GameObject* consentPanel(Screen& s, privatPolicy& gate) {
    GameObject* dim = shade(s, *s.canvas, "ConsentPanel");
    GameObject* card = panel(s, *dim, "Card", {920, 1000}, {0, -60});
    label(s, *card, "Title", "用户协议与隐私政策", 60, {840, 110}, {0, 380});
    engine::ui::Text* body = label(s, *card, "Body", kWelcome, 44, {780, 400}, {0, 120}, kSoftInk);
    body->setAlignment(engine::ui::TextAnchor::UpperLeft);
    engine::Ref<privatPolicy> g = &gate;
    button(s, *card, "ReadButton", "阅读《隐私政策》", "blue", {560, 120}, {0, -160}, [g] {
        if (auto* p = g.get()) p->open();
    });
    button(s, *card, "RefuseButton", "不同意", "grey", {340, 140}, {-200, -360}, [g] {
        if (auto* p = g.get()) p->refuse();
    });
    button(s, *card, "AgreeButton", "同意", "green", {340, 140}, {200, -360}, [g] {
        if (auto* p = g.get()) p->agree();
    });
    return dim;
}

// Added to the shade after the consent card, at 960 by 1160 against 920 by 1000. Measured from the
// shade's middle it spans -600 to 560 vertically, where the card spans -560 to 440, so the card
// and its three buttons lie wholly behind it.
GameObject* policyPanel(Screen& s, GameObject& parent, privatPolicy& gate) {
    GameObject* card = panel(s, parent, "PolicyText", {960, 1160}, {0, -20});
    label(s, *card, "Title", "隐私政策", 60, {840, 110}, {0, 460});
    engine::ui::Text* text = label(s, *card, "Text", kPolicy, 42, {820, 720}, {0, 20});
    text->setAlignment(engine::ui::TextAnchor::UpperLeft);
    engine::Ref<privatPolicy> g = &gate;
    button(s, *card, "CloseButton", "我知道了", "orange", {420, 140}, {0, -450}, [g] {
        if (auto* p = g.get()) p->close();
    });
    return card;
}

} // namespace

void buildConsentScene(engine::Scene& scene, const engine::LaunchOptions&) {
    Screen s = openScreen(scene, "Images/story/menu_bg");
    // The gate sits on an object of its own, outside both panels, and so stays active while they
    // are switched off.
    auto* gate = scene.createGameObject("privatPolicy")->addComponent<privatPolicy>();
    GameObject* consent = consentPanel(s, *gate);
    GameObject* policy = policyPanel(s, *consent, *gate);
    // Switched off separately from its parent: when the shade is turned on, the policy stays
    // hidden until it is activated itself.
    policy->SetActive(false);
    consent->SetActive(false); // shown by the gate when consent is still missing
    gate->privatPolicyGO = policy;
    gate->privatPolicyGO1 = consent;
}

} // namespace game
