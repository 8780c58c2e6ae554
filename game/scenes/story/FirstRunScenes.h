// The scenes a player passes through before the house, in build order: the privacy consent gate,
// the main menu ("00 mainScene"), the opening (loading screen and job-hunting cut-in) and the
// introductory story ("SampleScene"), which leads on to the house ("mainScene").
#pragma once

namespace engine {
class Scene;
struct LaunchOptions;
} // namespace engine

namespace game {

inline constexpr const char* kConsentSceneName = "PrivacyGate";
inline constexpr const char* kMenuSceneName = "00 mainScene";
inline constexpr const char* kOpeningSceneName = "Opening";
inline constexpr const char* kIntroSceneName = "SampleScene";

void buildConsentScene(engine::Scene& scene, const engine::LaunchOptions& options);
void buildMenuScene(engine::Scene& scene, const engine::LaunchOptions& options);
void buildOpeningScene(engine::Scene& scene, const engine::LaunchOptions& options);
void buildIntroScene(engine::Scene& scene, const engine::LaunchOptions& options);

} // namespace game
