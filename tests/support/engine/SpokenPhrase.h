// A recorded phrase for the tests of dictation: a voice synthesiser says it into a WAV file, as a player would into
// the microphone.
#pragma once

#include <filesystem>
#include <string_view>

namespace Tarvish::Testing {

/// The phrase said once in US English, as a WAV file in `folder`. Throws if no voice could
/// say it.
std::filesystem::path SpokenPhrase(std::string_view words, const std::filesystem::path& folder);
/// A quiet room heard for that long, as a WAV file in `folder`: the recogniser never hears a word in it.
std::filesystem::path Silence(double seconds, const std::filesystem::path& folder);

} // namespace Tarvish::Testing
