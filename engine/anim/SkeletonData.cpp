/*
 * Turns JSON text into skeleton data for playback and looks up its parts by name. load parses the
 * text, fromJson reads the fields through Reader, and finalize then puts the result in the order
 * playback relies on. Most bad fields are logged and replaced or left out; text that does not
 * parse, or a root that is not an object, gives null instead. Declared events are read before
 * animations because event keys take their default values from them.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

// Returns the first match, or null. The pointer is to the element in the list itself, and track
// entries keep it, so the list must not change once playback has begun.
const SkeletonAnimationData* SkeletonData::findAnimation(std::string_view animation) const {
    for (const auto& a : animations)
        if (a.name == animation) return &a;
    return nullptr;
}

const SkeletonEventData* SkeletonData::findEvent(std::string_view event) const {
    for (const auto& e : events)
        if (e.name == event) return &e;
    return nullptr;
}

bool SkeletonData::hasSkin(std::string_view skin) const {
    return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

bool SkeletonData::hasSlot(std::string_view slot) const {
    return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

void SkeletonData::finalize(Log& log) {
    // SkeletonAnimation starts with this skin name and returns to it when its data is replaced, so
    // every skeleton has to offer it.
    if (!hasSkin("default")) skins.insert(skins.begin(), "default");
    for (auto& a : animations) {
        // Written as a negation so that NaN, which fails every comparison, is caught too. It must
        // come before the clamp below, which needs an upper bound that is not under 0.
        if (!(a.duration >= 0)) {
            log.error("skeleton '" + name + "': animation '" + a.name + "' has a negative duration; using 0");
            a.duration = 0;
        }
        // Stable, so keys at the same time are raised in the order they were listed. The later
        // clamp cannot upset the order.
        std::stable_sort(a.events.begin(), a.events.end(), [](auto& x, auto& y) { return x.time < y.time; });
        for (auto& k : a.events) {
            // Gives raiseEvents a declaration to point SkeletonEvent::data at. Its values are
            // zero, whatever the key itself carries.
            if (!findEvent(k.name)) {
                log.warning("skeleton '" + name + "': animation '" + a.name + "' keys undeclared event '" +
                            k.name + "'; declaring it");
                events.push_back({k.name, 0, 0, {}});
            }
            // With a duration of 1, a key at 1.4 moves to 1 and is raised just before the
            // completion; left at 1.4, a non-looping entry would not reach it.
            k.time = std::clamp(k.time, 0.0f, a.duration);
        }
    }
}

namespace {

struct Reader {
    Log& log;
    std::string context;
    void bad(const std::string& what) const { log.error(context + what); }
    // A missing key gives the fallback silently, a wrong type gives it with an error. The contains
    // test comes first because operator[] on a const json must not be used with a missing key.
    template <class T> T get(const json& j, const char* key, T fallback) const {
        if (!j.contains(key)) return fallback;
        const json& v = j[key];
        bool ok = false;
        // bool is tested before the integral branch because it is an integral type too, and `true`
        // would be refused there. A float accepts 2, but an int does not accept 2.0.
        if constexpr (std::is_same_v<T, std::string>)
            ok = v.is_string();
        else if constexpr (std::is_same_v<T, bool>)
            ok = v.is_boolean();
        else if constexpr (std::is_integral_v<T>)
            ok = v.is_number_integer();
        else
            ok = v.is_number();
        if (!ok) {
            bad(std::string("'") + key + "' has the wrong type; using the default");
            return fallback;
        }
        return v.get<T>();
    }
    // Takes plain strings and objects with a name: ["a", {"name": "b"}, 3] gives a and b and logs
    // one error.
    std::vector<std::string> names(const json& j, const char* key) const {
        std::vector<std::string> out;
        if (!j.contains(key)) return out;
        if (!j[key].is_array()) {
            bad(std::string("'") + key + "' should be a list");
            return out;
        }
        for (const json& e : j[key]) {
            if (e.is_string())
                out.push_back(e.get<std::string>());
            else if (e.is_object() && e.contains("name") && e["name"].is_string())
                out.push_back(e["name"].get<std::string>());
            else
                bad(std::string("an entry of '") + key + "' without a name is left out");
        }
        return out;
    }
};

} // namespace

std::shared_ptr<SkeletonData> SkeletonData::fromJson(const json& j, Log& log) {
    if (!j.is_object()) {
        log.error("skeleton: expected an object");
        return nullptr;
    }
    auto d = std::make_shared<SkeletonData>();
    // The name is not known yet, so this read uses a plain prefix; later messages carry the name.
    d->name = Reader{log, "skeleton: "}.get<std::string>(j, "name", "(unnamed)");
    Reader r{log, "skeleton '" + d->name + "': "};
    d->skins = r.names(j, "skins");
    d->slots = r.names(j, "slots");
    if (j.contains("events") && j["events"].is_array()) {
        for (const json& je : j["events"]) {
            if (!je.is_object() || !je.contains("name") || !je["name"].is_string()) {
                r.bad("an event without a name is left out");
                continue;
            }
            SkeletonEventData e;
            e.name = je["name"].get<std::string>();
            e.intValue = r.get<int>(je, "int", 0);
            e.floatValue = r.get<float>(je, "float", 0);
            e.stringValue = r.get<std::string>(je, "string", "");
            d->events.push_back(std::move(e));
        }
    } else if (j.contains("events")) {
        r.bad("'events' should be a list");
    }
    if (j.contains("animations") && j["animations"].is_array()) {
        for (const json& ja : j["animations"]) {
            if (!ja.is_object() || !ja.contains("name") || !ja["name"].is_string()) {
                r.bad("an animation without a name is left out");
                continue;
            }
            SkeletonAnimationData a;
            a.name = ja["name"].get<std::string>();
            Reader ar{log, r.context + "animation '" + a.name + "': "};
            a.loop = ar.get<bool>(ja, "loop", true);
            float lastKey = 0;
            if (ja.contains("events") && ja["events"].is_array()) {
                for (const json& jk : ja["events"]) {
                    if (!jk.is_object() || !jk.contains("name") || !jk["name"].is_string()) {
                        ar.bad("an event key without a name is left out");
                        continue;
                    }
                    SkeletonEventKey k;
                    k.name = jk["name"].get<std::string>();
                    k.time = std::max(0.0f, ar.get<float>(jk, "time", 0));
                    const SkeletonEventData* declared = d->findEvent(k.name);
                    // A key without its own value inherits the declared one: with 3 declared, a
                    // key lacking "int" gets 3. An undeclared event falls back to 0.
                    k.intValue = ar.get<int>(jk, "int", declared ? declared->intValue : 0);
                    k.floatValue = ar.get<float>(jk, "float", declared ? declared->floatValue : 0);
                    k.stringValue = ar.get<std::string>(jk, "string", declared ? declared->stringValue : "");
                    lastKey = std::max(lastKey, k.time);
                    a.events.push_back(std::move(k));
                }
            }
            // Without a duration the animation lasts to its last key but at least 1 second: a last
            // key at 2.5 gives 2.5, one at 0.4 gives 1.
            a.duration = ar.get<float>(ja, "duration", std::max(lastKey, 1.0f));
            if (d->findAnimation(a.name))
                ar.bad("is defined twice; the first one is used");
            else
                d->animations.push_back(std::move(a));
        }
    } else {
        r.bad("has no 'animations' list");
    }
    d->finalize(log);
    return d;
}

std::shared_ptr<SkeletonData> SkeletonData::load(std::string_view text, std::string_view source, Log& log) {
    // The final false turns parse exceptions off, so bad text comes back as a discarded value to
    // test for.
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        log.error("skeleton file '" + std::string(source) + "' is not valid JSON");
        return nullptr;
    }
    return fromJson(j, log);
}

} // namespace engine
