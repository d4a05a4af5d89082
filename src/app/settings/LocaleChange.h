// Changing the language of texts or voices. In the game that takes a new login, so the player is asked first.
#pragma once

#include <string>

namespace Tarvish::LocaleChange {

// Both return the value that the menu is to show for now.
std::string ChangeLocale(const std::string& locale);
std::string ChangeVoiceLocale(const std::string& locale);

} // namespace Tarvish::LocaleChange
