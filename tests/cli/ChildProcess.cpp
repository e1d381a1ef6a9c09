/*
 * Runs a program through posix_spawn with its output going to two files, and later collects its
 * exit status with waitpid. The process id links the two calls; WaitChild uses it up, so it is
 * called once for each start.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace kesh::test {

ChildProcess StartChild(const std::string& program, const std::vector<std::string>& arguments,
                        const std::filesystem::path& out, const std::filesystem::path& err)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    // posix_spawn takes writable char pointers, so the words are copied, and the pointers are
    // taken once the copy has stopped growing.
    std::vector<std::string> words = arguments;
    words.insert(words.begin(), program);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {-1, std::string("posix_spawn: ") + std::strerror(spawned)};
    return {static_cast<std::intptr_t>(pid), {}};
}

int WaitChild(const ChildProcess& child)
{
    if (child.Id < 0)
        return -1;
    int status = 0;
    if (waitpid(static_cast<pid_t>(child.Id), &status, 0) < 0)
        return -1;
    // A program ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace kesh::test
