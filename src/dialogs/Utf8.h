#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <QString>

namespace kesh {

// Kesh's own texts and paths are UTF-8 on every system. They cross into Qt and back here only,
// never through the local 8-bit code page: on Windows that is the ANSI code page, which cannot
// hold every name.

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline QString FromPath(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return FromUtf8(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

inline std::filesystem::path ToPath(const QString& path)
{
    const std::string text = ToUtf8(path);
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

} // namespace kesh
