// What the application needs from the operating system beyond files: its name, opening a
// link in the system browser. Each runtime supplies one; tests use RecordingPlatform.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Platform {
public:
    virtual ~Platform() = default;
    // "Linux", "Windows", "Android", ... or "Headless".
    virtual std::string name() const = 0;
    virtual bool isMobile() const { return false; }
    // Returns false when the link could not be handed to a browser.
    virtual bool openURL(const std::string& url) = 0;
    // Shows or hides the system's mouse pointer (a game drawing its own cursor hides it).
    // Platforms without a pointer ignore it.
    virtual void setCursorVisible(bool visible) { cursorVisible_ = visible; }
    bool cursorVisible() const { return cursorVisible_; }

private:
    bool cursorVisible_ = true;
};

// Remembers the links it was asked to open instead of opening them.
class RecordingPlatform final : public Platform {
public:
    explicit RecordingPlatform(std::string name = "Headless", bool mobile = false)
        : name_(std::move(name))
        , mobile_(mobile) {}
    std::string name() const override { return name_; }
    bool isMobile() const override { return mobile_; }
    bool openURL(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;

private:
    std::string name_;
    bool mobile_ = false;
};

} // namespace engine
