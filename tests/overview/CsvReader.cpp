/*
 * Walks the text once, gathering characters into a field, fields into a record and records into
 * the result, and gives up at the first character that does not fit.
 */
#include "CsvReader.h"

namespace kesh::test {

std::optional<std::vector<std::vector<std::string>>> ReadCsv(std::string_view text)
{
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '"') {
            ++i;
            for (;;) {
                if (i >= text.size())
                    return std::nullopt;
                if (text[i] == '"') {
                    // A doubled quote stands for one and the field goes on: "a""b" reads as a"b. A
                    // single quote ends it.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != '\r') {
                if (text[i] == '"' || text[i] == '\n')
                    return std::nullopt;
                field += text[i++];
            }
        }
        if (i >= text.size())
            return std::nullopt;
        if (text[i] == ',') {
            record.push_back(std::move(field));
            field.clear();
            ++i;
        } else if (text.substr(i, 2) == "\r\n") {
            record.push_back(std::move(field));
            // A moved-from string holds an unspecified value, so it is emptied before reuse.
            field.clear();
            records.push_back(std::move(record));
            record.clear();
            i += 2;
        } else {
            // Reached by a lone carriage return, or by other text after a closing quote.
            return std::nullopt;
        }
    }
    return records;
}

} // namespace kesh::test
