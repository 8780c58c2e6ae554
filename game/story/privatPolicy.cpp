/*
 * Decides at the start between the menu and the consent panel, then carries out the player's
 * answer. agree() stores the consent first and leaves the services and the scene change to a
 * delayed callback. agreed_ is shared by both answers: once it is set, a second agree() and a
 * later refuse() return at once.
 */
#include "game/story/privatPolicy.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/storage/StorageModule.h"

#include <exception>

namespace game {

namespace {
engine::SettingsStore* settingsOf(engine::Component& c) {
    auto* storage = engine::StorageModule::of(c.engine());
    return storage ? &storage->settings() : nullptr;
}
} // namespace

void privatPolicy::CheckPrivacyPolicyStatus() {
    engine::SettingsStore* settings = settingsOf(*this);
    // A missing store or key reads as 0, so both lead to the panel.
    int32_t stored = settings ? settings->getInt(PRIVACY_POLICY_KEY, 0) : 0;
    if (stored == 1) {
        change_.to(*this, kMenuScene);
        return;
    }
    // A first start has no key and shows the panel without a warning; a stored 2, for example, is
    // logged.
    if (settings && settings->hasKey(PRIVACY_POLICY_KEY))
        log().warning("privatPolicy: stored consent " + std::to_string(stored) +
                      " is not 1; asking for consent again");
    if (auto* panel = privatPolicyGO1.get()) panel->SetActive(true);
}

void privatPolicy::agree() {
    if (agreed_) return;
    agreed_ = true;
    if (engine::SettingsStore* settings = settingsOf(*this)) {
        settings->setInt(PRIVACY_POLICY_KEY, 1);
        if (!settings->save())
            log().error("privatPolicy: the consent could not be written; it is asked again next time");
    } else {
        log().error("privatPolicy: no settings store; the consent is kept for this run only");
    }
    // The services start on the next frame, so the press itself returns at once.
    Invoke(
        [this] {
            // The services run before the scene change is asked for. Their failure is only logged,
            // so the menu opens either way.
            InitializeAllServices();
            change_.to(*this, kMenuScene);
        },
        0);
}

void privatPolicy::InitializeAllServices() {
    std::string failure;
    // Exceptions become a failure text here; one that escaped would keep the callback from
    // reaching the scene change.
    try {
        if (startServices) failure = startServices();
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown failure";
    }
    if (failure.empty())
        log().info("privatPolicy: the engine services finished initialising");
    else
        log().error("服务初始化失败: " + failure);
}

void privatPolicy::open() {
    if (auto* text = privatPolicyGO.get()) text->SetActive(true);
}

void privatPolicy::close() {
    if (auto* text = privatPolicyGO.get()) text->SetActive(false);
}

void privatPolicy::refuse() {
    if (agreed_) return;
    log().info("privatPolicy: consent refused; quitting");
    engine().quit();
}

} // namespace game
