/*
 * Compares a member's expiry with the predicted server time; reaching it exactly already counts as
 * offline.
 */
#include "logic/warprush/Member.h"

#include "app/GameManager.h"
#include "net/Connections.h"

namespace Tarvish::Logic::WarpRush {

bool Member::IsOffline() const {
    if (EntityId == GameManager::PlayerId) return false;
    return Connections::Frontend().GetPredictedServerTime() >= ExpiresAt;
}

} // namespace Tarvish::Logic::WarpRush
