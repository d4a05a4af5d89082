// A queue of notices that gives way to the reward banners.
#pragma once

namespace Tarvish {

class IMessageGroup {
public:
    virtual ~IMessageGroup() = default;

    /// Whether it has something on screen.
    virtual bool IsPlaying() const = 0;
    /// What is on screen runs its course, but nothing new starts until Resume.
    virtual void PauseToNext() = 0;
    virtual void Resume() = 0;
};

} // namespace Tarvish
