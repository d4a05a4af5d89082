// Tells a player whom a visit has sent home why it ended, once they stand on their own island again.
#pragma once

#include "app/GameSystem.h"

#include <string>

namespace Tarvish {

class MessageBox;

class VisitEndedNotice : public GameSystem<VisitEndedNotice> {
    COMPONENT(VisitEndedNotice, GameSystem)

public:
    /// The visit that the title took the player home from failed before they stood on the host's island, so it is
    /// told as one that could not begin; the title sets it with the reason.
    static inline bool NeverBegan = false;

    /// The box that says so, with the reason under it.
    static void Show(MessageBox& box, const std::string& reason);

private:
    void OnUpdate() override;
};

} // namespace Tarvish
