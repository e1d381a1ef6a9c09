#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace kesh {

// What an operation that can fail reports, in the file layer and in kesh-cli alike: success, or
// the reason it failed in words the user reads. A success may carry a warning about something
// beside the operation that could not be done (the backup of a game that opened all the same).
class [[nodiscard]] Result {
public:
    enum class Outcome {
        Done,
        Failed,
        // Another program changed the file since it was read; nothing was written.
        ChangedOnDisk,
    };

    Result() = default;
    static Result Failure(std::string message) { return {Outcome::Failed, std::move(message)}; }
    static Result ChangedOnDisk(std::string message) { return {Outcome::ChangedOnDisk, std::move(message)}; }
    static Result DoneWithWarning(std::string warning)
    {
        Result result;
        result.warning_ = std::move(warning);
        return result;
    }

    bool Ok() const { return outcome_ == Outcome::Done; }
    explicit operator bool() const { return Ok(); }
    Outcome What() const { return outcome_; }
    // Why it failed; empty on success.
    const std::string& Message() const { return message_; }
    // What went wrong beside a success; empty when nothing did.
    const std::string& Warning() const { return warning_; }

private:
    Result(Outcome outcome, std::string message)
        : outcome_(outcome)
        , message_(std::move(message))
    {
    }

    Outcome outcome_ = Outcome::Done;
    std::string message_;
    std::string warning_;
};

// A Result that carries a value on success.
template <class T>
class [[nodiscard]] ResultOf : public Result {
public:
    ResultOf(T value)
        : value_(std::move(value))
    {
    }
    // A failure; a Result that is Ok here would carry no value.
    ResultOf(Result failure)
        : Result(std::move(failure))
    {
        assert(!Ok());
    }

    const T& Value() const { return *value_; }
    T& Value() { return *value_; }

private:
    std::optional<T> value_;
};

} // namespace kesh
