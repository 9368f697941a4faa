#include "host/desktop/page_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace ombrevale {

bool PageOpener::open(std::string_view address)
{
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Apart from the game's process group, a browser that it starts is not ended with the game by a Ctrl-C in the
    // terminal. It takes none of the game's ways with signals either: the game ignores SIGXFSZ, for one.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    // Nor any of the game's files: a library may have opened one without closing it on exec.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    std::string program = "xdg-open", page(address);
    char* const arguments[] = {program.data(), page.data(), nullptr};
    pid_t opener = 0;
    const bool started = posix_spawnp(&opener, program.c_str(), &files, &attributes, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (started)
        running_.emplace(opener, std::move(page));
    return started;
}

std::vector<std::string> PageOpener::failures()
{
    std::vector<std::string> failed;
    for (auto opener = running_.begin(); opener != running_.end();) {
        int status = 0;
        const pid_t ended = waitpid(opener->first, &status, WNOHANG);
        if (ended == 0) {
            ++opener;
            continue;
        }
        // One that cannot be waited for has been reaped by someone else, and what it did is not known.
        if (ended == opener->first && !(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS))
            failed.push_back(opener->second);
        opener = running_.erase(opener);
    }
    return failed;
}

} // namespace ombrevale
