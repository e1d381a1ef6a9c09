#include "cli/Patch.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "cli/Assignment.h"
#include "overview/GameJson.h"

namespace kesh::cli {

namespace {

// A failure about the entry of the path.
Fault AtPath(Failure code, const std::string& path, std::string value = {})
{
    Fault fault{code};
    fault.Subject = Excerpt(path);
    fault.Name = std::move(value);
    return fault;
}

Fault TooLarge(Failure code, std::uint64_t size = 0)
{
    Fault fault{code};
    fault.Size = size;
    fault.Limit = MaxPatchSize;
    return fault;
}

// Digits with an optional minus: an integer as JSON writes one.
bool IsIntegerText(std::string_view text)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// The events of nlohmann's SAX reader, which keeps its own stack of open objects and lists rather
// than recursing; any event that the patch may not hold stops the reading at once. The whole
// text is never held as a document, whose object looks each key up one by one.
class PatchReader {
public:
    explicit PatchReader(std::vector<std::string>& texts) : texts_(texts) {}

    const Fault& Error() const { return error_; }

    bool null() { return NotAnInteger("null"); }
    bool boolean(bool value) { return NotAnInteger(value ? "true" : "false"); }
    bool number_integer(Json::number_integer_t value) { return Take(std::to_string(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Take(std::to_string(value)); }
    bool number_float(Json::number_float_t, const Json::string_t& written)
    {
        return IsIntegerText(written) ? Take(written) : NotAnInteger(written);
    }
    bool string(Json::string_t& value)
    {
        return NotAnInteger(Json(std::move(value)).dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    bool binary(Json::binary_t&) { return NotAnInteger("binary data"); }

    bool start_object(std::size_t)
    {
        if (inObject_)
            return NotAnInteger("an object");
        inObject_ = true;
        return true;
    }
    bool start_array(std::size_t) { return inObject_ ? NotAnInteger("a list") : Refuse(Fault{Failure::PatchNotAnObject}); }
    bool end_object() { return true; }
    bool end_array() { return true; }

    bool key(Json::string_t& path)
    {
        // Keyed by the stored field, so that a field worked out from another (a hero's Level)
        // meets that field (its Experience) given as well: the result would hang on their order.
        const std::string stored = StoredPathKey(path);
        const auto [earlier, added] = paths_.try_emplace(stored, path);
        if (!added) {
            if (PathKey(earlier->second) != PathKey(path)) {
                const bool workedOut = PathKey(path) != stored;
                Fault both = AtPath(Failure::PatchWorkedOutAndStored, workedOut ? path : earlier->second,
                                    Excerpt(workedOut ? earlier->second : path));
                return Refuse(std::move(both));
            }
            return Refuse(AtPath(Failure::PatchFieldTwice, path, earlier->second == path ? std::string() : Excerpt(earlier->second)));
        }
        path_ = std::move(path);
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error)
    {
        // A number beyond a double's range is well-formed JSON all the same.
        constexpr int NumberOverflow = 406;
        if (error.id == NumberOverflow && inObject_)
            return Refuse(AtPath(Failure::PatchNumberTooLarge, path_, Excerpt(token)));
        Fault notJson{Failure::PatchNotJson};
        notJson.Size = position;
        return Refuse(std::move(notJson));
    }

private:
    bool Take(const std::string& value)
    {
        if (!inObject_)
            return Refuse(Fault{Failure::PatchNotAnObject});
        texts_.push_back(path_ + '=' + value);
        return true;
    }

    bool NotAnInteger(const std::string& value)
    {
        if (!inObject_)
            return Refuse(Fault{Failure::PatchNotAnObject});
        return Refuse(AtPath(Failure::PatchNotAnInteger, path_, Excerpt(value)));
    }

    bool Refuse(Fault error)
    {
        error_ = std::move(error);
        return false;
    }

    std::vector<std::string>& texts_;
    std::unordered_map<std::string, std::string> paths_;
    std::string path_;
    Fault error_;
    bool inObject_ = false;
};

} // namespace

Result AssignmentsFromPatch(std::string_view patch, std::vector<std::string>& texts)
{
    if (patch.size() > MaxPatchSize)
        return TooLarge(Failure::PatchTooLarge, patch.size());
    std::vector<std::string> read;
    PatchReader reader(read);
    if (!Json::sax_parse(patch, &reader))
        return reader.Error();
    texts.insert(texts.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    return {};
}

Result AssignmentsFromPatchFile(const std::string& path, std::vector<std::string>& texts)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Fault unreadable{Failure::PatchUnreadable};
        unreadable.SystemText = std::strerror(errno);
        return std::move(unreadable).During(FileStep::Read, path);
    }
    // One byte more than the limit tells a patch too large without reading all of it.
    std::string contents(MaxPatchSize + 1, '\0');
    file.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (file.bad())
        return Fault{Failure::PatchUnreadable}.During(FileStep::Read, path);
    contents.resize(static_cast<std::size_t>(file.gcount()));
    if (contents.size() > MaxPatchSize)
        return TooLarge(Failure::PatchFileTooLarge).During(FileStep::Read, path);
    if (Result read = AssignmentsFromPatch(contents, texts); !read)
        return Fault(read.Why()).During(FileStep::Read, path);
    return {};
}

} // namespace kesh::cli
