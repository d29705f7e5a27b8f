// Starting a tool in a child process the test has set up (limits, output,
// environment), and waiting for its end.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "../project/test_files.h"

namespace vemora::test {

// In the child: runs `program` with `args` offscreen; never returns.
[[noreturn]] inline void ExecOffscreen(const std::string& program,
                                       const std::vector<std::string>& args)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

// In the parent: the child's end, as waitpid gives it.
inline int WaitForChild(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

struct ProgramRun
{
    int status;      // as waitpid gives it
    std::string out; // what it wrote on its output and error output
};

// Runs `program` with `args` offscreen, with the variables `env` set, its
// output kept in the file `log`.
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                             const std::string& log,
                             const std::vector<std::pair<std::string, std::string>>& env = {})
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        ::dup2(fd, 1);
        for (const auto& [name, value] : env)
            ::setenv(name.c_str(), value.c_str(), 1);
        ExecOffscreen(program, args);
    }
    const int status = WaitForChild(pid);
    return {status, ReadBytes(log)};
}

} // namespace vemora::test
