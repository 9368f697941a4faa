#include "host/desktop/desktop.h"
#include "host/desktop/refusal.h"
#include "host/program.h"

#include <chrono>

namespace {

/// All chance in a game comes from the clock, in microseconds, at the start.
std::uint32_t clockSeed()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

} // namespace

int main(int argc, char** argv)
{
    using namespace ombrevale;

    prepareProcess();
    std::optional<Options> options;
    return runProgram(
        [&] {
            if ((options = parseOptions(argc, argv)))
                Desktop(*options, clockSeed()).run();
            return EXIT_SUCCESS;
        },
        [&](std::string_view reason) {
            // A bad option was typed in a terminal, where its line is read.
            if (options)
                showRefusal(*options, reason);
        });
}
