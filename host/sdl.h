#pragma once

#include "host/handle.h"

#include <SDL.h>

namespace ombrevale {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using SharedSurface = std::shared_ptr<SDL_Surface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;
using Canvas = Handle<SDL_Renderer, SDL_DestroyRenderer>;

} // namespace ombrevale
