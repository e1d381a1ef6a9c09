/*
 * Turns a Fault into one line of English for the command line, by picking a sentence frame and
 * filling it from the fault's fields. FailureText first handles the codes that need a frame of
 * their own; the rest get a subject, a "Cannot open [path]" or nothing in front of the words from
 * Reason, while PatchReason words what is wrong with a patch. OutputFailureText bypasses those
 * tables and uses the system's text alone. A Fault's fields change meaning with its code: Size may
 * be a length, a list's count, an artifact id or a byte position, so each case must match what the
 * code that raised the fault stored.
 */
#include "cli/FailureText.h"

#include "savegame/KindCheck.h"

namespace kesh::cli {

namespace {

std::string Quoted(const std::string& path)
{
    return "[" + path + "]";
}

// Picks the article by the first word alone, so a name with its extensions behind it works as well
// as a bare one: "Standard Game (.GM1 to .GM6)" gets "a ", a name starting with "Expansion" gets
// "an ".
std::string WithArticle(const std::string& name)
{
    return (name.starts_with("Expansion") ? "an " : "a ") + name;
}

// "Standard Game (.GM1 to .GM6)", "Standard Campaign (.GMC)".
std::string KindWithExtensions(FileKind kind)
{
    const std::string first(FirstExtension(kind));
    const std::string last(LastExtension(kind));
    // A kind without extensions gets its bare name, since the brackets would be empty.
    if (first.empty())
        return std::string(KindName(kind));
    // One extension is shown alone and two different ones as a span, so equal ends must not print
    // as ".GMC to .GMC".
    return std::string(KindName(kind)) + " (" + first + (first == last ? "" : " to " + last) + ")";
}

// Both ends belong to the range. The parameters are signed 64-bit, so callers holding an unsigned
// limit cast it first.
std::string Range(std::int64_t low, std::int64_t high)
{
    return std::to_string(low) + " to " + std::to_string(high);
}

// The verb for "Cannot ..." and "cannot ...". Paste and None give an empty string, which would
// leave a gap in the sentence; FailureText therefore tests for None before it builds its last
// frame.
std::string Verb(FileStep step)
{
    switch (step) {
    case FileStep::Open: return "open";
    case FileStep::Read: return "read";
    case FileStep::Reload: return "reload";
    case FileStep::Save: return "save";
    case FileStep::Create: return "create";
    case FileStep::Write: return "write";
    // Only the window pastes.
    case FileStep::Paste:
    case FileStep::None: break;
    }
    return {};
}

// The values a field of an assignment takes: "must be an integer from 0 to 65, or 255". The
// editors name a byte's range for a number that does not fit a byte; a script is better served by
// the range it may use.
std::string MustBe(const Fault& fault)
{
    // fault.Also is one value allowed outside the range, and it is read only when it is set;
    // otherwise the sentence ends after the range.
    return "must be an integer from " + Range(fault.Low, fault.High) + (fault.Also ? ", or " + std::to_string(*fault.Also) : "");
}

// Why a file could not be used, in words that complete "Cannot open [path]: ...".
std::string Reason(const Fault& fault)
{
    // The cases up to NoLongerThere and NowShorter mostly complete a sentence about a file, and
    // those from ExpectedAssignment on follow a subject and a colon. No text here ends in a full
    // stop, because FailureText adds one where its frame needs it.
    switch (fault.Code) {
    case Failure::System:
        return fault.SystemText;
    case Failure::NotRegularFile:
        return "it is not a regular file (a pipe, a device or the like), so it is no saved game";
    // Here Size is the file's length and Limit the most that is allowed; in TooShort below, Limit
    // is the least instead.
    case Failure::TooLarge:
        return "it is " + std::to_string(fault.Size) + " bytes long; Kesh opens files of at most " + std::to_string(fault.Limit)
            + " bytes (16 MiB), more than any saved game holds";
    case Failure::GrewTooLarge:
        return "it has grown beyond " + std::to_string(fault.Limit) + " bytes (16 MiB), more than any saved game holds";
    case Failure::AnotherSaving:
        return "another program is saving it; try again when it is done";
    case Failure::ReplacedWhileOpening:
        return "another program replaced it while Kesh opened it; try again";
    case Failure::ShorterThanRead:
        return "the file is shorter than when it was read";
    case Failure::UnknownName:
        return "its name does not end in .GM1 to .GM6, .GMC, .GX1 to .GX6 or .GXC, so it is not a saved game that Kesh knows";
    // The braces give text a scope of its own: without them the later case labels would jump past
    // its initialisation, which C++ does not allow.
    case Failure::TooShort: {
        std::string text = "the file is " + std::to_string(fault.Size) + " bytes long, but a saved game of the kind "
            + std::string(KindName(fault.Kind)) + " holds at least " + std::to_string(fault.Limit) + " bytes";
        // The advice to rename is added only when the size fits another kind. It names that kind's
        // first extension, so a kind with the span .GM1 to .GM6 is suggested as .GM1.
        if (fault.OtherKind != FileKind::None)
            text += "; it has the size of " + WithArticle(std::string(KindName(fault.OtherKind))) + ": rename it "
                + std::string(FirstExtension(fault.OtherKind));
        return text;
    }
    case Failure::AnotherGameOpen:
        return "another game is still open";
    case Failure::OpenedReadOnly:
        return "it was opened for reading only";
    case Failure::NoLongerThere:
        return "the file is no longer there";
    case Failure::NowShorter:
        return "the file is now " + std::to_string(fault.Size) + " bytes long, shorter than when it was read";
    case Failure::NotHeroText:
        return "the text is not a hero's attributes in JSON";
    case Failure::HeroFieldMissing:
        return "the hero has no " + fault.Name;
    case Failure::HeroNumberOutOfRange:
        return fault.Name + " must be a whole number from " + Range(fault.Low, fault.High);
    case Failure::HeroSkillWithoutBonusesOutOfRange:
        return fault.Name + " without its artifacts' bonuses must be a whole number from " + Range(fault.Low, fault.High);
    // Size is the number of entries the list must have, not the number it has.
    case Failure::HeroListOfWrongSize:
        return fault.Name + " must be a list of " + std::to_string(fault.Size) + " numbers";
    // Also is the number that marks an empty slot. value_or keeps the text well defined when the
    // fault carries none, and it then prints 0.
    case Failure::HeroCreatureOutOfRange:
        return fault.Name + " must be a creature from " + Range(fault.Low, fault.High) + ", or " + std::to_string(fault.Also.value_or(0))
            + " for an empty slot";
    case Failure::HeroSkillLevelOutOfRange:
        return fault.Name + " must be a level from " + Range(fault.Low, fault.High);
    case Failure::HeroSpellNotZeroOrOne:
        return fault.Name + " must be 0 or 1";
    case Failure::HeroArtifactOutOfRange:
        return fault.Name + " must be an artifact id from " + Range(fault.Low, fault.High);
    // Low and High are no range here: Low is the value given and High the value that follows from
    // Subject. With Name "Level", Low 3, Subject "Experience" and High 5 it reads "Level is 3, but
    // Experience gives 5", and the user is told to change Experience.
    case Failure::HeroWorkedOutDisagrees:
        return fault.Name + " is " + std::to_string(fault.Low) + ", but " + fault.Subject + " gives " + std::to_string(fault.High) + ": "
            + fault.Name + " follows " + fault.Subject + ", so change " + fault.Subject + " instead";
    case Failure::ExpectedAssignment:
        return "expected PATH=VALUE";
    case Failure::MalformedPath:
        return "malformed path";
    case Failure::UnknownField:
        return "unknown field " + fault.Name;
    // Limit is the highest index and not the count, since the range is printed with both ends: a
    // Limit of 7 gives "(0 to 7)", which is eight entries.
    case Failure::NeedsIndex:
        return fault.Name + " needs an index (" + Range(0, static_cast<std::int64_t>(fault.Limit)) + ")";
    case Failure::IndexOutOfRange:
        return fault.Name + " index out of range (" + Range(0, static_cast<std::int64_t>(fault.Limit)) + ")";
    case Failure::NotAList:
        return fault.Name + " is not a list";
    case Failure::SeveralFields:
        return "holds several fields; name one of them";
    case Failure::ReadOnlyField:
        return "read-only";
    // Name holds the text as the user gave it. It is quoted because it may be anything, even
    // empty, whereas OutOfRange below prints its value bare.
    case Failure::MalformedNumber:
        return MustBe(fault) + ", not \"" + fault.Name + "\"";
    case Failure::OutOfRange:
        return MustBe(fault) + ", not " + fault.Name;
    // Size carries the refused artifact id, and Kind says whose catalogue it was looked up in.
    case Failure::NoSuchArtifact:
        return std::string(KindName(fault.Kind)) + " has no artifact " + std::to_string(fault.Size)
            + "; it must be an artifact id of its catalogue, or 255 for none";
    default:
        return {};
    }
}

// What is wrong with a patch, its file aside.
std::string PatchReason(const Fault& fault)
{
    // Shifting right by 20 divides by 1048576, so the patch limit of 4194304 bytes prints as 4
    // MiB. A limit that is no multiple of that would be rounded down.
    const std::string limit = "the " + std::to_string(fault.Limit) + " bytes (" + std::to_string(fault.Limit >> 20)
        + " MiB) that a patch may hold";
    switch (fault.Code) {
    case Failure::PatchNotAnObject:
        return "expected a JSON object of path to value, such as {\"Heroes[0].Attack\": 12}";
    case Failure::PatchTooLarge:
        return "the patch is " + std::to_string(fault.Size) + " bytes long, more than " + limit;
    // Unlike PatchTooLarge this gives no length: the file is read only to one byte past the limit,
    // so its full size is not known.
    case Failure::PatchFileTooLarge:
        return "the patch is longer than " + limit;
    case Failure::PatchNotAnInteger:
        return fault.Subject + ": " + fault.Name + " is not an integer; a patch is one flat object of path to integer";
    // Name is empty when both entries are spelled alike. Otherwise it holds the earlier spelling,
    // so Heroes[07].Attack after Heroes[7].Attack is said to name the same field.
    case Failure::PatchFieldTwice:
        return fault.Subject + (fault.Name.empty() ? " is given twice" : " names the same field as " + fault.Name)
            + "; a patch gives each field once";
    // Subject is the worked-out field and Name the stored one, whichever came first in the patch;
    // the advice to keep Name relies on that order.
    case Failure::PatchWorkedOutAndStored:
        return fault.Subject + " is written as " + fault.Name + ", which the patch gives as well; give " + fault.Name + " alone";
    case Failure::PatchNumberTooLarge:
        return fault.Subject + ": " + fault.Name + " is out of range of every field";
    // Size is the position at which the JSON reader stopped, not a length.
    case Failure::PatchNotJson:
        return "not JSON: the text goes wrong at byte " + std::to_string(fault.Size);
    default:
        return {};
    }
}

// OtherKind is what the content looks like and Kind is what the name says; swapping them would
// turn the warning round. The sentence ends in a full stop, so that WrongKindName can add a second
// one.
std::string KindMismatch(const Fault& fault)
{
    return Quoted(fault.Path) + " looks like " + WithArticle(KindWithExtensions(fault.OtherKind)) + ", not "
        + WithArticle(KindWithExtensions(fault.Kind)) + " as its name says: read as that, its heroes and castles make no sense.";
}

} // namespace

std::string FailureText(const Fault& fault)
{
    // These codes are whole sentences or have a prefix of their own, so they must be taken out
    // before the general frames below. The patch codes above all have no words in Reason, which
    // would return an empty text for them.
    switch (fault.Code) {
    case Failure::NoGameOpen:
        return "No saved game is open.";
    case Failure::KindMismatch:
        return KindMismatch(fault);
    case Failure::WrongKindName:
        return KindMismatch(fault) + " Kesh does not save it under this name.";
    case Failure::ReplacedOnDisk:
        return Quoted(fault.Path) + " has been replaced by another program since Kesh read it.";
    case Failure::ChangedOnDisk:
        return Quoted(fault.Path) + " has been changed by another program since Kesh read it.";
    // The system's reason may be missing, as when reading fails after the file was opened; the
    // colon is then left out too.
    case Failure::PatchUnreadable:
        return "cannot read " + fault.Path + (fault.SystemText.empty() ? "" : ": " + fault.SystemText);
    case Failure::PatchNotAnObject:
    case Failure::PatchTooLarge:
    case Failure::PatchFileTooLarge:
    case Failure::PatchNotAnInteger:
    case Failure::PatchFieldTwice:
    case Failure::PatchWorkedOutAndStored:
    case Failure::PatchNumberTooLarge:
    case Failure::PatchNotJson:
        // A patch that did not come from a file has no path, and the text then starts with the
        // reason itself.
        return (fault.Path.empty() ? "" : fault.Path + ": ") + PatchReason(fault);
    case Failure::OutputNotWritten:
        return "cannot write the output: " + fault.SystemText;
    case Failure::BackupFailed:
        // The number alone tells the user nothing: the system's reason follows it.
        return "Error [" + std::to_string(fault.Error) + "]: Cannot " + Verb(fault.Doing) + " " + Quoted(fault.Path)
            + " for backup: " + fault.SystemText;
    default:
        break;
    }
    // This compares positions in the Failure enum: ExpectedAssignment and every code after it that
    // gets this far are about an assignment, which Subject names. A new code about files must
    // therefore stand before it in the enum.
    if (fault.Code >= Failure::ExpectedAssignment)
        return fault.Subject + ": " + Reason(fault);
    // With no step there is no verb to put after "Cannot", so the reason stands alone.
    if (fault.Doing == FileStep::None)
        return Reason(fault);
    return "Cannot " + Verb(fault.Doing) + " " + Quoted(fault.Path) + ": " + Reason(fault) + ".";
}

std::string OutputFailureText(const Fault& fault)
{
    // The system's text is used whatever the code is. The line starts in lower case and has no
    // full stop, unlike the last frame of FailureText.
    return "cannot " + Verb(fault.Doing) + " " + Quoted(fault.Path) + ": " + fault.SystemText;
}

} // namespace kesh::cli
