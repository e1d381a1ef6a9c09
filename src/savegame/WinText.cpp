/*
 * Converts text between UTF-8 and Windows' UTF-16, and turns Windows error codes into C error
 * numbers and readable reasons. Both conversions call the system twice, first to measure and then
 * to fill a string of that size. Reason asks ErrnoOf first and turns to Windows' own message only
 * when the table has no counterpart, converting that message with Utf8. No state is kept between
 * calls.
 */
#include "savegame/WinText.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <windows.h>

namespace kesh::win {

std::wstring Wide(std::string_view utf8)
{
    // The system call rejects a length of zero, so empty text is answered here.
    if (utf8.empty())
        return {};
    // With an explicit length the input needs no terminator and none is counted in the size. The
    // flag makes malformed UTF-8 fail instead of being replaced, so a damaged path cannot turn
    // into another name.
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    if (size <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

std::string Utf8(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    // Without the strict flag, an unpaired surrogate becomes a replacement character and the rest
    // of the text survives.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return {};
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

int ErrnoOf(unsigned long windowsError)
{
    // Several codes may share one number: both disk-full errors give ENOSPC, which ReserveSpace on
    // Windows compares against.
    static constexpr std::pair<DWORD, int> Table[] = {
        {ERROR_FILE_NOT_FOUND, ENOENT},
        {ERROR_PATH_NOT_FOUND, ENOENT},
        {ERROR_INVALID_NAME, ENOENT},
        {ERROR_BAD_NETPATH, ENOENT},
        {ERROR_ACCESS_DENIED, EACCES},
        {ERROR_WRITE_PROTECT, EROFS},
        {ERROR_DISK_FULL, ENOSPC},
        {ERROR_HANDLE_DISK_FULL, ENOSPC},
        {ERROR_FILE_EXISTS, EEXIST},
        {ERROR_ALREADY_EXISTS, EEXIST},
        {ERROR_DIRECTORY, ENOTDIR},
        {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
        {ERROR_OUTOFMEMORY, ENOMEM},
        {ERROR_FILE_TOO_LARGE, EFBIG},
        {ERROR_NOT_SUPPORTED, EOPNOTSUPP},
        {ERROR_INVALID_FUNCTION, EOPNOTSUPP},
    };
    for (const auto& [windows, error] : Table) {
        if (windows == windowsError)
            return error;
    }
    return 0;
}

std::string Reason(unsigned long windowsError)
{
    if (const int error = ErrnoOf(windowsError); error != 0)
        return std::strerror(error);
    // Windows allocates this buffer itself and stores its address here, hence the cast. When it
    // finds no text the pointer stays null.
    wchar_t* text = nullptr;
    const DWORD size = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, windowsError, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message(text != nullptr ? std::wstring_view(text, size) : std::wstring_view());
    // The text was copied into message above, so the buffer can go; LocalFree accepts null.
    LocalFree(text);
    // The system's texts end in a full stop and a line break; Kesh's messages add their own.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ' || message.back() == L'.'))
        message.pop_back();
    // Reached when the system knows no text or it held only stripped characters; code 12345 would
    // then read "Windows error 12345".
    if (message.empty())
        return "Windows error " + std::to_string(windowsError);
    return Utf8(message);
}

} // namespace kesh::win
