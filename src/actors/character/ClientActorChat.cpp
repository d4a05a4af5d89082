#include "actors/character/ClientActorChat.h"

namespace Tarvish {

DEFINE_COMPONENT(ClientActorChat, _portraitType, _portraitName);

} // namespace Tarvish
