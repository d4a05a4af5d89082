/*
 * Makes WAV files for a recogniser to hear. Silence writes the header and zero samples itself,
 * while SpokenPhrase runs the espeak-ng program and waits for it to end. Each uses a fixed file
 * name, so a second call in the same folder replaces the earlier file.
 */
#include "support/engine/SpokenPhrase.h"

#include "engine/base/Strings.h"

#include <cstdint>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace Tarvish::Testing {
namespace {

/// The voice and pace at which the recogniser's US English model knows the synthesiser best.
constexpr auto Voice = "en-us+m3";
constexpr auto WordsPerMinute = "145";

constexpr std::uint32_t SilenceRate = 16000;

// Writes the value's bytes as they lie in memory, which suits WAV on a little-endian machine.
// Callers name T so that each header field gets its exact width.
template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

std::filesystem::path Silence(double seconds, const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "silence.wav";
    // Cut to whole samples before doubling, so the size stays even: 1.5 seconds make 24000 samples
    // and 48000 bytes.
    const auto bytes = static_cast<std::uint32_t>(seconds * SilenceRate) * 2;
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // This size leaves out the first 8 bytes of the file: the header's 44 less 8, plus the
    // samples.
    Put<std::uint32_t>(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put<std::uint32_t>(out, 16);
    Put<std::uint16_t>(out, 1); // Plain samples,
    Put<std::uint16_t>(out, 1); // in one channel,
    Put<std::uint32_t>(out, SilenceRate);
    Put<std::uint32_t>(out, SilenceRate * 2);
    Put<std::uint16_t>(out, 2);
    Put<std::uint16_t>(out, 16); // of 16 bits.
    out.write("data", 4);
    Put<std::uint32_t>(out, bytes);
    const std::string quiet(bytes, '\0');
    out.write(quiet.data(), static_cast<std::streamsize>(quiet.size()));
    if (!out) throw std::runtime_error(Concat("Could not write ", file.string()));
    return file;
}

std::filesystem::path SpokenPhrase(std::string_view words, const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "phrase.wav";
    std::vector<std::string> arguments{"espeak-ng",    "-v", Voice,         "-s",
                                       WordsPerMinute, "-w", file.string(), std::string(words)};
    std::vector<char*> argv;
    // The pointers lead into `arguments`, which must not change until the program is spawned. No
    // shell is involved, so quotes and spaces in the phrase arrive as they are.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t id = 0;
    int status = 0;
    // The order matters: there is a process to wait for only if spawning succeeded, and a status
    // to read only after the wait.
    if (posix_spawnp(&id, argv[0], nullptr, nullptr, argv.data(), environ) != 0 || waitpid(id, &status, 0) != id ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(Concat("espeak-ng could not say \"", words, "\""));
    return file;
}

} // namespace Tarvish::Testing
