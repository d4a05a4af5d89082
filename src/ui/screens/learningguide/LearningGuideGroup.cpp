/*
 * Ties the guide's three parts together: the category tabs, the sub-category list and the panel
 * for the chosen subject. A category change fills the list and picks the first subject, and picks
 * go through SelectSubject so that list and panel agree. Events from the learning guide and skill
 * systems refresh the parts, with badges updated even while the screen is closed. Static helpers
 * let rows and lines reach the tag options, the skill screen and the reward popup.
 */
#include "ui/screens/learningguide/LearningGuideGroup.h"

#include "core/text/L10N.h"
#include "logic/learningguide/LearningGuideSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillSystem.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/links/UriMethods.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/guides/CardNewsPopup.h"
#include "ui/framework/popups/lists/SimpleTextListPopup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/learningguide/LearningCategoryListWidget.h"
#include "ui/screens/learningguide/SubCategoryListWidget.h"
#include "ui/screens/learningguide/SubjectInfoWidget.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"
#include "ui/screens/skills/SkillGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(LearningGuideGroup, _titleWidget, _categoryListWidget, _subCategoryListWidget, _subjectInfoWidget,
                 _learningTagOptions);

using L10N::T::_;

namespace {

constexpr float NoticeSeconds = 3;

// A static initialiser registers this, so the lambda looks the system up when asked and gives no
// badge while there is none.
const bool badge = ScreenHooks::AddBadge("LearningGuideGroup", []() -> Notification* {
    return LearningGuideSystem::HasInstance() ? &LearningGuideSystem::Instance()->Badge : nullptr;
});

} // namespace

void LearningGuideGroup::OnAwake() {
    UIBase::OnAwake();
}

void LearningGuideGroup::OnStart() {
    UIBase::OnStart();
    if (auto* bar = _titleWidget->Object()) bar->SetTitle(_("진로 가이드"));
    _subCategoryListWidget->Init();
    _subjectInfoWidget->Init();
    _categoryListWidget->SelectionChanged.Add(this, &LearningGuideGroup::OnSelectCategory);
    auto guide = LearningGuideSystem::Instance();
    guide->AchievedInfoUpdated.Add(this, &LearningGuideGroup::OnAchievedInfoUpdated);
    guide->TargetAdviceUpdated.Add(this, &LearningGuideGroup::OnTargetAdviceUpdated);
    auto skills = SkillSystem::Instance();
    skills->SkillListUpdated.Add(this, &LearningGuideGroup::OnSkillListUpdated);
    skills->CategoryLevelChanged.Add(this, [this](Logic::Skill::Category&) { OnAchievedInfoUpdated(); });
    // Shown again over what covered it (a message box, the skill screen it led to), the progress may have moved.
    GetVisibleController().Changed.Add(this, [this](bool visible) {
        if (visible && IsOpened()) LearningGuideSystem::Instance()->UpdateAchievementInfo();
    });
    UIBase::TryClose();
}

void LearningGuideGroup::AddUriMethods(UriMethods& methods) {
    methods.Add("Help/{id}", this, &LearningGuideGroup::ShowHintPopup);
    UIBase::AddUriMethods(methods);
}

bool LearningGuideGroup::Open() {
    auto statistics = StatisticsSystem::Instance();
    if (auto* target = LearningGuideSystem::Instance()->TargetAdvice()) {
        // If this changes the category, OnSelectCategory runs through SelectionChanged and picks
        // that category's first subject, so the target has to be selected after it. If the
        // category stays the same no event comes, and the next line alone does the work.
        _categoryListWidget->SetSelectedCategory(statistics->GetAdviceCategoryOf(*target));
        SelectSubject(target, true);
    } else if (!statistics->AdviceCategories().empty()) {
        _categoryListWidget->SetSelectedCategory(statistics->AdviceCategories().front().get());
        SelectSubject(statistics->Advices().empty() ? nullptr : statistics->Advices().front().get(), true);
    }
    RefreshNotification();
    LearningGuideSystem::Instance()->UpdateAchievementInfo();
    return UIBase::Open();
}

void LearningGuideGroup::SelectSubject(Advice* subject, bool moveTo) {
    _subCategoryListWidget->SelectSubject(subject, moveTo);
    _subjectInfoWidget->SetSubject(subject);
}

void LearningGuideGroup::OnSelectCategory(Logic::LearningGuide::AdviceCategory* category) {
    _subCategoryListWidget->SetCategory(category);
    // The list must hold the new category's rows before a subject is selected, as selection only
    // searches the rows present. A null category clears the selection.
    SelectSubject(category ? StatisticsSystem::Instance()->GetAdvice(*category, 0) : nullptr, true);
}

void LearningGuideGroup::OnAchievedInfoUpdated() {
    if (IsOpened()) {
        _subCategoryListWidget->Refresh();
        _subjectInfoWidget->RefreshAchievedInfo();
    }
    RefreshNotification();
}

void LearningGuideGroup::OnTargetAdviceUpdated() {
    auto* target = LearningGuideSystem::Instance()->TargetAdvice();
    // Clearing the target also lands here; it gives no message or hint, but tags and clickable
    // lines still need the refresh below.
    if (target && IsOpened()) {
        UIManager::SystemMsg(_("목표가 {0:으로} 설정되었습니다.", target->Name()), NoticeSeconds);
        ShowHint(*target);
    }
    if (IsOpened()) {
        _subCategoryListWidget->Refresh();
        _subjectInfoWidget->RefreshLearningState();
    }
    RefreshNotification();
}

void LearningGuideGroup::OnSkillListUpdated() {
    if (IsOpened()) _subjectInfoWidget->RefreshSkills();
    RefreshNotification();
}

void LearningGuideGroup::RefreshNotification() {
    _categoryListWidget->RefreshNotification();
    _subCategoryListWidget->RefreshNotification();
}

LearningGuideGroup::LearningTagOption LearningGuideGroup::GetLearningTagOption(Learning state) {
    // The options are set on the screen itself, so without a live screen the default comes back: a
    // fully transparent colour and no effect.
    const auto* screen = UIManager::FindScript<LearningGuideGroup>();
    return screen ? screen->_learningTagOptions.Get(state) : LearningTagOption{};
}

void LearningGuideGroup::CloseAndRedirectToSkillNode(Logic::Skill::Node& node) {
    auto* skills = UIManager::FindScript<SkillGroup>();
    if (!skills) return;
    // SoftOpen is switched off for this one call and put back afterwards, so other openings keep
    // their setting.
    const bool softOpen = skills->SoftOpen;
    skills->SoftOpen = false;
    skills->Open(&node);
    skills->SoftOpen = softOpen;
}

void LearningGuideGroup::ShowRewardPopupWidget(Advice& subject, bool isRewarded) {
    auto* popup = ReceiveRewardsPopup::Queue();
    // Without a popup the method leaves before the claim, so a reward is not received unseen.
    if (!popup) return;
    popup->ShowAdviceReward(subject, isRewarded);
    if (isRewarded) LearningGuideSystem::Instance()->ReceiveReward(subject.RewardTitleId());
}

void LearningGuideGroup::ShowHintPopup(const std::string& id) {
    // An id that no subject has does nothing.
    if (auto* advice = StatisticsSystem::Instance()->GetAdvice(id)) ShowHint(*advice);
}

void LearningGuideGroup::ShowHint(const Advice& subject) {
    auto* popups = UIManager::Popup();
    if (!popups) return;
    auto* news = popups->Tooltip<CardNewsPopup>();
    // Card news is tried first; when Load fails for this id, the subject's hints are shown as a
    // plain text list.
    if (news->Load(subject.Id)) return news->Show();
    auto* list = popups->Tooltip<SimpleTextListPopup>();
    list->Set(subject.Name(), subject.GetHints());
    list->Show();
}

} // namespace Tarvish
