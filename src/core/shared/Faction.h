// The factions, their missions, speakers and rewards.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Faction {

ENUM(FactionType, Invalid = -1, ChlorophylForum, ChamberOfPioneer, TheFirm, TheCommittee, Lama, RescueTf, SubStory,
     EventHalloween = 100, EventCherryblossom);

/// The speakers of mission dialogues.
ENUM(Messenger, Invalid = -1, Player, Liu, Nowak, K, X, Lama, Rodriguez, Sawarat, Mccain, Zein, Pia, E, F, G, _924s,
     _628s, _415s, Hauata, Maki, Josipovic, Charlie, Unknown1, Unknown2, Unknown3, Concierge, Event1 = 100, Event2,
     Event3);

/// When a step of a mission opens.
ENUM(MissionTodoOrder, Invalid = -1, StartAfterPrev, StartWithPrev);

ENUM(MissionTodoType, Invalid = -1, Hunt, Collect, ObjectFound, PoiFound, Delivery, TraceObject, GetItem, CustomEvent);

ENUM(RewardType, Invalid = -1, FriendshipPoint, Currency, Exp, SkillExp, Item, QuestScore, CurrencyAbs, ExpAbs,
     SkillPoint, Recipe, Blueprint, RandomItem, Vouchers, Title, UsableSkillPoint, UnlockedSkill, Ability, TaggedItem,
     DerivedAbility, DynamicRecipe, DynamicModifier, DynamicBlueprint, Memo, ClearRegion);

/// How a faction's talk is announced.
ENUM(TalkType, Invalid = -1, Modal, Prompt);

} // namespace Tarvish::Shared::Faction
