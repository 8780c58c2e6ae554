// The error overlay: the newest errors and exceptions the game logs, on screen, newest at the
// bottom, for the run's whole length. The first overlay survives scene changes; a later scene's
// removes itself and the first keeps its list. It hears the engine log's lines (information and
// warnings are left out) and keeps the newest maxErrorCount of them.
//
// An entry: "<color=red>[HH:mm:ss] message</color>", the device's local time when the line
// arrived; with stack traces on and a trace to show, "\n<color=#ff6666>trace</color>" follows:
// its innermost named frames, the log's own taken out, long parameter lists cut to "(…)". Tags inside a
// message are defused, so a logged name cannot restyle the list.
//
//   state                       on screen                        new error lines
//   on, nothing logged yet      nothing                          recorded, the panel appears
//   on, entries                 `panel` with the list            recorded
//   off (ToggleDisplay)         `reopenButton`, if the build     dropped (never shown later)
//                               offers one
//
// Whether it starts on is the build's choice (on in development builds, off in the release
// preset) unless the setting "ErrorOverlay" says 1 or 0.
#pragma once

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <deque>
#include <string>

namespace engine {
class GameObject;
class SettingsStore;
namespace ui {
class ScrollRect;
class Text;
} // namespace ui
} // namespace engine

namespace game {

class ErrorDisplay final : public engine::Component {
    ENGINE_COMPONENT(ErrorDisplay)
public:
    static constexpr const char* kSetting = "ErrorOverlay";
    static constexpr int kSeparatorLength = 20;
    // A cleaned trace keeps the innermost named frames, enough to find the caller in the list.
    static constexpr int kMaxTraceFrames = 6;
    static constexpr size_t kLongFrame = 60;

    static ErrorDisplay* Instance() { return instance_.get(); }
    // On or off at start: the setting when it holds 0 or 1, else the build's default.
    static bool startsOn(const engine::SettingsStore* settings, engine::Log& log);

    engine::Ref<engine::ui::Text> errorText;        // rich text; its panel shows and hides with the overlay
    engine::Ref<engine::ui::ScrollRect> scrollRect; // optional: scrolled to the bottom after each update
    engine::Ref<engine::GameObject> panel;          // the list with its buttons (errorText's object if empty)
    engine::Ref<engine::GameObject> reopenButton;   // optional: shown while the overlay is off
    engine::Ref<engine::ui::Text> stackTraceLabel;  // optional: the stack-trace button's text
    int32_t maxErrorCount = 20;
    bool showStackTrace = true;
    std::deque<std::string> errorQueue; // formatted entries, oldest first
    bool isEnabled = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void remapRefs(const engine::RefRemap& map) override;

    void HandleError(const std::string& message, const std::string& stackTrace, engine::LogLevel type);
    static std::string GetCleanStackTrace(const std::string& stackTrace);
    void UpdateErrorDisplay();

    // Bound to the overlay's buttons.
    void ToggleDisplay();
    void ClearErrors();
    void ToggleStackTrace();

private:
    void showParts();
    void captureTraces(bool on);

    static inline engine::Ref<ErrorDisplay> instance_;
    engine::Log::ListenerId listener_ = 0;
    bool listening_ = false;
    bool capturing_ = false;
};

} // namespace game
