/*
 * Runs a second copy of this very program as a child process and collects what it prints through a
 * pipe. The constructor starts it, and HasSaid, Said and Kill all go through HasEnded, which reaps
 * the child and drains the pipe without blocking. `_status` is the state that they share: once it
 * is set, the process id has been reaped and must not be signalled or waited for again.
 */
#include "support/client/journey/OtherGame.h"

#include "engine/base/Strings.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tarvish::Testing {

OtherGame::OtherGame(std::vector<std::string> arguments, const std::filesystem::path& dataFolder) {
    // Even a crash of this process takes the other along.
    arguments.insert(arguments.begin(), {"setpriv", "--pdeathsig", "KILL", Concat("/proc/", getpid(), "/exe")});
    arguments.insert(arguments.end(), {"--data-dir", dataFolder});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    _pipe = ends[0];
    fcntl(_pipe, F_SETFL, O_NONBLOCK);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawnp(&_id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error == 0) return;
    close(_pipe);
    throw std::system_error(error, std::generic_category(), "Cannot start the other game");
}

OtherGame::~OtherGame() {
    if (!_status) {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }
    close(_pipe);
}

void OtherGame::ReadOutput() {
    std::array<char, 4096> buffer;
    for (ssize_t size; (size = read(_pipe, buffer.data(), buffer.size())) > 0;) _output.append(buffer.data(), size);
}

bool OtherGame::HasSaid(std::string_view text) {
    const bool hasEnded = HasEnded();
    if (_output.find(text) != std::string::npos) return true;
    if (hasEnded) throw std::runtime_error("The other game ended too soon:\n" + _output);
    return false;
}

const std::string& OtherGame::Said() {
    HasEnded();
    return _output;
}

bool OtherGame::HasEnded() {
    // Looked at before the pipe is read, so that once the end is known, the read below takes in
    // the last output too.
    if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id) _status = status;
    ReadOutput();
    if (_status.value_or(0) != 0) throw std::runtime_error("The other game failed:\n" + _output);
    return _status.has_value();
}

void OtherGame::AskToQuit() const {
    if (!_status) kill(_id, SIGTERM);
}

void OtherGame::Pause() const {
    if (!_status) kill(_id, SIGSTOP);
}

void OtherGame::Kill() {
    if (HasEnded()) return;
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
    // Counts as a clean end: HasEnded does not throw afterwards, and the destructor leaves the
    // reaped id alone.
    _status = 0;
}

} // namespace Tarvish::Testing
