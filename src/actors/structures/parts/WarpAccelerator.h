// The part of a warp accelerator that counts down its waiting period over the structure, for those who take part.
#pragma once

#include "actors/structures/ArtifactComponent.h"

#include <memory>

namespace Tarvish {

namespace Logic::Timer {
class Timer;
}

class WarpAccelerator : public ArtifactComponent {
public:
    static constexpr const char* WaitSubject = "warp_accelerator_wait";

    bool OnUpdateState(double eventTime) override;
    void UpdateTimer();
    /// In server seconds; a period that has ended, or has no length, shows nothing.
    void SetWaitTimer(double since, double until);
    const std::shared_ptr<Logic::Timer::Timer>& WaitTimer() const { return _waitTimer; }

private:
    std::shared_ptr<Logic::Timer::Timer> _waitTimer;
};

} // namespace Tarvish
