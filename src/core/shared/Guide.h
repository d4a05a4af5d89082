// The offers of the learning guide and the help for returning players.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Guide {

ENUM(OfferType, Invalid = -1, Experience, LearnSkill, Experience2);

ENUM(ReturnerGuideAction, Invalid = -1, AdvisorReset, SkillReset, ReliefGoodsReceive);

ENUM(TemplateType, Invalid = -1, Build = 1, Craft, Skill, Hunt);

} // namespace Tarvish::Shared::Guide
