#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace ombrevale {

/// While it lives, stderr goes nowhere. The system's sound and display libraries complain there about every device that
/// they try, which would bury the one line that tells the player something.
class MutedStderr {
public:
    MutedStderr()
    {
        if (const int nowhere = saved_ < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }

    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

    ~MutedStderr()
    {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }

private:
    int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

} // namespace ombrevale
