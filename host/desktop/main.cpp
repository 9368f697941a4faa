#include "host/desktop/desktop.h"
#include "host/program.h"

#include <malloc.h>

#include <csignal>

int main(int argc, char** argv)
{
    using namespace ombrevale;

    // Left to itself, the allocator learns from the first decoded picture to keep blocks of that size for good.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // A limit on file sizes is then a write that fails, like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);

    return runProgram([&] {
        if (const std::optional<Options> options = parseOptions(argc, argv))
            Desktop(*options).run();
        return EXIT_SUCCESS;
    });
}
