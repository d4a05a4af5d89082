/*
 * Keeps the player's target curriculum and the progress of all reported ones in step with the
 * server. Requests go out through the frontend connection, and the replies come back through
 * OnAdvisorTargets and OnTargetTitle, which update the state and raise the events that refresh the
 * badge. Each change of target rebuilds two sets of skills, and the learning state queries answer
 * from those sets together with the current state of the nodes.
 */
#include "logic/learningguide/LearningGuideSystem.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/factions/FactionSystem.h"
#include "logic/menu/MenuSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillDisplayGroup.h"
#include "logic/skills/SkillSystem.h"
#include "net/Connections.h"
#include "net/messages/progression/Guide.h"
#include "net/messages/session/Replies.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(LearningGuideSystem);

using namespace Messages;
using Logic::LearningGuide::Learning;

namespace {

constexpr float NoticeSeconds = 3;

} // namespace

void LearningGuideSystem::RefreshBadge() {
    // As the category row's strongest tab: red for a reward that waits, grey for a target with a skill to learn.
    auto statistics = StatisticsSystem::Instance();
    bool on = false;
    NotificationType type = NotificationType::Normal;
    for (const auto& category : statistics->AdviceCategories()) {
        const auto [categoryOn, categoryType] = statistics->GetAdviceCategoryNotification(category->Id());
        if (!categoryOn) continue;
        // The first category that is on sets the type outright; later ones can only raise it.
        if (!on || categoryType > type) type = categoryType;
        on = true;
    }
    Badge.BeginSetting();
    Badge.SetType(type);
    Badge.SetOn(on);
    Badge.EndSetting();
}

// The badge depends on reports, on the target and on the player's skills, so it listens to this
// system's two events and to two of the skill system's. The message handlers are registered before
// the requests are sent, so that the answers find them in place.
void LearningGuideSystem::OnAwake() {
    AchievedInfoUpdated.Add(this, &LearningGuideSystem::RefreshBadge);
    TargetAdviceUpdated.Add(this, &LearningGuideSystem::RefreshBadge);
    auto skills = SkillSystem::Instance();
    skills->SkillListUpdated.Add(this, &LearningGuideSystem::RefreshBadge);
    skills->CategoryLevelChanged.Add(this, &LearningGuideSystem::RefreshBadge);
    auto& server = Connections::Frontend();
    server.On<AdvisorTargets>(this, [this](const AdvisorTargets& record) { OnAdvisorTargets(record); });
    server.On<Messages::TargetTitle>(this, [this](const Messages::TargetTitle& record) { OnTargetTitle(record); });
    GameManager::Instance()->AddOnReady(this, [] {
        // The advisor's targets and titles are kept by an online server only.
        if (GameManager::ClusterMode != ClusterMode::Online) return;
        Connections::Frontend().Send(GetAdvisorTargets{});
        Connections::Frontend().Send(GetTargetTitle{});
    });
    GameManager::Instance()->MainSceneLoaded.Add(this, [] { CheckAvailable(); });
    FactionSystem::Instance()->FactionsUpdated.Add(this, [] { CheckAvailable(); });
}

void LearningGuideSystem::CheckAvailable() {
    // The learning guide is the Lama's teaching: it opens with that faction.
    const bool enabled = FactionSystem::Instance()->IsFactionEnabled(Shared::Faction::FactionType::Lama);
    MenuSystem::Instance()->EnableMenu(MenuType::LearningGuide, enabled, true);
}

// Titles that the report leaves out keep their earlier state, while HasReward is worked out afresh
// from the titles in this report. A title at ratio 1 that is still among RemainingRewards is
// achieved but not complete.
void LearningGuideSystem::OnAdvisorTargets(const AdvisorTargets& record) {
    bool hasReward = false;
    for (const auto& [id, ratio] : record.Titles) {
        auto& achievement = _achievementDict[id];
        achievement.Ratio = ratio;
        achievement.CanReward = std::ranges::count(record.RemainingRewards, id) > 0;
        hasReward |= achievement.CanReward;
    }
    HasReward = hasReward;
    AchievedInfoUpdated.Raise();
}

// A record without a title id clears the target.
void LearningGuideSystem::OnTargetTitle(const Messages::TargetTitle& record) {
    SetTargetAdvice(record.TitleId ? StatisticsSystem::Instance()->GetAdvice(*record.TitleId) : nullptr);
}

// The sets are rebuilt before the event is raised, so that listeners who ask for learning states
// get those of the new target. The advice is not owned here.
void LearningGuideSystem::SetTargetAdvice(Advice* advice) {
    _targetAdvice = advice;
    RefreshSkillSets();
    TargetAdviceUpdated.Raise();
}

void LearningGuideSystem::ClearTargetAdvice() {
    SetTargetAdvice(nullptr);
}

// Both sets are emptied before the null check, so clearing the target leaves no skill marked. An
// entry whose node cannot be found is skipped and has no part in the learning states.
void LearningGuideSystem::RefreshSkillSets() {
    _containsSkillsWithPreviousNodes.Clear();
    _containedSkills.clear();
    if (!_targetAdvice) return;
    for (int i = 0; i < _targetAdvice->SkillsCount(); ++i) {
        const SkillNode* node = _targetAdvice->GetSkill(i);
        if (!node) continue;
        _containsSkillsWithPreviousNodes.Add(*node);
        _containedSkills.insert(node);
    }
}

void LearningGuideSystem::UpdateAchievementInfo() {
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    Connections::Frontend().Send(GetAdvisorTargets{});
}

// Entries are updated in place and never erased, so the pointer stays valid across later reports.
const Logic::LearningGuide::AdviceAchievement*
LearningGuideSystem::GetAchievementState(const std::string& titleId) const {
    const auto found = _achievementDict.find(titleId);
    return found == _achievementDict.end() ? nullptr : &found->second;
}

// With level 10 required, a category at 9 is locked and one at 10 is open.
bool LearningGuideSystem::IsSubjectLocked(const Advice& advice) {
    const auto required = advice.RequiredSkill();
    if (required.skill_category == Shared::Skill::Category::Invalid) return false;
    return SkillSystem::Instance()->GetCategoryLevel(required.skill_category) < required.level;
}

// Choosing the current target again does nothing. Otherwise this only sends the request, at once
// or after the player confirms; _targetAdvice changes when OnTargetTitle handles the server's
// record.
void LearningGuideSystem::SelectCurriculum(Advice& advice) {
    if (_targetAdvice == &advice) return;
    if (!_targetAdvice) return SendSelectTargetTitle(advice.Id);
    auto* box = UIManager::GetMessageBox();
    if (!box) return;
    // The answer to the box comes later, so the callback holds its own copy of the id instead of
    // the reference to the advice.
    const std::string id = advice.Id;
    box->Show(
        L10N::T::_("현재 {0} 목표가 진행 중입니다.\n{1:으로} 변경 하시겠습니까?", _targetAdvice->Name(), advice.Name()),
        MessageBox::OnOkCancel{this, [id](bool confirmed) {
                                   if (confirmed) SendSelectTargetTitle(id);
                               }});
}

void LearningGuideSystem::SendSelectTargetTitle(const std::string& titleId) {
    Connections::Frontend().Send(SelectTargetTitle{.TitleId = titleId});
}

// Only the current target can be cancelled, judged by address. The target stays until the server
// answers OK, and the name is copied for the notice shown then.
void LearningGuideSystem::CancelCurriculum(Advice& advice) {
    if (!_targetAdvice || _targetAdvice != &advice) return;
    const std::string name = advice.Name();
    Connections::Frontend().Send(CancelTargetTitle{}).On<OK>(this, [this, name] {
        UIManager::SystemMsg(L10N::T::_("{0} 가이드가 취소되었습니다.", name), NoticeSeconds);
        ClearTargetAdvice();
    });
}

// After the OK the target is dropped at once, but the reward flags change only when the report
// asked for here arrives.
void LearningGuideSystem::ReceiveReward(const std::string& titleId) {
    Connections::Frontend().Send(ReceiveAdvisorReward{.TitleId = titleId}).On<OK>(this, [this] {
        ClearTargetAdvice();
        UpdateAchievementInfo();
    });
}

// One matching skill that is not learned decides for InProgress, so three learned and one open
// give InProgress. Learned needs at least one match with all matches learned; no match gives None,
// as does having no target.
Learning
LearningGuideSystem::GetPredicatedSkillsLearningState(const std::function<bool(const SkillNode&)>& predicate) const {
    bool matched = false;
    for (const SkillNode* node : _containedSkills) {
        if (!predicate(*node)) continue;
        if (node->GetState() != Logic::Skill::State::Learned) return Learning::InProgress;
        matched = true;
    }
    return matched ? Learning::Learned : Learning::None;
}

Learning LearningGuideSystem::GetSkillLearningState(Shared::Skill::Category category) const {
    return GetPredicatedSkillsLearningState([category](const SkillNode& node) { return node.Category() == category; });
}

// A group without a name matches no skill and so gives None.
Learning LearningGuideSystem::GetSkillLearningState(const Logic::Skill::Group& group) const {
    return GetPredicatedSkillsLearningState(
        [&group](const SkillNode& node) { return group.Name && node.Group == *group.Name; });
}

// If the target asks for level 3 of a skill, its level 1 node gives None by default, but Learned
// or InProgress when previous nodes are included.
Learning LearningGuideSystem::GetSkillLearningState(const SkillNode& node, bool includePreviousNodes) const {
    if (!_containedSkills.contains(&node) && !(includePreviousNodes && _containsSkillsWithPreviousNodes.Contains(node)))
        return Learning::None;
    return node.GetState() == Logic::Skill::State::Learned ? Learning::Learned : Learning::InProgress;
}

// A required node counts only while it lies above its parent's current level. With level 5
// required and the parent at 2, any learnable node of the parent is enough, since level 5 itself
// need not be learnable yet; with the parent at 5 the node no longer counts.
bool LearningGuideSystem::HasLearnableSkillForCurrentTitle() const {
    return std::ranges::any_of(_containedSkills, [](const SkillNode* node) {
        return node->Level() > node->Parent().Level &&
               (node->GetState() == Logic::Skill::State::Learnable || node->Parent().HasLearnableNode());
    });
}

} // namespace Tarvish
