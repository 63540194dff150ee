/*
 * Reads CPU time and resident memory from /proc, and takes the sound server's processes from a pid
 * file in the session's directory so that their CPU time can be added up.
 */
#include "common/ProcessUsage.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

double processCpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may hold spaces and parentheses; the fields start after its last ')'.
    const std::size_t end = text.rfind(')');
    if (end == std::string::npos)
        return NAN;
    std::istringstream fields(text.substr(end + 2));
    std::string field;
    double utime = 0, stime = 0;
    // Counting starts at 3, the first field after the name; 14 and 15 are user and system time in
    // clock ticks. At 100 ticks a second, 250 ticks make 2.5 s.
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::stod(field);
        if (i == 15) {
            stime = std::stod(field);
            break;
        }
    }
    return (utime + stime) / double(sysconf(_SC_CLK_TCK));
}

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // The number follows the six characters of the label; strtol skips the blanks before it
        // and stops at the unit.
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

std::vector<pid_t> sessionSoundServerPids()
{
    std::vector<pid_t> pids;
    const char *session = std::getenv("THRUMWICKS_TEST_SESSION");
    if (!session)
        return pids;
    // A file that cannot be opened gives an empty list, as an unset variable does.
    std::ifstream file(std::string(session) + "/sound-server.pids");
    long pid = -1;
    while (file >> pid)
        pids.push_back(pid_t(pid));
    return pids;
}

double processesCpuSeconds(const std::vector<pid_t> &pids)
{
    // A single process that is gone turns the whole total into NaN.
    double total = pids.empty() ? NAN : 0;
    for (pid_t pid : pids)
        total += processCpuSeconds(pid);
    return total;
}
