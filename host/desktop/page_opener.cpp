#include "host/desktop/page_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace ombrevale {

bool PageOpener::open(std::string_view address)
{
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Apart from the game's process group, a browser that it starts is not ended with the game by a Ctrl-C in the
    // terminal.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    std::string program = "xdg-open", page(address);
    char* const arguments[] = {program.data(), page.data(), nullptr};
    pid_t opener = 0;
    const bool started = posix_spawnp(&opener, program.c_str(), nullptr, &attributes, arguments, environ) == 0;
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
