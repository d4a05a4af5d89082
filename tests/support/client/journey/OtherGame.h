// A second process of the game that plays a journey of its own. It never outlives this object.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Tarvish::Testing {

class OtherGame {
public:
    /// Starts it in the caller's network namespace. `arguments` begin with the journey's name.
    OtherGame(std::vector<std::string> arguments, const std::filesystem::path& dataFolder);
    OtherGame(const OtherGame&) = delete;
    ~OtherGame();

    pid_t Id() const { return _id; }
    /// Whether it has printed that text yet. Throws, with all that it printed, once it has ended without doing so.
    bool HasSaid(std::string_view text);
    /// All that it has printed so far.
    const std::string& Said();
    /// Whether it has ended. Throws if it did so with a failure.
    bool HasEnded();
    /// As closing its window does.
    void AskToQuit() const;
    /// Stops it where it stands, as a game that hangs: its connections stay open and answer nothing.
    void Pause() const;
    /// Ends it at once, with no chance to save. Throws if it had failed before.
    void Kill();

private:
    void ReadOutput();

    pid_t _id = 0;
    int _pipe = -1;
    std::string _output;
    std::optional<int> _status;
};

} // namespace Tarvish::Testing
