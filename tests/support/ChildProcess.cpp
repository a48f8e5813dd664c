/*
 * Starts a program with its error output tied to a pipe, gathers what arrives until the pipe ends
 * or time runs out, then reaps the child and turns its status into a result. The parent holds the
 * read end throughout, and each return path closes it.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ChildResult RunChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                            int timeLimitSeconds) {
    std::string path = program;
    // The argument array needs writable char pointers, so it points into these copies, which must
    // stay unchanged until the spawn.
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    argv.push_back(path.data());
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ChildResult result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or the read below would never see end of file after
    // the child exits.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return result;
    }
    // A fixed deadline on the steady clock bounds the whole run; output arriving in between does
    // not restart the limit.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeLimitSeconds);
    bool killed = false;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{pipeFds[0], POLLIN, 0};
        // A poll result of 0 means the remaining time passed without output.
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) == 0) {
            kill(pid, SIGKILL);
            killed = true;
            break;
        }
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        result.err.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    // Waiting also after the kill keeps the child from staying behind as a zombie.
    waitpid(pid, &status, 0);
    // Death by a signal gives -1 too, as WIFEXITED is then false.
    result.code = !killed && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (killed)
        result.err += "\n(killed after " + std::to_string(timeLimitSeconds) + " s)";
    return result;
}

std::string ThisProgram() {
    char path[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}
