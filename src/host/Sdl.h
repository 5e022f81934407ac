#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace host {

template <auto destroy>
struct Destroyer {
    void operator()(auto* object) const { destroy(object); }
};

template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroyer<destroy>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

/// Passes on what SDL made, or throws with what it was for and SDL's reason.
template <class T>
T* require(T* made, const std::string& failure)
{
    if (!made)
        throw std::runtime_error(failure + ": " + SDL_GetError());
    return made;
}

} // namespace host
