#include "ui/screens/creator/EditPlayerNamePage.h"

#include "app/platform/Platform.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "core/text/PlayerNames.h"
#include "core/text/Strings.h"
#include "engine/base/Random.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(EditPlayerNamePage, _textInput, _nameRoleHelpLabel);

namespace {

/// Spares developers the typing.
std::string MakeRandomName() {
    constexpr int Shortest = 10, Longest = 14, Letters = 25;
    std::string name(Random::Range(Shortest, Longest + 1), ' ');
    for (char& letter : name)
        letter = static_cast<char>((Random::Value() < 0.5f ? 'A' : 'a') + Random::Range(0, Letters));
    return name;
}

} // namespace

void EditPlayerNamePage::OnInitialize() {
    _nameRoleHelpLabel->SetText("[icon=icon_question_big] " + LocalizeUtil::GetNameRoleHelpText());
    PointerEvents::Get(_nameRoleHelpLabel->GetNode())->Clicked.Add(this, [this](Node*) { OnClickExplainDetail(); });
    SetConfirmText(L10N::T::_("완료"));
    _textInput->OnChange.Add(this, &EditPlayerNamePage::NameChanged);
    _textInput->OnSubmit.Add(this, [this] { Confirm(); });
}

void EditPlayerNamePage::OnShow() {
    // On a phone this would bring the keyboard up over the character.
    if (Platform::Instance().UsePCUI()) _textInput->SetSelected(true);
}

void EditPlayerNamePage::NameChanged() {
    if (const std::string tidy = PlayerNames::Tidy(_textInput->GetValue()); tidy != _textInput->GetValue())
        _textInput->SetValue(tidy);
}

void EditPlayerNamePage::OnConfirm() {
    // Blanks at the ends are no part of a name, and a name of blanks alone is none.
    _textInput->SetValue(std::string(Strings::Trim(_textInput->GetValue())));
    if (_textInput->GetValue().empty() && Debug::IsDebugBuild()) _textInput->SetValue(MakeRandomName());
    _name = _textInput->GetValue();
    // Left without a name, the field takes the focus to show what is missing.
    _textInput->SetSelected(_name.empty());
    if (!_name.empty()) Confirmed.Raise();
}

void EditPlayerNamePage::OnClickExplainDetail() {
    constexpr float Seconds = 10;
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set({}, LocalizeUtil::GetNameRoleDescription());
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Show(Seconds);
}

} // namespace Tarvish
