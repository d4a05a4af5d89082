/*
 * Answers what kind of object a natural's sprites make it, and whether a given sprite is among
 * them.
 */
#include "world/terrain/BiomeSpriteInfo.h"

#include "core/text/Strings.h"
#include "world/sprites/SpriteManager.h"

namespace Tarvish {

SpriteObjectType BiomeSpriteInfo::GetSpriteObjectType() const {
    // The first answer is kept, so a later change to SpriteNames does not alter it.
    if (!Kind) Kind = SpriteManager::Instance()->GetSpriteObjectType(SpriteNames.empty() ? "" : SpriteNames.front());
    return *Kind;
}

bool BiomeSpriteInfo::HasSprite(std::string_view name) const {
    return std::ranges::any_of(SpriteNames, [&](const auto& own) { return Strings::EqualsIgnoreCase(own, name); });
}

} // namespace Tarvish
