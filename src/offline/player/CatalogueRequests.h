// What a client asks of services that a local server does not have: quests, recipes, emotions, estates and pets are
// answered from the data tables, chat is passed on, and stored values go into the character record.
#pragma once

namespace Tarvish::Messages {
struct SayInExclusiveChannel;
}

namespace Tarvish::Offline {

class Player;

namespace CatalogueRequests {

void Register(Player& player);

/// Whether a chat line is what a player's client types or dictates on the island: notices, links, shared positions and
/// event lines come from servers, and of the channels a local island has only its own, since it has no tribes, parties
/// or islands of its own to speak to, and the system channel is the client's own. The island passes on no other line,
/// so that no visitor can speak to it in the voice of its server or of a tribe, and a visitor takes no other from a
/// host, which would. A line,
/// typed or spoken, is no longer than the chat input takes, so that wrapping a long one as dictation gets no more onto
/// everybody's screen.
bool IsPlayersOwnLine(const Messages::SayInExclusiveChannel& line);

} // namespace CatalogueRequests
} // namespace Tarvish::Offline
