/*
 * Switches one box between a tag's name, a skill's name and icon, "?", the text for an empty
 * slice, and nothing. _tagId and _skill remember what is shown, and setting one drops the other,
 * so at most one of them is held. Both Set methods compare against them to skip a needless redraw,
 * and a click on the skill part looks its record up again from _skill.
 */
#include "ui/screens/pets/PetMilestoneSelectedInfoWidget.h"

#include "core/text/L10N.h"
#include "data/items/Tags.h"
#include "data/pets/PetSkills.h"
#include "engine/scene/Node.h"
#include "logic/items/TagData.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/pets/PetMilestoneInfoWidget.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(PetMilestoneSelectedInfoWidget, _titleLabel, _textLabel, _textBg, _skillLabel, _skillSprite,
                 _skillInfoObject);

using Shared::Item::TagGrade;

void PetMilestoneSelectedInfoWidget::OnStart() {
    PointerEvents::Get(_skillInfoObject.Get())->Clicked.Add(this, [this](Node*) { OnClickSkill(); });
}

void PetMilestoneSelectedInfoWidget::SetTitle(const std::string& text) {
    // The title label is a Ref, unlike the linked parts, and may be absent; the call then does
    // nothing.
    if (_titleLabel) _titleLabel->SetText(text);
}

void PetMilestoneSelectedInfoWidget::Set(const std::string& tagId) {
    _skill.reset();
    // A held tag means its name is already on the box, since the other states clear _tagId. An
    // empty id must not take this way out: _tagId is empty in those states too, and would pass for
    // a match.
    if (!tagId.empty() && tagId == _tagId) return;
    const auto* tag = tagId.empty() ? nullptr : Yaml::TagYaml::Get(tagId);
    if (!tag) {
        // An id without a record is not kept, so that setting it again repeats the lookup instead
        // of counting as shown.
        _tagId.clear();
        return SetUnknownText();
    }
    _tagId = tagId;
    _textLabel->SetText(tag->Name.ToString());
    _textLabel->SetColor(TagData::GetGradeColor(tag->Grade));
    UIUtility::UpdateAnchors(_textBg->GetNode());
    _textBg->GetNode()->SetActive(true);
    _textLabel->GetNode()->SetActive(true);
    _skillInfoObject->SetActive(false);
}

void PetMilestoneSelectedInfoWidget::Set(const Messages::PetActiveSkill& skill) {
    _tagId.clear();
    // Id and rank must both match: the same skill going from rank 1 to rank 2 has another record
    // to show.
    if (_skill && _skill->SkillId == skill.SkillId && _skill->Rank == skill.Rank) return;
    const auto* record = Yaml::PetActiveSkills::Get(skill.SkillId, skill.Rank);
    if (!record) {
        _skill.reset();
        return SetUnknownText();
    }
    _skill = skill;
    _skillLabel->SetText(record->Name.ToString());
    _skillSprite->SetSprite(record->Icon);
    _textLabel->GetNode()->SetActive(false);
    _skillInfoObject->SetActive(true);
}

bool PetMilestoneSelectedInfoWidget::ShowsSkill() const {
    return _skillInfoObject->IsActive();
}

void PetMilestoneSelectedInfoWidget::SetUnknown() {
    _tagId.clear();
    _skill.reset();
    SetUnknownText();
}

void PetMilestoneSelectedInfoWidget::SetEmpty() {
    _tagId.clear();
    _skill.reset();
    SetEmptyText();
}

void PetMilestoneSelectedInfoWidget::SetClear() {
    _tagId.clear();
    _skill.reset();
    _textLabel->GetNode()->SetActive(false);
    _textBg->GetNode()->SetActive(false);
    _skillInfoObject->SetActive(false);
}

void PetMilestoneSelectedInfoWidget::SetUnknownText() {
    _textLabel->SetText("?");
    _textLabel->SetColor(TagData::GetGradeColor(TagGrade::Negative));
    UIUtility::UpdateAnchors(_textBg->GetNode());
    _textBg->GetNode()->SetActive(true);
    _textLabel->GetNode()->SetActive(true);
    _skillInfoObject->SetActive(false);
}

void PetMilestoneSelectedInfoWidget::SetEmptyText() {
    _textLabel->SetText(L10N::T::_("없음"));
    _textLabel->SetColor(TagData::GetGradeColor(TagGrade::Negative));
    _textLabel->GetNode()->SetActive(true);
    // Unlike "?", this text stands without its background, so Set has to switch _textBg on again
    // for the next tag.
    _textBg->GetNode()->SetActive(false);
    _skillInfoObject->SetActive(false);
}

void PetMilestoneSelectedInfoWidget::OnClickSkill() {
    if (!_skill) return;
    const auto* record = Yaml::PetActiveSkills::Get(_skill->SkillId, _skill->Rank);
    if (const auto* widget = _skillInfoObject->Get<UIWidget>(); record && widget)
        PetMilestoneInfoWidget::ShowSkillTooltip(*record, *widget);
}

} // namespace Tarvish
