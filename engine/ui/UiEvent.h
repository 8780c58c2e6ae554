// A list of callbacks that a widget raises (Button::onClick, Slider::onValueChanged, ...),
// in the shape Unity-trained readers expect: addListener, removeListener, removeAllListeners,
// invoke. Listeners run in the order they were added, on the main loop.
//
// Copying a widget (Instantiate) copies its listeners: scene builders wire templates, and a
// copied row button must call the same handler as its template did.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint32_t;

    ListenerId addListener(Listener fn) {
        entries_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void removeListener(ListenerId id) {
        for (auto& e : entries_)
            if (e.id == id) e.fn = nullptr; // cleared, not erased: we may be inside invoke()
        compactLater_ = true;
    }
    void removeAllListeners() {
        for (auto& e : entries_)
            e.fn = nullptr;
        compactLater_ = true;
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& e : entries_)
            n += e.fn ? 1 : 0;
        return n;
    }

    // A listener may add or remove listeners while it runs; ones added now wait for the
    // next invoke.
    void invoke(Args... args) {
        ++depth_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            Listener fn = entries_[i].fn; // a copy: the listener may remove itself
            if (fn) fn(args...);
        }
        if (--depth_ == 0 && compactLater_) {
            std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
            compactLater_ = false;
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    std::vector<Entry> entries_;
    ListenerId lastId_ = 0;
    int depth_ = 0;
    bool compactLater_ = false;
};

} // namespace engine::ui
