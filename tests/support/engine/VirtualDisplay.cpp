/*
 * Runs Xvfb as a child process for as long as the object lives. The constructor spawns it with the
 * writing end of a pipe, reads from the other end the display number it chose, and only then
 * changes DISPLAY. The destructor restores the variable before it stops the server. DISPLAY
 * belongs to the whole process, so displays that overlap must end in the reverse order of their
 * start.
 */
#include "support/engine/VirtualDisplay.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Tarvish::Testing {
namespace {

using namespace std::chrono_literals;

constexpr auto StartPatience = 20s;

/// The server writes the number that it chose, and a line's end, once it takes connections.
std::string ReadDisplayNumber(int pipe, pid_t server) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + StartPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{.fd = pipe, .events = POLLIN};
        // Waits in slices of a tenth of a second, so that a server that has exited is noticed long
        // before the deadline.
        if (poll(&waiting, 1, 100) <= 0) {
            if (waitpid(server, nullptr, WNOHANG) == server) break;
            continue;
        }
        char letter = 0;
        if (read(pipe, &letter, 1) != 1) break;
        // Only a finished line counts: "12" with its line end returns "12", while a pipe that
        // closes after "1" returns nothing.
        if (letter == '\n') return number;
        number += letter;
    }
    return {};
}

} // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    int pipes[2];
    if (pipe(pipes) != 0) throw std::runtime_error("no pipe for the virtual display");
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string displayFd = std::to_string(pipes[1]);
    std::vector<std::string> words = {"Xvfb", "-displayfd", displayFd, "-screen", "0",
                                      screen, "-nolisten",  "tcp",     "-noreset"};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The server needs only the writing end, which it inherits under the number passed in
    // `displayFd`.
    posix_spawn_file_actions_addclose(&actions, pipes[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failure = posix_spawnp(&_server, "Xvfb", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end open, reading could never report the end of the pipe
    // after the server's death.
    close(pipes[1]);
    if (failure != 0) {
        close(pipes[0]);
        throw std::runtime_error("Xvfb could not be started: is it installed?");
    }
    const std::string number = ReadDisplayNumber(pipes[0], _server);
    close(pipes[0]);
    if (number.empty()) {
        // The destructor does not run for a constructor that throws, so the server is stopped
        // here.
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
        throw std::runtime_error("the virtual display did not start");
    }
    _name = ":" + number;
    if (const char* earlier = std::getenv("DISPLAY")) {
        _hadEarlier = true;
        // Copied, because the setenv below may invalidate the pointer from getenv.
        _earlier = earlier;
    }
    setenv("DISPLAY", _name.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    // A variable that was unset is removed again, which is not the same as leaving it empty.
    if (_hadEarlier)
        setenv("DISPLAY", _earlier.c_str(), 1);
    else
        unsetenv("DISPLAY");
    kill(_server, SIGTERM);
    // Collects the ended child so that it does not linger as a zombie, and waits again if a signal
    // interrupts.
    while (waitpid(_server, nullptr, 0) < 0 && errno == EINTR) {
    }
}

void VirtualDisplay::KeepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            // The main program is listed with an empty name and is passed over. RTLD_NOLOAD loads
            // nothing new and only lets RTLD_NODELETE mark what is already there.
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace Tarvish::Testing
