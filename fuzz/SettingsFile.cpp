// The settings file as Kesh reads it at start-up, which any editor or program may have written:
// a text that passes the check is read into settings that the Options dialog's rules allow, and
// the file written from them keeps to the check and reads back as the same settings.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Check.h"
#include "RecentFilesCheck.h"
#include "app/settings/SettingRules.h"
#include "app/settings/SettingsText.h"

namespace {

template <typename T>
void CheckPair(const kesh::NumberRule& minimumRule, T minimum, const kesh::NumberRule& maximumRule, T maximum)
{
    Check(minimum >= minimumRule.Low && minimum <= minimumRule.High, "a minimum within its rule");
    Check(maximum >= maximumRule.Low && maximum <= maximumRule.High, "a maximum within its rule");
    Check(minimum <= maximum, "a minimum no greater than its maximum");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!kesh::IsSettingsText(text))
        return 0;
    const kesh::StoredSettings read = kesh::ReadSettingsText(text);

    const kesh::EditorSettings& values = read.Editor;
    CheckPair(kesh::SkillRule, values.MinSkill, kesh::SkillRule, values.MaxSkill);
    CheckPair(kesh::Minimum16Rule, values.MinAttribute, kesh::Maximum16Rule, values.MaxAttribute);
    CheckPair(kesh::Minimum16Rule, values.MinArmy, kesh::Maximum16Rule, values.MaxArmy);
    CheckPair(kesh::ResourceRule, values.MinResource, kesh::ResourceRule, values.MaxResource);
    CheckRecentFiles(read.Frame.RecentFiles);

    // Written whole, and written as a copy that changed nothing since it read the file: both
    // read back the same.
    for (const bool changedOnly : {false, true}) {
        kesh::StoredSettings settings = read;
        const std::optional<std::string> written =
            kesh::WriteSettingsText(text, settings, changedOnly ? std::optional(read) : std::nullopt);
        Check(written.has_value(), "the settings can be written");
        Check(kesh::IsSettingsText(*written), "the written file is a settings file");
        Check(settings == read && kesh::ReadSettingsText(*written) == read, "the written file reads back the same");
    }
    return 0;
}
