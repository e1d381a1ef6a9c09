/*
 * Runs a program through CreateProcessW with its output going to two files, and later collects its
 * exit status. StartChild joins the arguments into one command line, opens the files as handles
 * the program inherits, and hands back the process handle as Id. WaitChild closes that handle, so
 * it is called once for each start.
 */
#include "ChildProcess.h"

#include <windows.h>

#include "savegame/WinText.h"

namespace kesh::test {

namespace {

// One argument as the C runtime of the started program splits it again: in quotes, with
// backslashes doubled where a quote follows them.
std::wstring Quoted(const std::wstring& argument)
{
    // An empty argument needs its quotes, or it would vanish from the command line.
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // One backslash before a quote becomes 1 * 2 + 1 = 3: two for itself and one to escape the
        // quote. Before another character the run is copied as it is.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    // A run at the end stands before the closing quote, which it would escape if it were not
    // doubled.
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

// A name that holds a slash, a backslash or a colon is already a path and is kept.
std::wstring BesideThisProgram(const std::wstring& name)
{
    if (name.find_first_of(L"\\/:") != std::wstring::npos)
        return name;
    std::wstring self(MAX_PATH, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    return self.substr(0, self.find_last_of(L"\\/") + 1) + name;
}

HANDLE Inheritable(const std::filesystem::path& path)
{
    SECURITY_ATTRIBUTES inherit {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(path.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

ChildProcess StartChild(const std::string& program, const std::vector<std::string>& arguments,
                        const std::filesystem::path& out, const std::filesystem::path& err)
{
    const std::wstring file = BesideThisProgram(win::Wide(program));
    std::wstring commandLine = Quoted(file);
    for (const std::string& argument : arguments)
        commandLine += L" " + Quoted(win::Wide(argument));

    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = INVALID_HANDLE_VALUE;
    startup.hStdOutput = Inheritable(out);
    // Read at once, since creating the second file can overwrite the thread's last error.
    const DWORD outError = GetLastError();
    startup.hStdError = Inheritable(err);
    const DWORD errError = GetLastError();
    std::string failure;
    if (startup.hStdOutput == INVALID_HANDLE_VALUE)
        failure = "cannot create " + out.string() + ": error " + std::to_string(outError);
    else if (startup.hStdError == INVALID_HANDLE_VALUE)
        failure = "cannot create " + err.string() + ": error " + std::to_string(errError);
    // A start that fails is asked for again: under Wine one start in a few thousand failed in a
    // busy test run, and the tests are about the program, not about Wine starting it.
    PROCESS_INFORMATION process {};
    // Skipped when an output file could not be made; otherwise it ends at the first start that
    // works or at the third failure, after two waits of 200 ms.
    for (int attempt = 1; failure.empty(); ++attempt) {
        if (CreateProcessW(file.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                           &process))
            break;
        const DWORD error = GetLastError();
        if (attempt == 3)
            failure = "CreateProcessW: error " + std::to_string(error) + ", three times";
        else
            Sleep(200);
    }
    if (startup.hStdOutput != INVALID_HANDLE_VALUE)
        CloseHandle(startup.hStdOutput);
    if (startup.hStdError != INVALID_HANDLE_VALUE)
        CloseHandle(startup.hStdError);
    if (!failure.empty())
        return {-1, failure};
    // Closing the thread's handle does not stop the thread; the process handle stays open for
    // WaitChild.
    CloseHandle(process.hThread);
    return {reinterpret_cast<std::intptr_t>(process.hProcess), {}};
}

int WaitChild(const ChildProcess& child)
{
    // As a handle, -1 means the calling process itself, and waiting for that would never end.
    if (child.Id == -1)
        return -1;
    const HANDLE process = reinterpret_cast<HANDLE>(child.Id);
    DWORD status = 0;
    const bool ended = WaitForSingleObject(process, INFINITE) == WAIT_OBJECT_0 && GetExitCodeProcess(process, &status);
    CloseHandle(process);
    return ended ? static_cast<int>(status) : -1;
}

} // namespace kesh::test
