/*
 * Sets up the process, then builds the game with its window, sound and saves and runs it a frame
 * at a time until it has exited; an exception while playing ends the program with a message and
 * code 1.
 */
#include "host/FileStores.h"
#include "host/RunningGame.h"
#include "host/SdlAudio.h"
#include "host/Signals.h"
#include "host/Window.h"

#include <iostream>
#include <random>

namespace {

void play()
{
    // Locals are destroyed in reverse order, so the game goes first, while the library, sound,
    // stores and browser handed to it still stand.
    host::DrawingChoice drawing;
    const runtime::Library library(host::findAssetFolder());
    host::Window window(library, drawing.drawing());
    host::SdlAudio audio(library.folder());
    host::SystemBrowser browser;

    const host::Owned<char, SDL_free> saveFolder(
        host::require(SDL_GetPrefPath("TavrelinGames", "Parvistok"), "there is no folder to save in"));
    host::Disk disk;
    host::FileStores stores(saveFolder.get(), disk);

    host::RunningGame game(library, std::random_device()(), audio, stores, browser);
    while (!game.hasExited())
        window.runFrame(game.runtime);
}

} // namespace

int main(int argc, char** argv)
{
    host::setUpHeap();
    if (argc > 1 && argv[1] == host::answeringArgument)
        host::answerGraphicsCardQuestion("parvistok", {argv + 2, argv + argc});
    host::setUpSignals();
    try {
        play();
    } catch (const std::exception& error) {
        std::cerr << "parvistok: " << error.what() << '\n';
        return 1;
    }
    SDL_Quit();
    return 0;
}
