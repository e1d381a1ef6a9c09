#pragma once

// Windows only: what kesh-cli needs of the console to behave as on Linux.

#include <string>
#include <vector>

namespace kesh::cli {

// For the time of the program: the arguments as UTF-8 (Windows hands main() them in the
// system's code page, which cannot hold every file name), output written byte for byte ("\n"
// stays "\n", so that dump prints what it prints on Linux), and a console that shows UTF-8.
class WindowsConsole {
public:
    WindowsConsole();
    ~WindowsConsole();
    WindowsConsole(const WindowsConsole&) = delete;
    WindowsConsole& operator=(const WindowsConsole&) = delete;

    int ArgumentCount() const { return static_cast<int>(arguments_.size()); }
    char** Arguments() { return pointers_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
    unsigned int previousOutputPage_ = 0;
};

} // namespace kesh::cli
