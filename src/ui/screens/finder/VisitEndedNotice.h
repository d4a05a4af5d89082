// Tells a player whom a visit has sent home why it ended, once they stand on their own island again.
#pragma once

#include "app/GameSystem.h"

namespace Tarvish {

class VisitEndedNotice : public GameSystem<VisitEndedNotice> {
    COMPONENT(VisitEndedNotice, GameSystem)

private:
    void OnUpdate() override;
};

} // namespace Tarvish
