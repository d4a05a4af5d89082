// A virtual X server of its own, for whatever must draw into a real window with no screen at hand:
//
//     Testing::VirtualDisplay display;   // DISPLAY now names it, for this process and those it starts
#pragma once

#include <string>
#include <sys/types.h>

namespace Tarvish::Testing {

class VirtualDisplay {
public:
    /// Starts the server on a display number that no other uses, waits until it takes connections, and sets DISPLAY.
    /// Throws std::runtime_error when it cannot.
    explicit VirtualDisplay(int width = 1920, int height = 1080);
    VirtualDisplay(const VirtualDisplay&) = delete;
    /// Stops the server, and gives DISPLAY back its earlier value.
    ~VirtualDisplay();

    /// Such as ":12".
    const std::string& Name() const { return _name; }

private:
    pid_t _server = 0;
    std::string _name;
    std::string _earlier;
    bool _hadEarlier = false;
};

} // namespace Tarvish::Testing
