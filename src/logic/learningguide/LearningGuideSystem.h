// The learning guide's state on the game server: the player's target curriculum, whose skills the skill screens tag,
// and the progress and rewards of every curriculum. It sends the choices, cancellations and reward claims.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"
#include "logic/learningguide/Advice.h"
#include "logic/notification/ToggleNotification.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace Tarvish {

namespace Logic::Skill {
class Category;
class Group;
} // namespace Logic::Skill

namespace Messages {
struct AdvisorTargets;
struct TargetTitle;
} // namespace Messages

class LearningGuideSystem : public GameSystem<LearningGuideSystem> {
    COMPONENT(LearningGuideSystem, GameSystem)

public:
    using Advice = Logic::LearningGuide::Advice;
    using Learning = Logic::LearningGuide::Learning;
    using SkillNode = Logic::Skill::Node;

    Event<> AchievedInfoUpdated;
    Event<> TargetAdviceUpdated;
    /// The menu's badge: on while any category of advice has something new for the player, and as urgent as the most
    /// urgent of them.
    Notification::Toggle Badge{NotificationType::Important};

    /// Some curriculum's reward can be taken, as the last report said.
    bool HasReward = false;

    Advice* TargetAdvice() const { return _targetAdvice; }
    void SetTargetAdvice(Advice* advice);
    void UpdateAchievementInfo();
    /// Null until the server has reported it.
    const Logic::LearningGuide::AdviceAchievement* GetAchievementState(const std::string& titleId) const;
    static bool IsSubjectLocked(const Advice& advice);

    /// Asks first when another curriculum is the target.
    void SelectCurriculum(Advice& advice);
    void CancelCurriculum(Advice& advice);
    void ReceiveReward(const std::string& titleId);
    static void SendSelectTargetTitle(const std::string& titleId);
    void ClearTargetAdvice();

    Learning GetSkillLearningState(Shared::Skill::Category category) const;
    Learning GetSkillLearningState(const Logic::Skill::Group& group) const;
    Learning GetSkillLearningState(const SkillNode& node, bool includePreviousNodes) const;
    Learning GetPredicatedSkillsLearningState(const std::function<bool(const SkillNode&)>& predicate) const;
    bool HasLearnableSkillForCurrentTitle() const;

    static void CheckAvailable();

    void OnAdvisorTargets(const Messages::AdvisorTargets& record);
    void OnTargetTitle(const Messages::TargetTitle& record);

private:
    void OnAwake() override;
    void RefreshBadge();
    void RefreshSkillSets();

    Logic::LearningGuide::SkillWithPreviousNodesSet _containsSkillsWithPreviousNodes;
    std::set<const SkillNode*> _containedSkills;
    std::map<std::string, Logic::LearningGuide::AdviceAchievement> _achievementDict;
    Advice* _targetAdvice = nullptr;
};

} // namespace Tarvish
