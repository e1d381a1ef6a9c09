#include "savegame/Backup.h"

#include "savegame/NewFile.h"
#include "savegame/PathRules.h"
#include "savegame/SaveFile.h"

namespace kesh {

Result MakeBackup(const std::string& gamePath, const std::vector<std::uint8_t>& bytes)
{
    const std::string backupPath = BackupPathOf(gamePath);
    if (const NewFileFailure failure = WriteNewFile(backupPath, bytes, gamePath); failure.Step != nullptr) {
        // The number alone tells the user nothing: the system's reason follows it.
        return Result::Failure("Error [" + std::to_string(failure.Error) + "]: Cannot " + failure.Step + " ["
                               + backupPath + "] for backup: " + SystemReason(failure.Error));
    }
    return {};
}

} // namespace kesh
