#pragma once

#include <cstdint>

namespace kesh {

// The user's settings that the editors and the window read. The defaults are those of a
// missing settings file: a changed game is never closed without a question unless the user
// chose so.
struct EditorSettings {
    std::int32_t MakeBackups = 0;
    std::int32_t ExitWithoutSaving = 0;
    std::uint8_t MinSkill = 1;
    std::uint8_t MaxSkill = 100;
    std::int16_t MinAttribute = 1;
    std::int16_t MaxAttribute = 32000;
    std::int16_t MinArmy = 1;
    std::int16_t MaxArmy = 32000;
    std::int32_t MinResource = 0;
    std::int32_t MaxResource = 2100000000;

    bool operator==(const EditorSettings&) const = default;
};

} // namespace kesh
