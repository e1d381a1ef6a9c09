/*
 * Turns a Fault into the one translated message that the user reads. FailureText first answers the
 * codes that have a whole sentence of their own, settings faults among them; any other code gets a
 * clause from Reason, which is then set in a sentence chosen by the step in fault.Doing. Which of
 * the fault's numbers, names and texts are read, and what they mean, depends on its code. Nothing
 * here keeps state or changes the fault.
 */
#include "app/failure/FailureText.h"

#include <QCoreApplication>

#include "dialogs/GameWords.h"
#include "dialogs/Utf8.h"
#include "savegame/KindCheck.h"

namespace kesh {

namespace {

// The translators' context of the words below.
class FailureWords {
    // The class name is the context under which translations are looked up: renaming the class
    // cuts these texts off from their existing translations.
    Q_DECLARE_TR_FUNCTIONS(FailureWords)
};

// Paths and the system's words are in the system's encoding.
QString Local(const std::string& text)
{
    return QString::fromLocal8Bit(text);
}

QString Quoted(const std::string& path)
{
    return QLatin1Char('[') + Local(path) + QLatin1Char(']');
}

// Kept apart from Signed so that both keep their full 64-bit range: -1 passed here would read
// 18446744073709551615. Both give plain digits, without the locale's group separators.
QString Number(std::uint64_t number)
{
    return QString::number(number);
}

QString Signed(std::int64_t number)
{
    return QString::number(number);
}

QString Kind(FileKind kind)
{
    return GameWord("FileKind", KindName(kind));
}

// "a Standard Game (.GM1 to .GM6)", "an Expansion Campaign (.GXC)".
QString KindWithExtensions(FileKind kind)
{
    // A kind with no extension gives empty text here, and a kind with just one gives the same text
    // twice; the two tests below tell these apart from a range.
    const QString first = QLatin1String(FirstExtension(kind));
    const QString last = QLatin1String(LastExtension(kind));
    // Only the article hangs on this. Each article has a whole phrase of its own, so that
    // translators can reword it freely.
    const bool expansion = IsExpansion(kind);
    if (first.isEmpty())
        return (expansion ? FailureWords::tr("an %1") : FailureWords::tr("a %1")).arg(Kind(kind));
    if (first == last)
        return (expansion ? FailureWords::tr("an %1 (%2)") : FailureWords::tr("a %1 (%2)")).arg(Kind(kind), first);
    return (expansion ? FailureWords::tr("an %1 (%2 to %3)") : FailureWords::tr("a %1 (%2 to %3)")).arg(Kind(kind), first, last);
}

// OtherKind is what the contents look like, Kind what the name says. The result is a full sentence
// with its full stop, so WrongKindName can add a second sentence after it.
QString KindMismatch(const Fault& fault)
{
    // All values go into one arg call, which replaces the markers in a single pass: a path that
    // itself holds "%2" stays as it is. Chained calls would fill that in too.
    return FailureWords::tr("%1 looks like %2, not %3 as its name says: read as that, its heroes and castles make no sense.")
        .arg(Quoted(fault.Path), KindWithExtensions(fault.OtherKind), KindWithExtensions(fault.Kind));
}

// Why a file could not be used, in words that complete "Cannot open [path]: ...".
QString Reason(const Fault& fault)
{
    // Each text is a clause without a capital or a full stop, since FailureText puts it after a
    // colon and ends the sentence. A new code needs its words here or in FailureText; otherwise
    // the reason is empty.
    switch (fault.Code) {
    case Failure::System:
        return Local(fault.SystemText);
    case Failure::NotRegularFile:
        return FailureWords::tr("it is not a regular file (a pipe, a device or the like), so it is no saved game");
    case Failure::TooLarge:
        // The byte count comes from fault.Limit, but the 16 MiB is part of the text and of its
        // translations. They agree only while Limit is 16777216, here and in the next case.
        return FailureWords::tr("it is %1 bytes long; Kesh opens files of at most %2 bytes (16 MiB), more than any saved game holds")
            .arg(Number(fault.Size), Number(fault.Limit));
    case Failure::GrewTooLarge:
        return FailureWords::tr("it has grown beyond %1 bytes (16 MiB), more than any saved game holds").arg(Number(fault.Limit));
    case Failure::AnotherSaving:
        return FailureWords::tr("another program is saving it; try again when it is done");
    case Failure::ReplacedWhileOpening:
        return FailureWords::tr("another program replaced it while Kesh opened it; try again");
    case Failure::ShorterThanRead:
        return FailureWords::tr("the file is shorter than when it was read");
    case Failure::UnknownName:
        // The extensions are spelled out in the text, so a new kind of file means changing this
        // text and its translations.
        return FailureWords::tr("its name does not end in .GM1 to .GM6, .GMC, .GX1 to .GX6 or .GXC, so it is not a saved game that Kesh knows");
    // Here Limit is the least size that the kind needs, not the most that is allowed.
    case Failure::TooShort: {
        const QString text = FailureWords::tr("the file is %1 bytes long, but a saved game of the kind %2 holds at least %3 bytes")
                                 .arg(Number(fault.Size), Kind(fault.Kind), Number(fault.Limit));
        // Without another kind that fits the size there is nothing to suggest, and the plain text
        // stands.
        if (fault.OtherKind == FileKind::None)
            return text;
        const QString fits = IsExpansion(fault.OtherKind) ? FailureWords::tr("%1; it has the size of an %2: rename it %3")
                                                          : FailureWords::tr("%1; it has the size of a %2: rename it %3");
        // Only the kind's first extension is suggested: for one that runs from .GM1 to .GM6, the
        // advice is to rename the file .GM1.
        return fits.arg(text, Kind(fault.OtherKind), QLatin1String(FirstExtension(fault.OtherKind)));
    }
    case Failure::AnotherGameOpen:
        return FailureWords::tr("another game is still open");
    case Failure::OpenedReadOnly:
        return FailureWords::tr("it was opened for reading only");
    case Failure::NoLongerThere:
        return FailureWords::tr("the file is no longer there");
    case Failure::NowShorter:
        return FailureWords::tr("the file is now %1 bytes long, shorter than when it was read").arg(Number(fault.Size));
    case Failure::NotHeroText:
        return FailureWords::tr("the text is not a hero's attributes in JSON");
    case Failure::HeroFieldMissing:
        return FailureWords::tr("the hero has no %1").arg(Local(fault.Name));
    case Failure::HeroNumberOutOfRange:
        return FailureWords::tr("%1 must be a whole number from %2 to %3").arg(Local(fault.Name), Signed(fault.Low), Signed(fault.High));
    case Failure::HeroSkillWithoutBonusesOutOfRange:
        return FailureWords::tr("%1 without its artifacts' bonuses must be a whole number from %2 to %3")
            .arg(Local(fault.Name), Signed(fault.Low), Signed(fault.High));
    // Size counts the list's numbers here, not bytes.
    case Failure::HeroListOfWrongSize:
        return FailureWords::tr("%1 must be a list of %2 numbers").arg(Local(fault.Name), Number(fault.Size));
    // Also is the value that stands for an empty slot; when the fault carries none, the text shows
    // 0.
    case Failure::HeroCreatureOutOfRange:
        return FailureWords::tr("%1 must be a creature from %2 to %3, or %4 for an empty slot")
            .arg(Local(fault.Name), Signed(fault.Low), Signed(fault.High), Signed(fault.Also.value_or(0)));
    case Failure::HeroSkillLevelOutOfRange:
        return FailureWords::tr("%1 must be a level from %2 to %3").arg(Local(fault.Name), Signed(fault.Low), Signed(fault.High));
    case Failure::HeroSpellNotZeroOrOne:
        return FailureWords::tr("%1 must be 0 or 1").arg(Local(fault.Name));
    case Failure::HeroArtifactOutOfRange:
        return FailureWords::tr("%1 must be an artifact id from %2 to %3").arg(Local(fault.Name), Signed(fault.Low), Signed(fault.High));
    // Low and High are no range here: Low is the value found and High the value that Subject
    // gives. With Low 5 and High 7 the text says that Name is 5, but Subject gives 7.
    case Failure::HeroWorkedOutDisagrees:
        return FailureWords::tr("%1 is %2, but %3 gives %4: %1 follows %3, so change %3 instead")
            .arg(Local(fault.Name), Signed(fault.Low), Local(fault.Subject), Signed(fault.High));
    default:
        return {};
    }
}

// Why the settings file is not used, or the settings could not be saved in it.
QString SettingsReason(const Fault& fault)
{
    switch (fault.Code) {
    case Failure::SettingsUnreadable:
        return FailureWords::tr("it cannot be read");
    case Failure::SettingsTooLarge:
        // Whole division, so a limit of 65536 reads 64 KiB, and one that is no multiple of 1024 is
        // rounded down.
        return FailureWords::tr("it is larger than %1 KiB").arg(Number(fault.Limit / 1024));
    case Failure::NotSettingsFile:
        return FailureWords::tr("it is not a settings file");
    case Failure::SettingsReadOnly:
        return FailureWords::tr("the file is read-only");
    case Failure::SettingsTextUnusable:
        return FailureWords::tr("the file cannot be read");
    // This system text is taken as UTF-8, unlike the one in Reason, which goes through Local.
    case Failure::SettingsNotWritten:
        return FromUtf8(fault.SystemText);
    default:
        return {};
    }
}

QString SettingsFailure(const Fault& fault)
{
    // Answered before the path is used, as without a folder there is no file to name.
    if (fault.Code == Failure::NoSettingsFolder)
        return FailureWords::tr("The settings could not be saved: there is no configuration folder (neither XDG_CONFIG_HOME nor "
                                "HOME names one).");
    // Settings paths are taken as UTF-8, while the paths of games go through Quoted in the
    // system's encoding. Swapping the two would garble accented letters wherever that encoding is
    // not UTF-8.
    const QString path = FromUtf8(fault.Path);
    // Any step other than Read is worded as a failed save.
    if (fault.Doing == FileStep::Read)
        return FailureWords::tr("The settings file %1 is not used: %2. Kesh starts with its default settings and leaves the file as it is.")
            .arg(path, SettingsReason(fault));
    return FailureWords::tr("The settings could not be saved in %1: %2.").arg(path, SettingsReason(fault));
}

} // namespace

QString FailureText(const Fault& fault)
{
    // These codes are worded the same way whatever the step, apart from settings and backup
    // faults, which look at it themselves. The settings codes must be caught here, because Reason
    // has no words for them.
    switch (fault.Code) {
    case Failure::ClipboardEmpty:
        return FailureWords::tr("The clipboard holds no hero's attributes. Copy a hero's attributes first.");
    case Failure::SettingsUnreadable:
    case Failure::SettingsTooLarge:
    case Failure::NotSettingsFile:
    case Failure::SettingsReadOnly:
    case Failure::SettingsTextUnusable:
    case Failure::SettingsNotWritten:
    case Failure::NoSettingsFolder:
        return SettingsFailure(fault);
    case Failure::NoGameOpen:
        return FailureWords::tr("No saved game is open.");
    case Failure::KindMismatch:
        return KindMismatch(fault);
    case Failure::WrongKindName:
        return FailureWords::tr("%1 Kesh does not save it under this name.").arg(KindMismatch(fault));
    case Failure::ReplacedOnDisk:
        return FailureWords::tr("%1 has been replaced by another program since Kesh read it.").arg(Quoted(fault.Path));
    case Failure::ChangedOnDisk:
        return FailureWords::tr("%1 has been changed by another program since Kesh read it.").arg(Quoted(fault.Path));
    // Write means that the backup could not be written; any other step reads as a failure to
    // create it.
    case Failure::BackupFailed: {
        // The number alone tells the user nothing: the system's reason follows it.
        const QString text = fault.Doing == FileStep::Write ? FailureWords::tr("Error [%1]: Cannot write %2 for backup: %3")
                                                            : FailureWords::tr("Error [%1]: Cannot create %2 for backup: %3");
        return text.arg(QString::number(fault.Error), Quoted(fault.Path), Local(fault.SystemText));
    }
    default:
        break;
    }
    const QString reason = Reason(fault);
    switch (fault.Doing) {
    case FileStep::Open:
        return FailureWords::tr("Cannot open %1: %2.").arg(Quoted(fault.Path), reason);
    case FileStep::Read:
        return FailureWords::tr("Cannot read %1: %2.").arg(Quoted(fault.Path), reason);
    case FileStep::Reload:
        return FailureWords::tr("Cannot reload %1: %2.").arg(Quoted(fault.Path), reason);
    case FileStep::Save:
        return FailureWords::tr("Cannot save %1: %2.").arg(Quoted(fault.Path), reason);
    // The fault's path is left out, since the text came from the clipboard.
    case FileStep::Paste:
        return FailureWords::tr("The clipboard does not hold a hero's attributes that can be pasted: %1.").arg(reason);
    // A step without a sentence of its own, such as Write, gives the bare clause.
    default:
        return reason;
    }
}

} // namespace kesh
