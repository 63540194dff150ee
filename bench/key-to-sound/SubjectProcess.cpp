/*
 * Spawns a program with posix_spawn, follows it with waitpid and ends it by signal. start() sets
 * the process id that the other methods act on; isRunning() is also where an exit gets noticed,
 * and the wait status it stores is what terminate() turns into words.
 */
#include "SubjectProcess.h"

#include "common/MonotonicClock.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <csignal>
#include <spawn.h>
#include <unistd.h>

extern char **environ;

SubjectProcess::~SubjectProcess()
{
    if (processId > 0 && isRunning())
        terminate(5.0);
}

bool SubjectProcess::start(const std::vector<std::string> &arguments, const std::string &logPath)
{
    // These pointers borrow the strings in arguments, which outlive the spawn call; execution
    // needs the closing null.
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of stdout, so that both streams share the log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int spawned = posix_spawn(&processId, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        processId = -1;
    ended = false;
    return spawned == 0;
}

bool SubjectProcess::isRunning()
{
    // Once reaped, the id may belong to another process, so it is not waited for again.
    if (processId <= 0 || ended)
        return false;
    if (waitpid(processId, &status, WNOHANG) == processId)
        ended = true;
    return !ended;
}

std::string SubjectProcess::terminate(double graceSeconds)
{
    if (processId <= 0)
        return "never started";
    std::string how;
    if (!isRunning()) {
        how = "had ended before SIGTERM: ";
    } else {
        kill(processId, SIGTERM);
        const double deadline = monotonicSeconds() + graceSeconds;
        while (isRunning() && monotonicSeconds() < deadline)
            sleepSeconds(0.02);
        // SIGKILL cannot be caught, so this blocking wait ends.
        if (isRunning()) {
            kill(processId, SIGKILL);
            waitpid(processId, &status, 0);
            ended = true;
            return "killed: still running " + std::to_string(int(graceSeconds)) + " s after SIGTERM";
        }
    }
    if (WIFEXITED(status))
        return how + "exit status " + std::to_string(WEXITSTATUS(status));
    return how + "signal " + std::to_string(WTERMSIG(status));
}
