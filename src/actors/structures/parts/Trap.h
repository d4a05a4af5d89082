// A trap: tells the trap of its model, at the time that the server gave, that it was built, caught something or broke.
#pragma once

#include "actors/structures/ArtifactComponent.h"

namespace Tarvish {

class TrapBase;

class Trap : public ArtifactComponent {
public:
    /// The trap of the model, looked for again once the one found is gone (a string trap gives way to its broken one).
    Tarvish::TrapBase* TrapBase();

    bool OnUpdateState(double eventTime) override;
    void OnCompleted() override;
    void ResourcesLoadCompleted() override;

private:
    /// Plays the building's effect, when one is due, on the model that is there now.
    void OnConstruct();
    void React();

    Ref<Tarvish::TrapBase> _trapBase;
    bool _isConstruct = false;
};

} // namespace Tarvish
