// A component that the screen manager tells, active or not, after the screen has changed its size or orientation.
#pragma once

namespace Tarvish {

class IScreenResizeReceiver {
public:
    virtual ~IScreenResizeReceiver() = default;
    virtual void OnChangeScreenSize() = 0;
};

} // namespace Tarvish
