// Turns any number of requests within a frame into one call after a wait.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class DelayedFunction {
public:
    /// `wait` makes what each call waits for, such as `EndOfFrame` or `NextFrame`.
    explicit DelayedFunction(Callback<> function, std::function<Wait()> wait = EndOfFrame)
        : _function(std::move(function)), _wait(std::move(wait)) {}

    /// The wait runs on `parent`; while that is inactive, the function is called at once.
    void Call(Component* parent);

private:
    Callback<> _function;
    std::function<Wait()> _wait;
    int _callFrame = -1;
};

} // namespace Tarvish
