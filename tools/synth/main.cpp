/*
 * Command line entry that writes either one effect or one music loop as raw 16-bit stereo. An
 * effect is made in mono and doubled to two channels, while a loop is built from a score and a
 * file of raw floats. Errors in either path arrive as exceptions and end in main.
 */
#include "Effects.h"
#include "Loop.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

synth::Signal readFloats(const std::string& path)
{
    const std::string bytes = readFile(path);
    // The division drops any bytes left over after the last whole float.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return {samples.begin(), samples.end()};
}

synth::Signal toStereo(const synth::Signal& mono)
{
    synth::Signal stereo;
    for (const double sample : mono)
        stereo.insert(stereo.end(), 2, sample);
    return stereo;
}

/// Writes raw 16-bit little-endian samples.
void writePcm(const std::string& path, const synth::Signal& stereo)
{
    std::string bytes;
    for (const double sample : stereo) {
        // Samples must stay within -1 to 1, since only the low 16 bits are written, low byte
        // first.
        const long value = std::lround(sample * 32767);
        bytes.push_back(static_cast<char>(value));
        bytes.push_back(static_cast<char>(value >> 8));
    }
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test lets a failed write show here, not unnoticed in the destructor.
    if (!(file << bytes << std::flush))
        throw std::runtime_error("cannot write " + path);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "effect") {
            // Each effect build checks the shared levels first, so nothing is written if they
            // could clip.
            synth::checkHeadroom();
            writePcm(args[2], toStereo(synth::effect(args[1])));
        } else if (args.size() == 4 && args[0] == "loop") {
            writePcm(args[3], synth::makeLoop(readFloats(args[2]), synth::loopSeconds(readFile(args[1]))));
        } else {
            std::cerr << "usage: synth effect <symbol> <out.pcm>\n"
                         "       synth loop <score.abc> <performance.f32> <out.pcm>\n";
            return 2;
        }
    } catch (const std::exception& error) {
        // Only the two modes above throw, and both have at least three arguments, so args[1]
        // exists: the symbol or the score's path.
        std::cerr << "synth: " << args[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
