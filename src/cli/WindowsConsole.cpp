/*
 * Takes the command line from Windows in UTF-16, keeps it as UTF-8, and switches the output
 * streams and the console over until the destructor puts the console's code page back.
 */
#include "cli/WindowsConsole.h"

#include <cstdio>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include "savegame/WinText.h"

namespace kesh::cli {

WindowsConsole::WindowsConsole()
{
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count); wide != nullptr) {
        for (int i = 0; i < count; ++i)
            arguments_.push_back(win::Utf8(wide[i]));
        LocalFree(wide);
    }
    // Pointers are taken only once the vector is full, since growing it could move the strings.
    for (std::string& argument : arguments_)
        pointers_.push_back(argument.data());
    // C promises a null after the last argument.
    pointers_.push_back(nullptr);

    std::fflush(stdout);
    std::fflush(stderr);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    previousOutputPage_ = GetConsoleOutputCP();
    if (previousOutputPage_ != 0)
        SetConsoleOutputCP(CP_UTF8);
}

WindowsConsole::~WindowsConsole()
{
    // Text still buffered must go out while the console reads UTF-8.
    std::fflush(stdout);
    std::fflush(stderr);
    if (previousOutputPage_ != 0)
        SetConsoleOutputCP(previousOutputPage_);
}

} // namespace kesh::cli
