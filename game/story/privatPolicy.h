// The privacy consent gate, the first thing a new player sees. A player who agreed once (the
// stored setting "PrivacyPolicyAccepted" is exactly 1) goes straight on to the main menu; anyone
// else gets the consent panel: agree stores the consent at once, starts the engine's services and
// then opens the menu; refuse quits. Any other stored value asks again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/story/SceneChange.h"

#include <functional>
#include <string>

namespace game {

class privatPolicy final : public engine::Component {
    ENGINE_COMPONENT(privatPolicy)

public:
    static constexpr const char* PRIVACY_POLICY_KEY = "PrivacyPolicyAccepted";
    static constexpr const char* kMenuScene = "00 mainScene";

    // Starts the engine's services; returns an empty text on success, else what went wrong. Runs
    // once, after consent. None set: there is nothing to start on this platform.
    using ServiceStarter = std::function<std::string()>;

    void Start() override { CheckPrivacyPolicyStatus(); }

    void CheckPrivacyPolicyStatus();
    // Consent: stored and flushed at once, then the services, then the menu (a frame later). A
    // press while this is under way does nothing.
    void agree();
    void InitializeAllServices();
    void open();
    void close();
    void refuse();

    bool consentPending() const { return agreed_; }

    // --- scene settings
    engine::Ref<engine::GameObject> privatPolicyGO;  // the text of the privacy policy
    engine::Ref<engine::GameObject> privatPolicyGO1; // the consent panel, hidden until needed
    ServiceStarter startServices;

private:
    bool agreed_ = false;
    story::SceneChange change_;
};

} // namespace game
