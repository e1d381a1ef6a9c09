// kesh.exe is a window program: Windows gives it no console, and standard output only where the
// one who started it redirected it. Its answers go there when there is such a place, otherwise
// into the console of the program that started it (a command prompt), if any.

#include "app/ConsoleOutput.h"

#include <windows.h>

#include "dialogs/Utf8.h"

namespace kesh {

namespace {

bool Usable(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// A console takes UTF-16, whatever its code page.
void WriteToConsole(HANDLE console, const QString& text)
{
    const std::wstring wide = text.toStdWString();
    for (std::size_t at = 0; at < wide.size();) {
        DWORD written = 0;
        if (!WriteConsoleW(console, wide.data() + at, static_cast<DWORD>(wide.size() - at), &written, nullptr) || written == 0)
            return;
        at += written;
    }
}

// A pipe or a file takes the bytes as kesh-cli writes them: UTF-8, "\n" line ends.
void WriteToFile(HANDLE file, const QString& text)
{
    const std::string bytes = ToUtf8(text);
    for (std::size_t at = 0; at < bytes.size();) {
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + at, static_cast<DWORD>(bytes.size() - at), &written, nullptr) || written == 0)
            return;
        at += written;
    }
}

} // namespace

void WriteAnswer(const QString& text)
{
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (Usable(out)) {
        if (GetConsoleMode(out, &mode))
            WriteToConsole(out, text);
        else
            WriteToFile(out, text);
        return;
    }
    // Started from a command prompt, which does not wait for a window program: the answer shows
    // in its console after the prompt it has already written again.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, 0, nullptr);
    if (console != INVALID_HANDLE_VALUE) {
        WriteToConsole(console, text);
        CloseHandle(console);
    }
    FreeConsole();
}

} // namespace kesh
