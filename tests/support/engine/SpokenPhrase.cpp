#include "support/engine/SpokenPhrase.h"

#include "engine/base/Strings.h"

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

} // namespace

std::filesystem::path SpokenPhrase(std::string_view words, const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "phrase.wav";
    std::vector<std::string> arguments{"espeak-ng",    "-v", Voice,         "-s",
                                       WordsPerMinute, "-w", file.string(), std::string(words)};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t id = 0;
    int status = 0;
    if (posix_spawnp(&id, argv[0], nullptr, nullptr, argv.data(), environ) != 0 || waitpid(id, &status, 0) != id ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(Concat("espeak-ng could not say \"", words, "\""));
    return file;
}

} // namespace Tarvish::Testing
