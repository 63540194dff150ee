#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A program under measurement, started with the benchmark's environment and its
// output sent to a log file.
class SubjectProcess {
public:
    SubjectProcess() = default;
    SubjectProcess(const SubjectProcess &) = delete;
    SubjectProcess &operator=(const SubjectProcess &) = delete;
    ~SubjectProcess();

    bool start(const std::vector<std::string> &arguments, const std::string &logPath);
    pid_t pid() const { return processId; }
    bool isRunning();

    // SIGTERM, then SIGKILL if it has not ended within the grace time. Says how it ended.
    std::string terminate(double graceSeconds);

private:
    pid_t processId = -1;
    int status = 0;
    bool ended = false;
};
