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

    /// Keeps every library loaded now from being unloaded. Closing a real window unloads the drivers that it loaded,
    /// and what they kept for good would be reported at the end as leaks from nameless places; kept, they are named,
    /// and the sandbox's suppressions know them.
    static void KeepLibrariesLoaded();

private:
    pid_t _server = 0;
    std::string _name;
    std::string _earlier;
    bool _hadEarlier = false;
};

} // namespace Tarvish::Testing
