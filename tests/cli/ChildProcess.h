#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kesh::test {

// A program started by a test, running beside it.
struct ChildProcess {
    std::intptr_t Id = -1; // the process id on Linux, the process handle on Windows; -1: not started
    std::string Failure;   // why it did not start
};

// Starts program with the arguments, its standard output and error going to the two files. On
// Windows a program named without a folder is the one beside the test program.
ChildProcess StartChild(const std::string& program, const std::vector<std::string>& arguments,
                        const std::filesystem::path& out, const std::filesystem::path& err);

// Waits for the program to end: its exit status, or -1 when it did not exit by itself.
int WaitChild(const ChildProcess& child);

} // namespace kesh::test
