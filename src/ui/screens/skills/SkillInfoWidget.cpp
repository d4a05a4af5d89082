/*
 * Shows the skill tree of the chosen bundles next to the details of one level: its text, rewards,
 * unmet condition and the button to learn or untrain it. A selection in the tree reaches
 * OnSelectSkill, which shows or hides the details and lays the page out again when needed. The
 * button only raises an event; its listener calls LearnAndSelectNextSkill or
 * UntrainAndSelectPreviousSkill, which send the request and move the selection once it succeeds.
 * While the page is enabled, updates of the skill list refresh both tree and details.
 */
#include "ui/screens/skills/SkillInfoWidget.h"

#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "core/text/Strings.h"
#include "data/constants/Constants.h"
#include "logic/learningguide/LearningGuideSystem.h"
#include "logic/skills/SkillSystem.h"
#include "logic/skills/SkillUtil.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/skills/SkillTreeWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(SkillNodeInfoWidget, _skillNameLabel, _center, _scrollView, _descriptionLabel, _rewardLabel,
                 _conditionLabel, _bottom, _learnButton);
DEFINE_COMPONENT(SkillInfoWidget, _skillTree, _skillNodeInfo, _layout, _learnedSkillAudio);

using L10N::T::_;
using Logic::Skill::State;

namespace {

// Red is for a category level that is too low; the other unmet conditions use amber.
constexpr Color RequirementRed{0.73f, 0.2f, 0.22f, 1};
constexpr Color RequirementAmber{1, 0.85f, 0.36f, 1};

} // namespace

// ---- The information of a level ----

void SkillNodeInfoWidget::OnStart() {
    _learnButton->Clicked.Add(this, &SkillNodeInfoWidget::OnClickLearnButton);
    // Show may have run before the start, and then the details must stay visible.
    if (!IsShow) GetNode()->SetActive(false);
}

void SkillNodeInfoWidget::Show(Logic::Skill::Node* node) {
    // Set before the node is activated: if that runs OnStart, it would otherwise hide the node
    // again.
    IsShow = true;
    GetNode()->SetActive(true);
    _skill = node;
    UpdateData();
}

void SkillNodeInfoWidget::Hide() {
    if (!IsShow) return;
    // The skill is kept, so UpdateData goes on filling the labels while they are hidden.
    IsShow = false;
    GetNode()->SetActive(false);
}

void SkillNodeInfoWidget::UpdateData() {
    if (!_skill) return;
    _skillNameLabel->SetText(_skill->Name);
    _descriptionLabel->SetText(_skill->Description);
    ResizeLabelContainer(*_descriptionLabel);
    SetReward();
    // Has to come before SetCondition, which reads the height of the bottom part after its anchors
    // are updated here. The scroll view is repositioned last, when the containers have their final
    // heights.
    SetBottom();
    SetCondition();
    _scrollView->Reposition(false, false);
}

void SkillNodeInfoWidget::SetReward() {
    std::string text;
    for (const auto& reward : _skill->Rewards) {
        // Rewards of a learnt level are written with links, those of other levels as plain text.
        if (_skill->GetState() == State::Learned)
            reward.ToReadableLinkText(text, _skill->GetState());
        else
            reward.ToReadableText(text, _skill->GetState());
    }
    Node* container = _rewardLabel->GetNode()->Parent();
    container->SetActive(!_skill->Rewards.empty());
    if (_skill->Rewards.empty()) return;
    _rewardLabel->SetText(std::string(Strings::Trim(text)));
    ResizeLabelContainer(*_rewardLabel);
}

void SkillNodeInfoWidget::SetBottom() {
    auto skills = SkillSystem::Instance();
    const int learned = _skill->Parent().Level;
    const int categoryLevel = skills->GetCategoryLevel(_skill->Category());
    const int level = _skill->Level();
    // With level 3 learnt, level 4 can be ranked up, level 5 is shown but disabled, level 3 may be
    // untrained, and level 2 just reads as learnt.
    if (level > learned) {
        const int price = _skill->SkillPoints;
        _learnButton->SetText(price < 1 ? _("자동 습득")
                                        : L10N::T::Format("[c][FFFFFF][icon=icon_sp][-][/c] {0} "
                                                          "[c][FFFFFF][icon=bg_line_height][-][/c] {1}",
                                                          price, _("랭크 업")));
        const auto* base = _skill->Parent().GetBundle().Base.get();
        // A skill other than the base stays locked while the base is at level 0.
        const bool needsBase = !_skill->Parent().IsBase() && base && base->Level == 0;
        _learnButton->SetDisabled(price > skills->RemainSkillPoint || level > learned + 1 ||
                                  categoryLevel < _skill->CategoryLevel || needsBase);
    } else {
        const int maxCount = Yaml::Constants::Instance()->SkillUntrain.MaxCount;
        // Only the highest learnt level can be taken back, and only while the count of untrained
        // skills is below the limit: with a limit of 3, a count of 2 still allows one more.
        const bool canUntrain = level == learned && skills->UntrainedCount < maxCount && !_skill->UntrainDisabled;
        _learnButton->SetText(canUntrain ? _("습득 취소") : _("습득함"));
        _learnButton->SetDisabled(!canUntrain);
    }
    // This is what takes the ring away after a success, since the result handlers of the page
    // remove it only on failure.
    _learnButton->ShowLoadingRing(false);
    UIUtility::UpdateAnchors(_bottom->GetNode());
}

void SkillNodeInfoWidget::SetCondition() {
    std::string text;
    Color color = RequirementAmber;
    const int learned = _skill->Parent().Level;
    const int level = _skill->Level();
    if (level > learned) {
        auto skills = SkillSystem::Instance();
        const auto category = _skill->Category();
        const auto* base = _skill->Parent().GetBundle().Base.get();
        // The first unmet condition wins, so one line is shown even if several apply. With level 2
        // learnt and level 5 selected, the text names level 3, the next step, and not level 4.
        if (skills->GetCategoryLevel(category) < _skill->CategoryLevel) {
            text = _("[icon=icon_make_alert] {0} 계열 {1} 필요", Logic::Skill::Util::CategoryLocalizeName(category),
                     LocalizeUtil::FormatLevel(_skill->CategoryLevel));
            color = RequirementRed;
        } else if (level > learned + 1) {
            if (const auto* next = _skill->Parent().Get(learned + 1))
                text = _("[icon=icon_make_alert] {0} 필요", next->Name);
        } else if (level == 1 && !_skill->Parent().IsBase() && base && base->Level == 0) {
            if (const auto* first = base->Get(1)) text = _("[icon=icon_make_alert] {0} 필요", first->Name);
        } else if (skills->RemainSkillPoint < _skill->SkillPoints) {
            // Shows what is missing, not the price: a cost of 7 with 4 points left reads 3.
            text = _("[icon=icon_make_alert] SP {0} 부족", _skill->SkillPoints - skills->RemainSkillPoint);
        }
    }
    // The middle part ends where the bottom part begins, so its height is taken over as the lower
    // margin.
    _center->BottomAnchor.Absolute = _bottom->Height();
    _center->ResetAnchors();
    Node* container = _conditionLabel->GetNode()->Parent();
    auto* containerWidget = container->Get<UIWidget>();
    UIPanel& panel = _scrollView->Panel();
    container->SetActive(!text.empty());
    // The scroll area gives up the height of the condition's strip, and takes it back when there
    // is none. That is why the return for an empty text comes only after the layout.
    panel.BottomAnchor.Absolute = text.empty() || !containerWidget ? 0 : containerWidget->Height();
    panel.ResetAnchors();
    if (text.empty()) return;
    _conditionLabel->SetText(text);
    _conditionLabel->SetColor(color);
}

void SkillNodeInfoWidget::ResizeLabelContainer(UIWidget& label) {
    auto* parent = UIUtility::NeededOn<UIWidget>(label.GetNode()->Parent(), "to fit around the label");
    if (!parent) return;
    // The label's distance from the container's top edge is repeated below it: a label 80 high
    // that starts 10 under the edge gives a container of 100.
    const float gap = std::abs(label.GetNode()->LocalPosition().y - parent->LocalBox().Max.y);
    parent->SetHeight(static_cast<int>(label.Height() + 2 * gap));
    UIUtility::UpdateAnchors(parent->GetNode());
}

void SkillNodeInfoWidget::OnClickLearnButton() {
    if (!_skill) return;
    // The same comparison as in SetBottom, so the event raised fits the text on the button.
    if (_skill->Level() > _skill->Parent().Level)
        OnLearnSkill.Raise(_skill);
    else
        OnUntrainSkill.Raise(_skill);
}

void SkillNodeInfoWidget::ShowLoadingRingToLearnButton() {
    _learnButton->SetDisabled(true);
    _learnButton->ShowLoadingRing(true);
}

void SkillNodeInfoWidget::HideLoadingRingToLearnButton() {
    // Enables the button outright and does not work out SetBottom's conditions again.
    _learnButton->SetDisabled(false);
    _learnButton->ShowLoadingRing(false);
}

// ---- The page ----

void SkillInfoWidget::Init() {
    // Show calls this each time, so the flag keeps the tree's event from being subscribed to more
    // than once.
    if (_isInit) return;
    _isInit = true;
    _skillTree->SkillSelected.Add(this, &SkillInfoWidget::OnSelectSkill);
}

void SkillInfoWidget::OnEnable() {
    SkillSystem::Instance()->SkillListUpdated.Add(this, &SkillInfoWidget::OnSkillListUpdated);
}

void SkillInfoWidget::OnDisable() {
    // The skill system may be gone before this widget, and then there is nothing to unsubscribe
    // from.
    if (SkillSystem::HasInstance())
        SkillSystem::Instance()->SkillListUpdated.Remove(this, &SkillInfoWidget::OnSkillListUpdated);
}

void SkillInfoWidget::OnSkillListUpdated() {
    _skillTree->UpdateData();
    _skillNodeInfo->UpdateData();
}

void SkillInfoWidget::Show(const std::vector<Logic::Skill::Bundle*>& bundles) {
    Init();
    if (!bundles.empty())
        _skillTree->Set(bundles);
    else
        _skillTree->Hide();
    // Hidden after the tree is set, so new bundles start without details until a level is
    // selected.
    _skillNodeInfo->Hide();
}

void SkillInfoWidget::OnSelectSkill(Logic::Skill::Node* node) {
    const bool wasShown = _skillNodeInfo->IsShow;
    if (node)
        _skillNodeInfo->Show(node);
    else
        _skillNodeInfo->Hide();
    // Going from one level to another leaves the details in place, so the tree keeps its room.
    // Otherwise the layout and anchors are settled first, as the tree's scrolling is then updated
    // for its new size.
    if (wasShown && _skillNodeInfo->IsShow) return;
    if (_layout) _layout->UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
    _skillTree->UpdateScrollMovement();
}

void SkillInfoWidget::SelectSkill(std::string_view bundleId, std::string_view subId, int level) {
    _skillTree->SelectSkill(bundleId, subId, level);
}

void SkillInfoWidget::ScrollTo(std::string_view bundleId, std::string_view subId, int level) {
    _skillTree->ScrollTo(bundleId, subId, level);
}

SkillTreeItem* SkillInfoWidget::FindSkill(std::string_view bundleId, std::string_view subId, int level) const {
    return _skillTree->FindSkill(bundleId, subId, level);
}

// Whether the guide leads to this level is asked before the request, because learning it can
// change the answer.
void SkillInfoWidget::LearnAndSelectNextSkill(Logic::Skill::Node& node) {
    const bool inTarget =
        LearningGuideSystem::Instance()->GetSkillLearningState(node, false) != Logic::LearningGuide::Learning::None;
    _skillNodeInfo->ShowLoadingRingToLearnButton();
    const std::string bundleId = node.Id(), subId = node.Sub();
    const int level = node.Level();
    // A refusal or a time-out gives the button back, also for a skill that the learning guide leads to, which then
    // moves on by itself once it is learnt.
    const Callback<void(bool)> onResult{this, [this, inTarget, bundleId, subId, level](bool success) {
                                            if (!success) return _skillNodeInfo->HideLoadingRingToLearnButton();
                                            if (inTarget) return;
                                            SoundManager::PlayEvent(_learnedSkillAudio);
                                            // At the top level there is no next one, and the
                                            // selection stays where it is.
                                            if (SkillSystem::Instance()->FindSkill(bundleId, subId, level + 1))
                                                _skillTree->SelectSkill(bundleId, subId, level + 1);
                                        }};
    // The request names the skill and no level; SetBottom enables the button for the one directly
    // after the learnt level, so both mean the same.
    SkillSystem::Instance()->LearnSkill(node.Parent(), onResult);
}

void SkillInfoWidget::UntrainAndSelectPreviousSkill(Logic::Skill::Node& node, std::optional<std::string> voucherId) {
    _skillNodeInfo->ShowLoadingRingToLearnButton();
    const std::string bundleId = node.Id(), subId = node.Sub();
    const int level = node.Level();
    SkillSystem::Instance()->UntrainSkill(node.Parent(), std::move(voucherId),
                                          {this, [this, bundleId, subId, level](bool success) {
                                               if (!success) return _skillNodeInfo->HideLoadingRingToLearnButton();
                                               StartRoutine(SelectPrevious(bundleId, subId, level, 0));
                                           }});
}

// The strings are taken by value because the routine outlives the call that starts it and still
// needs them after its waits.
Routine SkillInfoWidget::SelectPrevious(std::string bundleId, std::string subId, int level, int delayFrames) {
    co_await NextFrame();
    // Untraining level 4 selects level 3; after level 1 there is nothing lower and the selection
    // is left alone.
    if (level <= 1 || !SkillSystem::Instance()->FindSkill(bundleId, subId, level - 1)) co_return;
    // Runs delayFrames + 1 times, so even a delay of 0 waits one more frame, two in all with the
    // wait above.
    for (int frame = 0; frame <= delayFrames; ++frame) co_await NextFrame();
    _skillTree->SelectSkill(bundleId, subId, level - 1);
}

} // namespace Tarvish
