// A component that the custom-command events of its model's clips can call by name.
#pragma once

#include <string>
#include <string_view>

namespace Tarvish {

class IAnimationCommandReceiver {
public:
    /// Hears every command, and ignores those that it does not know.
    virtual void OnAnimationCommand(std::string_view name, const std::string& argument) = 0;

protected:
    ~IAnimationCommandReceiver() = default;
};

} // namespace Tarvish
