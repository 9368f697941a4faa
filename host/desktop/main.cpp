#include "host/desktop/desktop.h"
#include "host/program.h"

#include <random>

int main(int argc, char** argv)
{
    using namespace ombrevale;

    prepareProcess();
    return runProgram([&] {
        if (const std::optional<Options> options = parseOptions(argc, argv))
            Desktop(*options, std::random_device()()).run();
        return EXIT_SUCCESS;
    });
}
