// Turns the SVG sources into the textures and the layout that the game loads. See docs/artwork.md.

#include "Bakery.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: bake ART_FOLDER ASSET_FOLDER\n";
        return 2;
    }
    try {
        bake::Bakery bakery(argv[1]);
        bakery.addEverySymbol();
        const std::size_t drawn = bakery.write(argv[2]);
        std::cout << "bake: drew " << drawn << " textures\n";
    } catch (const std::exception& error) {
        std::cerr << "bake: " << error.what() << '\n';
        return 1;
    }
}
