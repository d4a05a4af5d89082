// Asks the player, at most once a day and until it has been done, whether to rate the game in its store.
#pragma once

namespace Tarvish::StoreReview {

/// Has every welcome tell whether the player has rated the game on another device.
void InstallEvent();

bool IsAlreadyReviewed();
/// Remembers it on this device and in the player's storage on the server.
void SetReviewed();

/// Asks through the guide, only where the game has a store page to open.
void Request();
/// Counts as reviewed, and opens the store's page if one is configured.
void GoToRateUrl();

} // namespace Tarvish::StoreReview
