#pragma once

#include <type_traits>

namespace kesh {

// The adapters by which a table of fields reaches a record's members: a row names the member
// once, and the table holds plain function pointers that read it as, or write it from, the
// wider number the table works in. Writing narrows; the table's rules keep the value in range.
template <auto Member, class Value, class Record>
Value ReadMember(const Record& record)
{
    return static_cast<Value>(record.*Member);
}

template <auto Member, class Value, class Record>
void WriteMember(Record& record, Value value)
{
    using Field = std::remove_cvref_t<decltype(record.*Member)>;
    record.*Member = static_cast<Field>(value);
}

} // namespace kesh
