/*
 * Checks where the music stands after silence, a change of track or a file that cannot be read at
 * once. Each test moves the fixture's clock by hand and then compares the position that the audio
 * reports, so long silences take no real time.
 */
#include "host/SdlAudio.h"

#include "Player.h"
#include "Sandbox.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <cstdlib>

namespace play {
namespace {

/// Music played to a file that nobody hears, on a clock of the test's own for the silences between.
class Music : public testing::Test {
protected:
    // This runs before any fixture is made, so SDL finds the variables when the audio is opened.
    static void SetUpTestSuite()
    {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    }

    static double lengthOf(std::string_view track)
    {
        // concat adds the ending without a separator, which a further slash would put in.
        const std::string file = (Player::library().folder() / "sounds" / track).concat(".ogg").string();
        Mix_Music* music = Mix_LoadMUS(file.c_str());
        const double length = Mix_MusicDuration(music);
        Mix_FreeMusic(music);
        return length;
    }

    // Declared before the audio, so that it is already set if the clock is read during
    // construction.
    double seconds = 0;
    host::SdlAudio audio{Player::library().folder(), [this] { return seconds; }};
};

// Whatever plays between two looks at the position is a few hundredths at most.
constexpr double closely = 0.2;

TEST_F(Music, SilenceHoldsNoPlaceAndComesRoundAsALoopWould)
{
    const double length = lengthOf("BGM_MainMenu");
    // More than 10 seconds also keeps the later 5 + 3 = 8 from coming round to the start.
    ASSERT_GT(length, 10);
    audio.playMusic("BGM_MainMenu", 0);
    // Two whole rounds drop out: for a track of 60 seconds, 125 leaves 5.
    seconds += 2 * length + 5;
    EXPECT_NEAR(audio.musicPosition(), 0, closely) << "nothing is decoded while silent";
    audio.setMusicVolume(0.5);
    EXPECT_NEAR(audio.musicPosition(), 5, closely);

    const double heardFrom = audio.musicPosition();
    audio.setMusicVolume(0);
    // Silencing twice must not start the count of the silence again.
    audio.setMusicVolume(0);
    seconds += 3;
    audio.setMusicVolume(0.8);
    EXPECT_NEAR(audio.musicPosition(), heardFrom + 3, closely);
}

TEST_F(Music, ANewTrackStartsAtItsBeginningEvenWhenSilent)
{
    audio.playMusic("BGM_MainMenu", 0);
    seconds += 4;
    audio.playMusic("BGM_WorldMap", 0);
    audio.setMusicVolume(1);
    EXPECT_NEAR(audio.musicPosition(), 0, closely);
}

TEST_F(Music, AndEffectsInAPipeAreSilenceRatherThanAWait)
{
    const Sandbox sandbox;
    create_directory(sandbox.folder / "sounds");
    ASSERT_EQ(::mkfifo((sandbox.folder / "sounds/BGM_MainMenu.ogg").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((sandbox.folder / "sounds/SFX_Drip.ogg").c_str(), 0600), 0);
    host::SdlAudio piped(sandbox.folder, [this] { return seconds; });
    // Opening a pipe for reading normally blocks until something writes to it, so a plain open
    // would hang the test here.
    piped.playMusic("BGM_MainMenu", 1);
    piped.playEffect("SFX_Drip", 1);
    EXPECT_EQ(piped.musicPosition(), 0);
}

} // namespace
} // namespace play
