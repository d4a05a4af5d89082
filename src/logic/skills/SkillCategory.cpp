/*
 * Copies the server's record of one category into its fields, and judges from them, the player's
 * level and the category table whether a new research could begin.
 */
#include "logic/skills/SkillCategory.h"

#include "data/progress/Skills.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/messages/progression/Skills.h"

namespace Tarvish::Logic::Skill {

void Category::Set(const Messages::SkillCategory& record) {
    Level = record.Level;
    Exp = record.Exp;
    if (const auto& research = record.Researching) {
        // A missing start or end becomes 0, and IsResearching needs both to be non-zero, so a
        // half-filled record counts as no running research.
        ResearchBegin = research->StartedAt.value_or(0);
        ResearchEnd = research->EndsAt.value_or(0);
        ResearchReducedTime = research->SavedTime.value_or(0);
        ResearchSkipCost = research->SkipCost;
        ResearchReduceRate = record.ResearchTime ? record.ResearchTime->ReduceRate : 0;
    } else {
        ResearchBegin = ResearchEnd = ResearchReducedTime = 0;
        ResearchSkipCost.reset();
    }
}

bool Category::IsReadyToResearch() const {
    if (IsResearching()) return false;
    // Without a StatisticsSystem the level is -1, so the next test refuses a category of level 0
    // or more.
    const int playerLevel = StatisticsSystem::HasInstance() ? StatisticsSystem::Instance()->Level() : -1;
    if (Level >= playerLevel) return false;
    const auto* table = Yaml::SkillCategoryYaml::Get(Type);
    if (!table) return false;
    const auto time = table->ResearchTimes.find(Level);
    if (time == table->ResearchTimes.end() || time->second <= 0) return false;
    const auto need = table->ExpNeeded.find(Level);
    return need != table->ExpNeeded.end() && need->second > 0 && Exp >= need->second;
}

} // namespace Tarvish::Logic::Skill
