#include "ui/screens/skills/SkillCategoryInfoWidget.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "logic/skills/SkillSystem.h"
#include "logic/skills/SkillUtil.h"
#include "logic/status/StatusEffect.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/skills/SkillCategoryProgressGauge.h"
#include "ui/screens/skills/SkillLearningTag.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(SkillCategoryInfoWidget, _unselectWidget, _infoWidget, _infoScroll, _titleWidget, _titleLabel,
                 _levelLabel, _skillLearningTag, _eventNotice, _eventPercentLabel, _eventRemainLabel, _progressGauge,
                 _usedSpLabel, _descriptionWidget, _descriptionLabel, _buttonContainer, _detailButton);

using namespace Logic::Skill;

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr int ButtonGap = 8;

} // namespace

void SkillCategoryInfoWidget::OnAwake() {
    FitAboveButtons();
}

void SkillCategoryInfoWidget::OnStart() {
    _detailButton->Clicked.Add(this, [this] { InfoButtonClicked.Raise(); });
}

void SkillCategoryInfoWidget::OnEnable() {
    SkillSystem::Instance()->SkillListUpdated.Add(this, &SkillCategoryInfoWidget::Refresh);
    ApplyOrientation();
}

void SkillCategoryInfoWidget::OnDisable() {
    if (SkillSystem::HasInstance())
        SkillSystem::Instance()->SkillListUpdated.Remove(this, &SkillCategoryInfoWidget::Refresh);
}

void SkillCategoryInfoWidget::ApplyOrientation() {
    // The information's list, whose view fills it, starts right below the title, or at the top without it.
    auto* info = _infoScroll->GetNode()->Get<UIWidget>();
    const bool portrait = UIManager::IsPortraitWidget(*GetNode());
    _titleWidget->GetNode()->SetActive(!portrait);
    info->TopAnchor.Absolute = portrait ? 0 : -_titleWidget->Height();
    info->ResetAnchors();
}

void SkillCategoryInfoWidget::Set(Shared::Skill::Category category) {
    _category = category;
    Refresh();
}

void SkillCategoryInfoWidget::Refresh() {
    const bool selected = _category != Shared::Skill::Category::Invalid;
    _infoWidget->SetActive(selected);
    _unselectWidget->SetActive(!selected);
    // Without a category the button would open nothing: it shows so, rather than taking a click that does nothing.
    _detailButton->SetDisabled(!selected);
    if (!selected) return;
    auto skills = SkillSystem::Instance();
    _titleLabel->SetText(Util::CategoryLocalizeName(_category));
    if (const auto* state = skills->GetSkillCategory(_category)) {
        _levelLabel->SetText(LocalizeUtil::FormatLevel(state->Level));
        _skillLearningTag->Refresh(*state);
    }
    PlaceTitle();
    _descriptionLabel->SetText(Util::CategoryLocalizeDescription(_category));
    // The box holds the text with the margin above it below it too. The margin is read from the text's anchor: its
    // position from the box's middle follows the box's height, which shrank the box at every refresh.
    const int margin = std::abs(_descriptionLabel->TopAnchor.Absolute);
    _descriptionWidget->SetHeight(static_cast<int>(_descriptionLabel->Height()) + 2 * margin);
    _usedSpLabel->SetText(std::to_string(skills->GetCategoryUsedSp(_category)));
    _progressGauge->Set(_category);
    RefreshEventNotice();
    _infoScroll->Reposition(false, true);
}

// The name stands after the learning tag while the tag shows, and at the title's left edge without it, so no
// empty slot is left before it.
void SkillCategoryInfoWidget::PlaceTitle() {
    AnchorPoint& left = _titleLabel->LeftAnchor;
    if (!_titleBesideTag) _titleBesideTag = left.Absolute;
    left.Absolute = _skillLearningTag->GetNode()->IsActiveSelf() ? *_titleBesideTag : 0;
    _titleLabel->ResetAnchors();
}

void SkillCategoryInfoWidget::RefreshEventNotice() {
    const auto [effect, value] = SkillSystem::FindSkillExpModifier(_category);
    _eventNotice->SetActive(effect != nullptr);
    if (!effect) return;
    if (effect->Until > 0)
        _eventRemainLabel->SetText(SyncString::RemainTime(effect->Until));
    else
        _eventRemainLabel->SetText(std::string{});
    _eventPercentLabel->SetText(L10N::T::Format("<em>{0:P0} [icon=skill_up_arrow]</em>", value));
}

void SkillCategoryInfoWidget::ShowButtonContainer(bool show) {
    if (show == _showButtonContainer) return;
    _showButtonContainer = show;
    TweenAlpha::Begin(_buttonContainer->GetNode(), FadeSeconds, show ? 1.f : 0.f);
    FitAboveButtons();
}

// The information ends above the buttons while they show.
void SkillCategoryInfoWidget::FitAboveButtons() {
    UIPanel& panel = _infoScroll->Panel();
    // The view's node stands where the information is scrolled to: a new size changes its clip and leaves the node,
    // which moving would scroll the information by half the change.
    panel.UpdateAnchorsOn = AnchorUpdate::OnEnable;
    panel.BottomAnchor.Absolute = _showButtonContainer ? _buttonContainer->Height() + ButtonGap : 0;
    panel.ResetAnchors();
}

} // namespace Tarvish
