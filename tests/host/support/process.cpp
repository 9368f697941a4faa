/*
 * Runs another program as a child process and polls for its end. The constructor writes the input
 * to a file, forks, and ties the child's standard streams to files in a scratch folder, so they
 * can be read while it still runs. `running` alone stores the exit status; `signal`, `exitStatus`
 * and the destructor build on it.
 */
#include "tests/host/support/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace ombrevale::testing {

using namespace std::chrono_literals;

void waitUntil(const std::function<bool()>& condition, std::string_view what)
{
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(fmt::format("waited in vain for {}", what));
        std::this_thread::sleep_for(10ms);
    }
}

Process::Process(Words command, Words settings, std::string_view input)
{
    command.insert(command.begin(), settings.begin(), settings.end());
    // This goes in front of the settings, because env reads its options first, then NAME=VALUE
    // words, then the command. So a setting can bring back DISPLAY after `-u` has removed it.
    command.insert(command.begin(), {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "XDG_RUNTIME_DIR", "-u",
                                     "SDL_VIDEODRIVER", "-u", "OMBREVALE_LOG"});
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    writeFile(streams_ / "input", input);
    const std::filesystem::path files[] = {streams_ / "input", streams_ / "output", streams_ / "errors"};
    id_ = fork();
    if (id_ < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::signal(SIGINT, SIG_DFL); // A shell has its background jobs ignore it.
        for (int stream = 0; stream < 3; ++stream)
            dup2(open(files[stream].c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600), stream);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
}

Process::~Process()
{
    if (running()) {
        signal(SIGKILL);
        waitpid(id_, nullptr, 0);
    }
}

void Process::signal(int number) const
{
    // Once the child has been reaped, the system may give its number to another process.
    if (!status_)
        kill(id_, number);
}

bool Process::running()
{
    // A child can be reaped only once, so the result is kept. Death by SIGTERM, 15, gives 143.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return !status_;
}

int Process::exitStatus()
{
    waitUntil([this] { return !running(); }, "the program to end");
    return *status_;
}

} // namespace ombrevale::testing
