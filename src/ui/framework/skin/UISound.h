// The sounds of the interface: clicks by kind of button, opening and closing by kind of screen.
#pragma once

#include "engine/reflect/Enum.h"

#include <string_view>

namespace Tarvish::UISound {

ENUM(ClickType, NoSound, ButtonDefault, ButtonMedium, ButtonHighlight, InteractionTarget, InteractionMenuDefault,
     ActionButtonDefault, ShopCommodity = 8, CalendarItem, AutoFill, TechSupport, ButtonBattle);
ENUM(GroupType, NoSound, Default, LeftMenu, Craft, Skill, Pet, Faction, Encyclopedia, Equip, PopUp, WorldMap, Inventory,
     Event, Shop, Quest, PunchingRanking, RecipeSelect, Party);

void PlayClick(ClickType type);
void PlayOpenGroup(GroupType type);
void PlayCloseGroup(GroupType type);
/// Any sound event, at the listener. An empty name plays nothing.
void Play(std::string_view eventName);

} // namespace Tarvish::UISound
