// The state of one skill category: its level and experience, and the research that raises its level.
#pragma once

#include "core/shared/Skill.h"
#include "core/values/Gauge.h"

#include <optional>

namespace Tarvish::Messages {
struct SkillCategory;
}

namespace Tarvish::Logic::Skill {

class Category {
public:
    explicit Category(Shared::Skill::Category type) : Type(type) {}

    Shared::Skill::Category Type;
    int Level = 0;
    int Exp = 0;
    double ResearchBegin = 0; ///< Server seconds; 0 while nothing runs.
    double ResearchEnd = 0;
    double ResearchReducedTime = 0; ///< Seconds saved on the running research.
    float ResearchReduceRate = 0;
    /// The price of finishing the running research at once; none while nothing runs.
    std::optional<Gauge> ResearchSkipCost;

    void Set(const Messages::SkillCategory& record);
    bool IsResearching() const { return ResearchBegin != 0 && ResearchEnd != 0; }
    /// Its experience is full below the player's level, and its level has a research time.
    bool IsReadyToResearch() const;
};

} // namespace Tarvish::Logic::Skill
