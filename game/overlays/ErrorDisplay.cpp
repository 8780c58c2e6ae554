/*
 * Shows logged errors in an on-screen list that outlives scene changes. Awake() keeps the first
 * instance only, subscribes it to the log and replays the log's history; each error then passes
 * through HandleError(), which formats it, trims the queue and redraws the list. Errors are
 * recorded only while isEnabled is set, and the log is asked for stack traces only while
 * showStackTrace is set as well. OnDestroy() undoes the subscription and the capture, but only for
 * the instance that owns them.
 */
#include "game/overlays/ErrorDisplay.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdio>
#include <sstream>
#include <string_view>

#ifndef CATHOUSE_ERROR_OVERLAY_DEFAULT
// Applies unless the build defines the macro itself; a stored setting of 0 or 1 still wins over
// it.
#define CATHOUSE_ERROR_OVERLAY_DEFAULT 1
#endif

namespace game {

namespace {

// The frames of the log's own calls: every error line's stack starts with them.
constexpr std::array<std::string_view, 4> kLoggingFrames = {"engine::captureStackTrace", "engine::Log::write",
                                                            "engine::Log::error", "engine::Log::exception"};

std::string separator() {
    std::string line;
    for (int i = 0; i < ErrorDisplay::kSeparatorLength; ++i)
        line += "\u2500";
    return line;
}

// A "<" in a message would open a tag of the list's rich text.
std::string defused(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c == '<')
            out += "\u2039"; // single left-pointing angle quotation mark
        else
            out += c;
    return out;
}

} // namespace

bool ErrorDisplay::startsOn(const engine::SettingsStore* settings, engine::Log& log) {
    bool byBuild = CATHOUSE_ERROR_OVERLAY_DEFAULT != 0;
    if (!settings || !settings->hasKey(kSetting)) return byBuild;
    // Any value other than 0 and 1, the fallback -1 included, ends in the warning and the build's
    // default.
    int32_t value = settings->getInt(kSetting, -1);
    if (value == 0 || value == 1) return value == 1;
    log.warning(std::string("ErrorDisplay: the setting \"") + kSetting +
                "\" is neither 0 nor 1; the overlay starts " + (byBuild ? "on" : "off"));
    return byBuild;
}

void ErrorDisplay::Awake() {
    if (ErrorDisplay* first = instance_.get(); first && first != this) {
        // The first overlay keeps its list; a scene that brings another drops it.
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = engine::Ref<ErrorDisplay>(this);
    engine::GameObject* root = &gameObject();
    // A child would be destroyed with its parents, so the whole tree has to be kept across scene
    // loads.
    while (root->parent())
        root = root->parent();
    engine().scenes().DontDestroyOnLoad(*root);
    listener_ = log().addListener(
        [this](const engine::LogLine& line) { HandleError(line.message, line.stackTrace, line.level); });
    listening_ = true;
    captureTraces(isEnabled && showStackTrace);
    // The errors of the start-up (a save that would not load) come before any overlay exists;
    // the log still holds them.
    for (const engine::LogLine& line : log().history())
        HandleError(line.message, line.stackTrace, line.level);
}

void ErrorDisplay::Start() {
    if (instance_.get() == this) showParts();
}

void ErrorDisplay::OnDestroy() {
    // A duplicate dropped in Awake() has not subscribed; without this test its end would reset the
    // first overlay's instance_ and stop its listening.
    if (instance_.get() != this) return;
    if (listening_) log().removeListener(listener_);
    listening_ = false;
    captureTraces(false);
    instance_.reset();
}

void ErrorDisplay::remapRefs(const engine::RefRemap& map) {
    map.apply(errorText);
    map.apply(scrollRect);
    map.apply(panel);
    map.apply(reopenButton);
    map.apply(stackTraceLabel);
}

void ErrorDisplay::captureTraces(bool on) {
    // Passes on changes only, so the log gets strictly alternating on and off calls however often
    // the toggles ask for the same state.
    if (on == capturing_) return;
    capturing_ = on;
    log().captureStackTraces(on);
}

std::string ErrorDisplay::GetCleanStackTrace(const std::string& stackTrace) {
    std::istringstream lines(stackTrace);
    std::string line, clean;
    int frames = 0;
    // kMaxTraceFrames counts the frames kept, not the lines read: a skipped line takes up no
    // place.
    while (std::getline(lines, line) && frames < kMaxTraceFrames) {
        bool logging = false;
        for (std::string_view frame : kLoggingFrames)
            if (line.find(frame) != std::string::npos) logging = true;
        if (logging) continue;
        for (size_t at; (at = line.find(" (at <unknown>:0)")) != std::string::npos;)
            line.erase(at, std::string_view(" (at <unknown>:0)").size());
        // A frame the binary has no name for ("cathouse+0x5f1e2") tells a reader nothing.
        if (line.empty() || line.find("+0x") != std::string::npos) continue;
        // Long parameter lists (spelled-out standard strings) push the function name off the line.
        if (size_t open = line.find('('); open != std::string::npos && line.size() > kLongFrame) {
            // The last bracket is taken, so nested ones go too: an overlong "f(a, g(b))" becomes
            // "f(…)", while an empty "()" stays.
            size_t close = line.rfind(')');
            if (close != std::string::npos && close > open + 1) line.replace(open + 1, close - open - 1, "…");
        }
        if (!clean.empty()) clean += '\n';
        clean += line;
        ++frames;
    }
    return clean;
}

void ErrorDisplay::HandleError(const std::string& message, const std::string& stackTrace,
                               engine::LogLevel type) {
    // While the overlay is off, errors are dropped rather than queued, so switching it on later
    // does not bring them back.
    if (!isEnabled || (type != engine::LogLevel::Error && type != engine::LogLevel::Exception)) return;
    engine::DateTime now = clock().now();
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    // Only the message is defused, not the finished entry: the colour tags around it must still
    // work as tags.
    std::string entry = "<color=red>[" + std::string(stamp) + "] " + defused(message) + "</color>";
    if (showStackTrace) {
        std::string trace = GetCleanStackTrace(stackTrace);
        if (!trace.empty()) entry += "\n<color=#ff6666>" + defused(trace) + "</color>";
    }
    errorQueue.push_back(std::move(entry));
    // A maxErrorCount of zero or less counts as 0 and removes even the new entry; otherwise the
    // oldest entries go first.
    while (errorQueue.size() > static_cast<size_t>(maxErrorCount > 0 ? maxErrorCount : 0))
        errorQueue.pop_front();
    UpdateErrorDisplay();
}

void ErrorDisplay::UpdateErrorDisplay() {
    showParts();
    engine::ui::Text* text = errorText.get();
    if (!text) return;
    std::string all;
    for (const std::string& entry : errorQueue)
        all += entry + "\n" + separator() + "\n";
    text->setText(std::move(all));
    if (engine::ui::ScrollRect* scroll = scrollRect.get()) {
        // The layout is rebuilt before scrolling, so that the position is applied to the height of
        // the new text and not the old.
        if (engine::ui::RectTransform* content = scroll->content()) engine::ui::rebuildLayout(*content);
        scroll->setVerticalNormalizedPosition(0);
    }
}

void ErrorDisplay::showParts() {
    engine::GameObject* list = panel ? panel.get() : (errorText ? &errorText->gameObject() : nullptr);
    if (list) list->SetActive(isEnabled && !errorQueue.empty());
    if (engine::GameObject* reopen = reopenButton.get()) reopen->SetActive(!isEnabled);
    if (engine::ui::Text* label = stackTraceLabel.get())
        label->setText(showStackTrace ? "堆栈：开" : "堆栈：关");
}

void ErrorDisplay::ToggleDisplay() {
    isEnabled = !isEnabled;
    // errorQueue is left alone, so entries gathered before the list was hidden show again when it
    // is switched back on.
    captureTraces(isEnabled && showStackTrace);
    showParts();
}

void ErrorDisplay::ClearErrors() {
    errorQueue.clear();
    UpdateErrorDisplay();
}

void ErrorDisplay::ToggleStackTrace() {
    showStackTrace = !showStackTrace;
    captureTraces(isEnabled && showStackTrace);
    // Queued entries keep the text they were built with; the switch decides only whether coming
    // errors carry a trace.
    UpdateErrorDisplay();
}

} // namespace game
