// What a client asks of services that a local server does not have: quests, recipes, emotions, estates and pets are
// answered from the data tables, chat is passed on, and stored values go into the character record.
#pragma once

namespace Tarvish::Offline {

class Player;

namespace CatalogueRequests {

void Register(Player& player);

} // namespace CatalogueRequests
} // namespace Tarvish::Offline
