#pragma once

#include "tests/host/support/scratch_folder.h"

#include <sys/types.h>

#include <functional>
#include <optional>
#include <vector>

namespace ombrevale::testing {

using Words = std::vector<std::string>;

/// Asks again and again until the condition holds. Throws if it has not after a time that only a hang would take.
void waitUntil(const std::function<bool()>& condition, std::string_view what);

/// Another program, running. It does not outlive this object, nor the test program.
class Process {
public:
    /// The environment is ours without its display, changed by the `settings`, each of which reads NAME=VALUE.
    explicit Process(Words command, Words settings = {}, std::string_view input = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void signal(int number) const;
    [[nodiscard]] bool running();
    /// Waits for its end. As in a shell, death by a signal gives 128 and the signal's number.
    [[nodiscard]] int exitStatus();

    // What it has written so far.
    [[nodiscard]] std::string output() const { return readFile(streams_ / "output"); }
    [[nodiscard]] std::string errors() const { return readFile(streams_ / "errors"); }

private:
    ScratchFolder streams_;
    pid_t id_;
    std::optional<int> status_;
};

} // namespace ombrevale::testing
