// The entries of the main menu. Each has a name (L10N::T::GetName) and an icon (IconMap::Get).
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish {

ENUM(MenuType, Character, Skill, Inventory, Craft, Market, Social, Mail, Screenshot, Config, Encyclopedia, Clan,
     Faction, Timeline, Pet, Estate, Shop, Event, Quest, LearningGuide, Party, Notice, PlayerSelection,
     OfficialCommunity, Offerwall, PvpIsland, Story, WorldMap, CategoryCharacter, CategoryToDo, CategorySocial, Music,
     Connect, CharacterOnMenu, MusicOnMenu, StoryOnMenu, MoveToTitle, WarpShop);

} // namespace Tarvish
