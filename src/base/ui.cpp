// The UI port's start of external programs: without waiting, ended ones reaped by their own ids.
#include "base/ui.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace doza {

bool Ui::StartProgram(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return false;
    // Programs started earlier are not waited for; collect those of ours that have ended
    // (only our own, so no other part of the process loses a child's status).
    std::erase_if(startedPrograms_, [](int started) { return waitpid(started, nullptr, WNOHANG) != 0; });
    std::vector<char*> arguments;
    for (const auto& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    startedPrograms_.push_back(pid);
    return true;
}

}  // namespace doza
