// Stands in for a program that the game starts, and writes down what it was given of the game's: each signal it
// ignores or blocks, and each descriptor past the standard three, one to a line. A clean start writes an empty file. It
// is a program rather than a script, so that no shell stands between what it was given and what it reports.
//
// The report goes to the file named by OMBREVALE_REPORT, which appears whole once it is written.

#include <dirent.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

int main()
{
    const char* const report = std::getenv("OMBREVALE_REPORT");
    if (report == nullptr)
        return EXIT_FAILURE;

    std::string seen;
    // The descriptors first, before this program opens any of its own but the folder it reads them from.
    if (DIR* const descriptors = opendir("/proc/self/fd")) {
        while (const dirent* const entry = readdir(descriptors)) {
            const int descriptor = std::atoi(entry->d_name);
            if (descriptor <= STDERR_FILENO || descriptor == dirfd(descriptors))
                continue;
            std::error_code unknown;
            const std::filesystem::path target =
                std::filesystem::read_symlink(std::filesystem::path("/proc/self/fd") / entry->d_name, unknown);
            seen += "holds " + std::to_string(descriptor) + ": " + target.string() + "\n";
        }
        closedir(descriptors);
    }
    sigset_t blocked;
    sigprocmask(SIG_BLOCK, nullptr, &blocked);
    for (int signal = 1; signal <= SIGRTMAX; ++signal) {
        struct sigaction action = {};
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
            seen += "ignores " + std::to_string(signal) + "\n";
        if (sigismember(&blocked, signal) == 1)
            seen += "blocks " + std::to_string(signal) + "\n";
    }

    const std::string unfinished = std::string(report) + "-new";
    std::ofstream(unfinished) << seen;
    return std::rename(unfinished.c_str(), report) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
