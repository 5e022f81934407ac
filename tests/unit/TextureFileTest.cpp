/*
 * Writes textures into a sandbox folder and reads them back through the same class. A good file
 * must return its rows in order and then refuse to give more. Files that are missing, cut short or
 * of another kind must already be refused on opening.
 */
#include "runtime/TextureFile.h"
#include "Sandbox.h"

#include <gmock/gmock.h>

namespace {

using runtime::TextureFile;
using testing::HasSubstr;

TEST(TextureFile, GivesBackWhatWasWrittenRowByRow)
{
    const play::Sandbox sandbox;
    const std::vector<std::uint32_t> texels{0xff102030, 0x00000000, 0x80ffffff, 0xff000001, 0x7f7f7f7f, 0x01020304};
    // Only the width is given; the height follows from the texels, here 6 / 3 = 2.
    TextureFile::write(sandbox.folder / "picture.zst", 3, texels);
    // Read twice over, as a second reader on the same thread reuses what unpacked the first.
    for (int time = 0; time < 2; ++time) {
        TextureFile file(sandbox.folder / "picture.zst");
        EXPECT_EQ(file.width(), 3);
        EXPECT_EQ(file.height(), 2);
        std::vector<std::uint32_t> top(3);
        std::vector<std::uint32_t> bottom(3);
        // Each read fills one row and moves on to the next, so the order of the two calls matters.
        file.read(top);
        file.read(bottom);
        EXPECT_THAT(top, testing::ElementsAre(0xff102030, 0x00000000, 0x80ffffff));
        EXPECT_THAT(bottom, testing::ElementsAre(0xff000001, 0x7f7f7f7f, 0x01020304));
        // Both rows are used up, so even a buffer of one texel must throw.
        std::uint32_t beyond = 0;
        EXPECT_THROW(file.read({&beyond, 1}), std::runtime_error);
    }
}

TEST(TextureFile, MissingCutShortOrForeignFilesAreRefusedByName)
{
    const play::Sandbox sandbox;
    TextureFile::write(sandbox.folder / "whole.zst", 2, std::vector<std::uint32_t>(64, 0xff336699));
    const std::string whole = sandbox.read("whole.zst");
    // Only the tail is lost, so the start of the file still looks right.
    sandbox.write("short.zst", whole.substr(0, whole.size() - 3));
    sandbox.write("foreign.zst", "<svg/>");
    for (const char* name : {"missing.zst", "short.zst", "foreign.zst"}) {
        SCOPED_TRACE(name);
        try {
            // No row is read here: the constructor itself has to find the damage. If it does not
            // throw, the failure is recorded and the next name is still tried.
            TextureFile file(sandbox.folder / name);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(name));
        }
    }
}

} // namespace
