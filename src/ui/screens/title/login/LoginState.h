// The steps of the login. The player sees their names at the end of error texts.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish {

ENUM(LoginState, Invalid = -1, Initial, GetClusterList, SelectCluster, SelectPlayer, Knock, CheckDataLoaded,
     CheckSoundManager, CheckSpriteManager, GetUser, VexaGetUser, FadeOutPrologue, PrologueLoading, CheckPrerequsite,
     PostPrerequsite, GetAdmission, GetFrontend, TryConnect, Connecting, Welcome, FadeOutLoading, Loading, Error,
     IdleInHardcapPosition, GetTimedTicketInfo, IdleInTimedTicketWaiting);

} // namespace Tarvish
