/*
 * Finds a season in SeasonSystem, swaps the sprite's picture for that season's icon and fits the
 * icon into the room the sprite had before.
 */
#include "ui/screens/map/SeasonUtil.h"

#include "logic/season/SeasonSystem.h"
#include "net/messages/world/Seasons.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {
namespace {

void SetIcon(UISprite* sprite, const std::string& season, bool large) {
    if (!sprite) return;
    const Messages::Season* found = season.empty() ? nullptr : Logic::SeasonSystem::Instance()->GetSeason(season);
    sprite->GetNode()->SetActive(found != nullptr);
    if (!found) return;
    sprite->SetSpriteName(large ? found->IconLarge : found->IconSmall);
    // Into a square of its larger side.
    const int side = std::max(sprite->Width(), sprite->Height());
    sprite->MakePixelPerfect();
    // MakePixelPerfect has just given the sprite the picture's own size. A 100 by 50 icon on a
    // sprite that was 40 by 30 gets 40 / 100 = 0.4 and ends at 40 by 20. The inner max keeps an
    // empty picture from dividing by zero.
    const float scale = static_cast<float>(side) / std::max(1, std::max(sprite->Width(), sprite->Height()));
    sprite->SetDimensions(static_cast<int>(sprite->Width() * scale), static_cast<int>(sprite->Height() * scale));
}

} // namespace

void SeasonUtil::SetSmallIcon(UISprite* sprite, const std::string& season) {
    SetIcon(sprite, season, false);
}

void SeasonUtil::SetLargeIcon(UISprite* sprite, const std::string& season) {
    SetIcon(sprite, season, true);
}

} // namespace Tarvish
