#pragma once

#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "savegame/FileKind.h"

namespace kesh {

// Every way an operation of Kesh can fail, by name. The words the user reads are chosen by the
// program that shows them (kesh-cli, the window, which translates them) from the name and the
// arguments of the Fault.
enum class Failure : std::uint8_t {
    None,
    // The system refused: its own words are SystemText, its error number Error where known.
    System,
    // Not a regular file (a pipe, a device or the like).
    NotRegularFile,
    // Size bytes long, more than Limit, the most a saved game may be.
    TooLarge,
    // Grew past Limit bytes while being read.
    GrewTooLarge,
    // Another program of Kesh held the file's lock for longer than the patience.
    AnotherSaving,
    // Another program put a new file in the path's place while it was opened.
    ReplacedWhileOpening,
    // A write would have gone past the file's end.
    ShorterThanRead,
    // The name tells no kind of saved game.
    UnknownName,
    // Size bytes, fewer than the Limit that a saved game of Kind holds; OtherKind, when not None,
    // is a kind whose size it has.
    TooShort,
    AnotherGameOpen,
    NoGameOpen,
    OpenedReadOnly,
    NoLongerThere,
    // Size bytes on disk now, fewer than when it was read.
    NowShorter,
    // The content at Path fits OtherKind rather than Kind, which its name gives.
    KindMismatch,
    // A save refused for a KindMismatch.
    WrongKindName,
    // Another program put a new file in Path's place, or changed it, since it was read.
    ReplacedOnDisk,
    ChangedOnDisk,
    // The backup at Path could not be made in the step Doing: Error and SystemText.
    BackupFailed,

    // The patches of kesh-cli's set command; Path is the patch file's, where it came from one.
    // Not one flat JSON object.
    PatchNotAnObject,
    // Size bytes, more than the Limit that a patch may hold.
    PatchTooLarge,
    // The file holds more than the Limit that a patch may hold.
    PatchFileTooLarge,
    // The file could not be read; SystemText says why where the system told.
    PatchUnreadable,
    // The value Name given to the path Subject is no integer.
    PatchNotAnInteger,
    // The path Subject is given twice, or, with a Name, names the same field as Name does.
    PatchFieldTwice,
    // The path Subject names a field worked out from the one that the path Name gives as well.
    PatchWorkedOutAndStored,
    // The number Name given to the path Subject is beyond any field's range.
    PatchNumberTooLarge,
    // No JSON from byte Size on.
    PatchNotJson,

    // The text of a hero's attributes for Paste Attributes; Name is the field at fault.
    // No JSON object.
    NotHeroText,
    HeroFieldMissing,
    // Not a whole number from Low to High.
    HeroNumberOutOfRange,
    // The primary skill without what the hero's artifacts add is not from Low to High.
    HeroSkillWithoutBonusesOutOfRange,
    // Not a list of Size numbers.
    HeroListOfWrongSize,
    // Not a creature from Low to High, or Also for an empty slot.
    HeroCreatureOutOfRange,
    // Not a level from Low to High.
    HeroSkillLevelOutOfRange,
    // Neither 0 nor 1.
    HeroSpellNotZeroOrOne,
    // Not an artifact id from Low to High.
    HeroArtifactOutOfRange,
    // The field Name, worked out from the field Subject, is given as Low, while Subject works out
    // to High.
    HeroWorkedOutDisagrees,

    // kesh-cli's own, which the window never meets. Its standard output could not be written;
    // SystemText says why.
    OutputNotWritten,
    // The window's own, which kesh-cli never meets and so never words.
    // The clipboard holds no text to paste.
    ClipboardEmpty,
    // The settings file at Path, its path and SystemText in UTF-8. Doing is Read when the file is
    // not used (Kesh starts with its defaults and leaves it as it is), Write when the settings
    // could not be saved in it.
    SettingsUnreadable,
    // Larger than Limit bytes.
    SettingsTooLarge,
    NotSettingsFile,
    SettingsReadOnly,
    // Its text could not be taken apart or put together again.
    SettingsTextUnusable,
    // SystemText says why.
    SettingsNotWritten,
    // There is no configuration folder to hold a settings file.
    NoSettingsFolder,

    // The assignments of kesh-cli's set command, from here to the end; Subject is the assignment
    // refused, or its path where its value is.
    // No "=" in it.
    ExpectedAssignment,
    MalformedPath,
    // Name is no field where the path leads.
    UnknownField,
    // The list Name needs an index from 0 to Limit.
    NeedsIndex,
    // The list Name has no such index; they go from 0 to Limit.
    IndexOutOfRange,
    // Name is no list, but the path gives it an index.
    NotAList,
    // The path names a group of fields.
    SeveralFields,
    ReadOnlyField,
    // Name is the excerpt of the value, which is no decimal integer; the field takes Low to High
    // (and Also).
    MalformedNumber,
    // The value Name lies outside Low to High (and is not Also).
    OutOfRange,
    // A game of Kind has no artifact numbered Size.
    NoSuchArtifact,
};

// What was being done to the file at Path when an operation failed, or Paste: reading what the
// clipboard holds.
enum class FileStep : std::uint8_t { None, Open, Read, Reload, Save, Create, Write, Paste };

// A failure and its arguments; which arguments a failure uses is told beside its name.
struct Fault {
    Fault() = default;
    explicit Fault(Failure code)
        : Code(code)
    {
    }

    Failure Code = Failure::None;
    FileStep Doing = FileStep::None;
    std::string Path;
    std::string Subject;
    std::string Name;
    std::string SystemText;
    int Error = 0;
    std::uint64_t Size = 0;
    std::uint64_t Limit = 0;
    std::int64_t Low = 0;
    std::int64_t High = 0;
    std::optional<std::int64_t> Also;
    FileKind Kind = FileKind::None;
    FileKind OtherKind = FileKind::None;

    // The same failure, met while doing step to the file at path.
    Fault During(FileStep step, std::string path) &&
    {
        Doing = step;
        Path = std::move(path);
        return std::move(*this);
    }
};

// The system's refusal, in its words.
inline Fault SystemFault(std::string text, int error = 0)
{
    Fault fault{Failure::System};
    fault.SystemText = std::move(text);
    fault.Error = error;
    return fault;
}

// What an operation that can fail reports, in the file layer and in kesh-cli alike: success, or
// the failure by name and arguments. A success may carry a warning about something beside the
// operation that could not be done (the backup of a game that opened all the same).
class [[nodiscard]] Result {
public:
    enum class Outcome {
        Done,
        Failed,
        // Another program changed the file since it was read; nothing was written.
        ChangedOnDisk,
    };

    Result() = default;
    Result(Fault fault)
        : outcome_(fault.Code == Failure::ReplacedOnDisk || fault.Code == Failure::ChangedOnDisk ? Outcome::ChangedOnDisk
                                                                                                 : Outcome::Failed)
        , fault_(std::move(fault))
    {
        assert(fault_.Code != Failure::None);
    }
    static Result DoneWithWarning(Fault warning)
    {
        Result result;
        result.warning_ = std::move(warning);
        return result;
    }

    bool Ok() const { return outcome_ == Outcome::Done; }
    explicit operator bool() const { return Ok(); }
    Outcome What() const { return outcome_; }
    // Why it failed; Failure::None on success.
    const Fault& Why() const { return fault_; }
    // What went wrong beside a success.
    const std::optional<Fault>& Warning() const { return warning_; }

protected:
    void warn(std::optional<Fault> warning) { warning_ = std::move(warning); }

private:
    Outcome outcome_ = Outcome::Done;
    Fault fault_;
    std::optional<Fault> warning_;
};

// A Result that carries a value on success.
template <class T>
class [[nodiscard]] ResultOf : public Result {
public:
    ResultOf(T value, std::optional<Fault> warning = std::nullopt)
        : value_(std::move(value))
    {
        warn(std::move(warning));
    }
    // A failure; a Result that is Ok here would carry no value.
    ResultOf(Result failure)
        : Result(std::move(failure))
    {
        assert(!Ok());
    }
    ResultOf(Fault fault)
        : Result(std::move(fault))
    {
    }

    const T& Value() const { return *value_; }
    T& Value() { return *value_; }

private:
    std::optional<T> value_;
};

} // namespace kesh
