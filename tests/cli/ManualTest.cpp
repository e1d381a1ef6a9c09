// kesh-cli's manual page lists exactly the fields that set takes, each with the values it accepts.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "cli/Assignment.h"

namespace kesh::cli {
namespace {

// The entries of the page's WRITABLE FIELDS section: field pattern, then its description line.
std::map<std::string, std::string> ManualFields()
{
    std::ifstream page(KESH_CLI_MANUAL);
    std::map<std::string, std::string> fields;
    std::string line;
    bool inSection = false;
    while (std::getline(page, line)) {
        if (line.rfind(".SH ", 0) == 0) {
            inSection = line == ".SH WRITABLE FIELDS";
            continue;
        }
        if (!inSection || line != ".TP")
            continue;
        std::string name;
        std::string description;
        std::getline(page, name);
        std::getline(page, description);
        if (name.rfind(".B ", 0) == 0)
            fields[name.substr(3)] = description;
    }
    return fields;
}

// The range as roff writes it, its minus signs escaped.
std::string Roff(const std::string& text)
{
    std::string roff;
    for (const char c : text) {
        if (c == '-')
            roff += '\\';
        roff += c;
    }
    return roff;
}

TEST(Manual, ListsEveryWritableFieldWithItsValues)
{
    std::map<std::string, std::string> listed = ManualFields();
    ASSERT_FALSE(listed.empty()) << "no WRITABLE FIELDS section in " << KESH_CLI_MANUAL;
    for (const WritableField& field : WritableFields()) {
        const std::string pattern(field.Pattern);
        SCOPED_TRACE(pattern);
        const auto entry = listed.find(pattern);
        ASSERT_NE(entry, listed.end()) << "the manual does not list it";
        EXPECT_EQ(entry->second.rfind(Roff(RangeText(field)) + ".", 0), 0u) << entry->second;
        listed.erase(entry);
    }
    for (const auto& [name, description] : listed)
        ADD_FAILURE() << "the manual lists " << name << ", which set does not take";
}

} // namespace
} // namespace kesh::cli
