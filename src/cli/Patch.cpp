#include "cli/Patch.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "cli/GameJson.h"

namespace kesh::cli {

std::string AssignmentsFromPatch(std::string_view patch, std::vector<std::string>& texts)
{
    const Json json = Json::parse(patch, nullptr, false);
    if (json.is_discarded())
        return "not JSON";
    if (!json.is_object())
        return "expected a JSON object of path to value, such as {\"Heroes[0].Attack\": 12}";
    for (const auto& [path, value] : json.items()) {
        if (value.is_number_integer())
            texts.push_back(path + '=' + value.dump());
        else
            return path + ": " + value.dump(-1, ' ', false, Json::error_handler_t::replace) + " is not an integer";
    }
    return {};
}

std::string AssignmentsFromPatchFile(const std::string& path, std::vector<std::string>& texts)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "cannot read " + path + ": " + std::strerror(errno);
    std::ostringstream contents;
    contents << file.rdbuf();
    if (!file.good() && !file.eof())
        return "cannot read " + path;
    if (const std::string error = AssignmentsFromPatch(contents.str(), texts); !error.empty())
        return path + ": " + error;
    return {};
}

} // namespace kesh::cli
