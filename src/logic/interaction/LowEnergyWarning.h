// Asks the player whether to go on with a timed action that the server warned would cost health for lack of energy,
// and gives the server the answer. The server is always answered: a closed or replaced question answers no.
#pragma once

#include "engine/base/Callback.h"
#include "engine/reflect/Enum.h"

namespace Tarvish {

namespace Network {
struct PacketHeader;
}

namespace LowEnergyWarning {

ENUM(Result, IgnoreWarning, EatFoodPopupOpened, Cancel);

/// The question is shared: while another is open this one is answered no, and `Cancel`, at once.
void Show(const Network::PacketHeader& warning, Callback<void(Result)> onResult);
/// An open question counts as cancelled.
void Hide();

} // namespace LowEnergyWarning
} // namespace Tarvish
