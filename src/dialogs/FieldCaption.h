#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

namespace kesh {

// A caption of the record catalogues, translated in the context they mark it with.
inline QString FieldCaption(std::string_view caption)
{
    return QCoreApplication::translate("Field", std::string(caption).c_str());
}

} // namespace kesh
