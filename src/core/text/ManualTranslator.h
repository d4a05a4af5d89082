// The texts that the title screens show before the catalogue and the game data are there, or when loading them
// failed. They are built in, in every locale, and follow the current one.
#pragma once

#include <string>

namespace Tarvish::L10N::ManualTranslator {

std::string Recommended();
std::string LoadingUserInfo();
std::string CheckingGameData();
std::string NoCharacter();
std::string Loading();
std::string Unreachable();
std::string Maintainance();
std::string PermissionDenied();
std::string LoginFailed();
std::string Banned();
std::string DataLoadError();
std::string TouchTheScreen();
std::string ServerSelection();
std::string Confirm();
std::string Cancel();
std::string TapToClose();
std::string TapToRetry();
std::string Close();
std::string Retry();
std::string Start();
std::string WantToQuit();
std::string ExitGame();
std::string SelectCharacter();
std::string SelectServer();

// On the mobile interface these add a line that asks for a tap.
std::string MaintainanceAndQuit();
std::string PermissionDeniedAndQuit();
std::string GetLoginFailedAndRetry(int errorCode);
std::string DataLoadErrorAndRetry();

} // namespace Tarvish::L10N::ManualTranslator
