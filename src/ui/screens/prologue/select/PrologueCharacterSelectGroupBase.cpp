#include "ui/screens/prologue/select/PrologueCharacterSelectGroupBase.h"

#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/LocalizeUtil.h"
#include "core/text/Strings.h"
#include "data/player/Jobs.h"
#include "engine/scene/Node.h"
#include "logic/input/InputSystem.h"
#include "logic/skills/SkillUtil.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/skin/UISound.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroupBase.h"
#include "ui/screens/prologue/menu/PrologueLeftMenuListGroupBase.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIRoot.h"

namespace Tarvish {

DEFINE_COMPONENT(PrologueCharacterSelectGroupBase, _card, _nameLabel, _scrollView, _descriptionLabel, _commentLabel,
                 _selectBtn, _zoomInSound, _zoomOutSound);

void PrologueCharacterSelectGroupBase::OnAwake() {
    _selectBtn->Clicked.RemoveAll(this);
    _selectBtn->Clicked.Add(this, &PrologueCharacterSelectGroupBase::OnSelectCharacter);
    // Before the interaction ring hears it: the passenger's touch keeps a ring that is drawn nowhere, and Back
    // closed that, dropping the passenger and leaving the card open with nobody behind it.
    InputSystem::Instance()->On(InputCommand::Back, this, &PrologueCharacterSelectGroupBase::OnBack,
                                InputSystem::Priority::Higher);
    TryClose();
}

void PrologueCharacterSelectGroupBase::OnBack() {
    if (!IsOpened() || HasOpenedUI()) return;
    // The skip's question and the menu's panel, over the card, go first.
    if (const MessageBox* box = UIManager::GetMessageBox(); box && box->IsShow()) return;
    if (const auto* menu = UIManager::FindScript<PrologueLeftMenuListGroupBase>();
        menu && menu->GetNode()->IsActive() && menu->Show())
        return;
    OnCancelSelectCharacter();
    InputSystem::Instance()->StopPropagation();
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

Vector2 PrologueCharacterSelectGroupBase::PassengerSpot() const {
    // Laid out now: the camera moves to the spot as the card opens, before its first frame.
    _card->UpdateAnchors();
    const UIRoot* root = UIManager::GetUIRoot();
    const Box2 card = _card->BoxIn(root ? root->GetNode() : nullptr);
    const Vector2 half = Vector2(UIManager::ScreenWidth(), UIManager::ScreenHeight()) * 0.5f;
    if (UIManager::IsPortraitScreen()) return {0, (card.Max.y + half.y) * 0.5f};
    return {(card.Min.x - half.x) * 0.5f, 0};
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
