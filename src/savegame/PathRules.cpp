#include "savegame/PathRules.h"

#include <algorithm>

namespace kesh {

namespace {

// Where the file name begins: after the last separator.
std::size_t NameStart(std::string_view path)
{
    const auto last = std::find_if(path.rbegin(), path.rend(), IsSeparator);
    return static_cast<std::size_t>(path.rend() - last);
}

// The name's last dot, as a position in the whole path; npos when the name has none.
std::size_t ExtensionDot(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    return dot != std::string_view::npos && dot >= NameStart(path) ? dot : std::string_view::npos;
}

} // namespace

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

std::string TitleOf(std::string_view path)
{
    const std::size_t start = NameStart(path);
    const std::size_t dot = ExtensionDot(path);
    return std::string(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
}

std::string FolderOf(std::string_view path)
{
    const std::size_t start = NameStart(path);
    return start == 0 ? std::string() : std::string(path.substr(0, start - 1));
}

std::string BackupPathOf(std::string_view path)
{
    return std::string(path.substr(0, ExtensionDot(path))) + ".bak";
}

std::string PathFromCommandLine(std::string_view argument)
{
    if (argument.empty() || argument.front() != '"')
        return std::string(argument);
    argument.remove_prefix(1);
    if (!argument.empty())
        argument.remove_suffix(1);
    return std::string(argument);
}

} // namespace kesh
