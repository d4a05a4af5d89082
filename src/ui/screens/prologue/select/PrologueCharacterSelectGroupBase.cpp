#include "ui/screens/prologue/select/PrologueCharacterSelectGroupBase.h"

#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/LocalizeUtil.h"
#include "core/text/Strings.h"
#include "data/player/Jobs.h"
#include "logic/skills/SkillUtil.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/skin/UISound.h"
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroupBase.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"

namespace Tarvish {

DEFINE_COMPONENT(PrologueCharacterSelectGroupBase, _nameLabel, _scrollView, _descriptionLabel, _commentLabel,
                 _selectBtn, _zoomInSound, _zoomOutSound);

void PrologueCharacterSelectGroupBase::OnAwake() {
    _selectBtn->Clicked.RemoveAll(this);
    _selectBtn->Clicked.Add(this, &PrologueCharacterSelectGroupBase::OnSelectCharacter);
    TryClose();
}

void PrologueCharacterSelectGroupBase::OnStart() {
    // While a passenger's card shows, the other passengers' buttons go: they stood over and through the card, and a
    // touch on one swapped the card under the player's finger.
    OnOpenSucceed.Add(this, [this] {
        SoundManager::PlayEvent(_zoomInSound);
        PrologueInteractionButtonGroupBase::ShowInteractionButton("Card", false);
    });
    OnCloseSucceed.Add(this, [this] {
        if (!submitted) SoundManager::PlayEvent(_zoomOutSound);
        PrologueInteractionButtonGroupBase::ShowInteractionButton("Card", true);
    });
}

void PrologueCharacterSelectGroupBase::OnSelectCharacter() {
    submitted = true;
    OnSubmit();
}

void PrologueCharacterSelectGroupBase::OnChangeCharacterCostume() {
    UISound::PlayClick(UISound::ClickType::ButtonMedium);
    OnChangeCostume();
}

void PrologueCharacterSelectGroupBase::OnCancelSelectCharacter() {
    UISound::PlayClick(UISound::ClickType::ButtonMedium);
    Close();
}

std::string PrologueCharacterSelectGroupBase::CommentKey(Shared::Player::Job job, bool male) {
    return L10N::T::Format("{0}_{1}_description", LocalizeUtil::GetKey(job), male ? "m" : "f");
}

std::string PrologueCharacterSelectGroupBase::SkillLine(const Yaml::Job& job, std::string_view iconFormat) {
    std::string line;
    for (const auto& [category, level] : job.category_levels) {
        if (!line.empty()) line += ", ";
        if (!iconFormat.empty()) line += L10N::T::Format(iconFormat, Logic::Skill::Util::CategoryIcon(category));
        line += L10N::T::_("{1:lv:} {0}", Logic::Skill::Util::CategoryLocalizeName(category), level);
    }
    return std::string(Strings::Trim(line));
}

void PrologueCharacterSelectGroupBase::SetSelectCharactInfo(Shared::Player::Job job, bool male) {
    _nameLabel->SetText(LocalizeSystem::Get(LocalizeUtil::GetKey(job)));
    const Yaml::Job* record = Yaml::JobsYaml::Get(job);
    _descriptionLabel->SetText(record ? std::string(record->description) : "");
    _commentLabel->SetText(LocalizeSystem::Get(CommentKey(job, male)));
    OnSetSelectCharacterInfo(record);
    if (auto* rect = _scrollView->GetNode()->Get<UIRect>()) rect->UpdateAnchors();
    _scrollView->ResetPosition();
}

} // namespace Tarvish
