// What every subsystem shares: the three enumerations, the order of game progress, the
// table of cats per floor, the serializer rules used for every JSON conversion of game data,
// and a few utilities. Read-only after start-up.
#pragma once

#include "game/core/SaveFields.h"
#include "game/core/SaveJson.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct GlobalVars {
    // In memory 32-bit integers; in JSON the member name (see StringEnumConverter).
    enum class GameProgress : int32_t { Start = 0, MainScene = 1 };
    enum class Season : int32_t { Spring = 0, Summer = 1, Autumn = 2, Winter = 3 };
    enum class CatState : int32_t { Health = 0, Hungry = 1, Sick = 2 };

    // The order in which progress advances.
    static inline const std::vector<GameProgress> gameProgresses{GameProgress::Start,
                                                                 GameProgress::MainScene};

    // Floor number -> names of the cats that live there; the cat information panels read it.
    static inline const std::map<int, std::vector<std::string>> floorCats{
        {1, {"bibi", "dazhao", "xiaoying"}}};

    // The enumeration rules of every game-data conversion:
    // - writing: the member name ("MainScene"); a value that is no member as its decimal digits;
    // - reading: a member name with letter case ignored, or decimal digits for the value;
    //   any other text fails the read, and with it the whole document; JSON null gives no value.
    struct StringEnumConverter {
        template <NamedEnum E> static std::string write(E value) { return savejson::enumToText(value); }
        template <NamedEnum E> static std::optional<E> read(std::string_view text) {
            return savejson::enumFromText<E>(text);
        }
    };

    // The serializer settings shared by the save file, the start-up data and DeepClone.
    // They are fixed; this record documents them for readers of the code:
    // one converter (StringEnumConverter); reference loops ignored, which cannot occur as
    // save records are trees of values; compact output; members named as declared; null
    // members written as JSON null; dates as ISO 8601; unknown members skipped on reading.
    struct JsonSettings {
        bool stringEnums = true;
        bool ignoreReferenceLoops = true;
        bool indented = false;
    };
    static const JsonSettings jsonSettings;

    struct Utils {
        // The member after `current` in gameProgresses; the last member stays; a value that
        // is not in the list gives the first member.
        static GameProgress NextGameProgress(GameProgress current);

        // "春", "夏", "秋", "冬", or "" for a value that is no season.
        static std::string TranslateSeason(Season season);

        // A copy through the JSON form: it holds exactly what the file would hold and shares
        // no nested record with `obj`.
        template <class T> static T DeepClone(const T& obj) {
            T copy{};
            savejson::Reader reader;
            readValue(savejson::writeValue(obj), copy, reader);
            return copy;
        }
    };
};

inline const GlobalVars::JsonSettings GlobalVars::jsonSettings{};

template <> struct EnumMembers<GlobalVars::GameProgress> {
    static constexpr const char* kTypeName = "GlobalVars.GameProgress";
    static constexpr std::array<std::pair<const char*, GlobalVars::GameProgress>, 2> kMembers{
        {{"Start", GlobalVars::GameProgress::Start}, {"MainScene", GlobalVars::GameProgress::MainScene}}};
};

template <> struct EnumMembers<GlobalVars::Season> {
    static constexpr const char* kTypeName = "GlobalVars.Season";
    static constexpr std::array<std::pair<const char*, GlobalVars::Season>, 4> kMembers{
        {{"Spring", GlobalVars::Season::Spring},
         {"Summer", GlobalVars::Season::Summer},
         {"Autumn", GlobalVars::Season::Autumn},
         {"Winter", GlobalVars::Season::Winter}}};
};

template <> struct EnumMembers<GlobalVars::CatState> {
    static constexpr const char* kTypeName = "GlobalVars.CatState";
    static constexpr std::array<std::pair<const char*, GlobalVars::CatState>, 3> kMembers{
        {{"Health", GlobalVars::CatState::Health},
         {"Hungry", GlobalVars::CatState::Hungry},
         {"Sick", GlobalVars::CatState::Sick}}};
};

namespace savejson {
// The progress stage: a value the file cannot name (a later stage, a stray number) does not fail the
// whole save when notes are kept: the player has played, so it reads as the house's stage
// MainScene, with a note. (SaveJson.cpp)
void readValue(const Json& j, GlobalVars::GameProgress& out, Reader& r);
} // namespace savejson

} // namespace game
