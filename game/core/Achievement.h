// One achievement of the book, as the save file's "achievements" list holds it.
#pragma once

#include "game/core/Guid.h"
#include "game/core/SaveFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace game {

struct Achievement {
    struct StageCheck {
        int32_t stage = 0;
        bool check = false; // stage reached

        bool operator==(const StageCheck&) const = default;
        static constexpr const char* kTypeName = "Achievement.StageCheck";
        static constexpr auto fields() {
            return std::tuple{field("stage", &StageCheck::stage), field("check", &StageCheck::check)};
        }
    };

    std::string id = newGuid();                         // identity and picture name
    bool check = false;                                 // achieved
    std::optional<std::vector<StageCheck>> stageChecks; // may be absent

    bool operator==(const Achievement&) const = default;

    static constexpr const char* kTypeName = "Achievement";
    static constexpr auto fields() {
        return std::tuple{field("id", &Achievement::id), field("check", &Achievement::check),
                          field("stageChecks", &Achievement::stageChecks)};
    }
};

} // namespace game
