/*
 * Starts one part of SDL, stops it again if it ran, and quits SDL altogether once no part is left.
 */
#include "host/desktop/subsystem.h"

#include "host/desktop/muted_stderr.h"

namespace ombrevale {

Subsystem::Subsystem(Uint32 part) : part_(part)
{
    const MutedStderr muted;
    running_ = SDL_InitSubSystem(part) == 0;
}

Subsystem::~Subsystem()
{
    if (running_)
        SDL_QuitSubSystem(part_);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

} // namespace ombrevale
