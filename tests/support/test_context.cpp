// Temporary folders, fresh test contexts and running the real program for tests.
#include "support/test_context.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

// The environment of the test process, copied by ChildEnvironment for the spawned program.
extern char** environ;

namespace doza::test {

namespace fs = std::filesystem;

// mkdtemp replaces the XXXXXX in place with a unique name and creates the folder; failure throws,
// so no context exists without its folder.
TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "doza-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

// Owner permissions are added back first so that folders a test made read-only can still be
// removed; both steps take an error_code, so the destructor never throws.
TempFolder::~TempFolder() {
    std::error_code error;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
}

// Creates missing parent folders, so `name` may contain subfolders; returns the full path of the
// written file.
std::string TempFolder::Write(const std::string& name, const std::string& content) const {
    const std::string full = (path_ / name).string();
    fs::create_directories(fs::path(full).parent_path());
    std::ofstream out(full, std::ios::binary);
    out << content;
    return full;
}

// Every folder the program writes into points into the private temporary folder, while the table
// and help folders point at the built program's folder.
TestContext::TestContext() {
    const std::string base = folder.Path().string();
    ctx.ProgramDirectory = DOZA_PROGRAM_DIR;
    ctx.shell.StartDirectory = base;
    ctx.settings.TempDirectory = base;
    ctx.settings.DataDirectory = base;
    ctx.settings.CadDirectory = base;
    ctx.settings.EdiDirectory = base;
    ctx.settings.DbfDirectory = DOZA_PROGRAM_DIR;
    ctx.settings.HelpDirectory = DOZA_PROGRAM_DIR;
}

namespace {

// The environment of the test process with the extra entries: "NAME=value" replaces the
// variable, a bare "NAME" removes it.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extraEnvironment) {
    // The name is the part before '=', or the whole entry when there is none.
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool overridden = false;
        // Any extra entry with the same name drops the inherited one: extras {"HOME=/x", "LANG"}
        // remove both HOME and LANG and add back only HOME=/x.
        for (const auto& extra : extraEnvironment) overridden = overridden || nameOf(extra) == nameOf(entry);
        if (!overridden) envStrings.push_back(entry);
    }
    for (const auto& extra : extraEnvironment)
        if (extra.find('=') != std::string::npos) envStrings.push_back(extra);
    return envStrings;
}

// One run of the program, started but not yet waited for; its output goes to files.
struct StartedRun {
    // Holds the captured "out" and "err" files; the folder is removed with the run.
    TempFolder capture;
    pid_t pid = -1;
};

// envStrings is taken by value because envp needs writable char pointers into strings this call
// owns.
void Start(StartedRun& run, const std::vector<std::string>& arguments, const std::string& workingDirectory,
           std::vector<std::string> envStrings) {
    const std::string outPath = run.capture / "out";
    const std::string errPath = run.capture / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input from /dev/null, so the program cannot wait for keyboard input.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Only the child changes to the working directory; the test process keeps its own.
    posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());

    // argv[0] is the program path itself.
    std::vector<std::string> argvStrings{DOZA_PROGRAM};
    argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : argvStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    // On failure pid stays -1, and Finish then only reads the capture files.
    if (posix_spawn(&pid, DOZA_PROGRAM, &actions, nullptr, argv.data(), envp.data()) == 0) run.pid = pid;
    posix_spawn_file_actions_destroy(&actions);
}

// Waits for the child and reads back what it wrote to the capture files.
ProgramRun Finish(StartedRun& started) {
    ProgramRun run;
    if (started.pid > 0) {
        int status = 0;
        waitpid(started.pid, &status, 0);
        // A run ended by a signal is reported as 128 plus the signal number, as a shell would.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    run.out = ReadFile(started.capture / "out");
    run.err = ReadFile(started.capture / "err");
    return run;
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::string& workingDirectory,
                      const std::vector<std::string>& extraEnvironment) {
    // A single run goes through the same path as several, so both behave alike.
    return RunProgramsAtOnce({arguments}, workingDirectory, extraEnvironment).front();
}

// All programs are started before any is waited for, so they run at the same time; the results
// come back in the order of the argument lists.
std::vector<ProgramRun> RunProgramsAtOnce(const std::vector<std::vector<std::string>>& argumentLists,
                                          const std::string& workingDirectory,
                                          const std::vector<std::string>& extraEnvironment) {
    // The environment is built once and copied to each run.
    const std::vector<std::string> envStrings = ChildEnvironment(extraEnvironment);
    std::vector<StartedRun> started(argumentLists.size());
    for (std::size_t i = 0; i < argumentLists.size(); ++i)
        Start(started[i], argumentLists[i], workingDirectory, envStrings);
    std::vector<ProgramRun> runs;
    for (auto& run : started) runs.push_back(Finish(run));
    return runs;
}

// Binary mode keeps CR LF line ends as written; a file that cannot be opened gives an empty
// string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Data files are read from the source tree's data folder.
std::string SourceDataFile(const std::string& name) { return std::string(DOZA_SOURCE_DIR) + "/data/" + name; }

// The material row is reset first so that no field of an earlier row survives into the example.
void SetExampleSpring(SpringRecord& s) {
    s.De = 32;
    s.Di = 26;
    s.t = 0.3L;
    s.N = 3;
    s.L0 = 4;
    s.L1 = 3.5L;
    s.L2 = 3;
    s.MaterialRow = {};
    s.MaterialRow.E = 206000;
    s.MaterialRow.rho = 7.85L;
    s.MaterialRow.Rm0 = 2000;
    s.MaterialRow.DR0 = 1;
    s.MaterialRow.RmSlope = 200;
    s.MaterialRow.SigZulFactor = 0.75L;
}

}  // namespace doza::test
