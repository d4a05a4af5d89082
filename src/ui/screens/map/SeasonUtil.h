// Puts a season's small or large icon on a sprite, or hides the sprite for a season the server does not run.
#pragma once

#include <string>

namespace Tarvish {

class UISprite;

namespace SeasonUtil {
void SetSmallIcon(UISprite* sprite, const std::string& season);
void SetLargeIcon(UISprite* sprite, const std::string& season);
} // namespace SeasonUtil

} // namespace Tarvish
