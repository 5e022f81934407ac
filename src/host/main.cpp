#include "host/FileStores.h"
#include "host/RunningGame.h"
#include "host/SdlAudio.h"
#include "host/Window.h"

#include <csignal>
#include <iostream>
#include <random>

namespace {

void play()
{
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
    if (argc == 3 && argv[1] == host::answeringArgument)
        host::answerGraphicsCardQuestion(argv[2]);
    // A store is whole at every instant, so these may end the process on the spot, even if its parent ignored them.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // A limit on file sizes is a failed save like any other.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        play();
    } catch (const std::exception& error) {
        std::cerr << "parvistok: " << error.what() << '\n';
        return 1;
    }
    SDL_Quit();
    return 0;
}
