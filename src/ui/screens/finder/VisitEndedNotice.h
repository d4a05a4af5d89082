// Tells a player whom a visit has sent home why it ended, once they stand on their own island again.
#pragma once

#include "app/GameSystem.h"

#include <string>

namespace Tarvish {

class MessageBox;

class VisitEndedNotice : public GameSystem<VisitEndedNotice> {
    COMPONENT(VisitEndedNotice, GameSystem)

public:
    /// The box that says so, with the reason under it.
    static void Show(MessageBox& box, const std::string& reason);

private:
    void OnUpdate() override;
};

} // namespace Tarvish
