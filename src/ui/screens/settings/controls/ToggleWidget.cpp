/*
 * Steps through a list of options in one of two modes, chosen by Parent. In a row the row's value
 * is the state, and a step is only announced; the owner stores it and calls OnLocalize to show it.
 * Alone, the label's text is itself the state.
 */
#include "ui/screens/settings/controls/ToggleWidget.h"

#include "core/text/LocalizeSystem.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/screens/settings/SettingItem.h"
#include "ui/screens/settings/SettingTexts.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ToggleWidget, Text, Left, Right);

void ToggleWidget::OnAwake() {
    Left->Clicked.Add(this, [this] { MoveIndex(-1); });
    Right->Clicked.Add(this, [this] { MoveIndex(1); });
}

void ToggleWidget::SetOptions(std::vector<std::string> options) {
    if (options.empty()) return;
    _options = std::move(options);
    // In a row this shows the bare option until OnLocalize replaces it.
    Text->SetText(_options[Index()]);
}

int ToggleWidget::Index() const {
    const auto found = std::ranges::find(_options, Parent ? Parent->Value.GetString() : Text->GetText());
    return found != _options.end() ? static_cast<int>(found - _options.begin()) : 0;
}

void ToggleWidget::MoveIndex(int offset) {
    if (_options.empty()) return;
    // Adding count keeps the index from going negative: of 3 options, a step left from 0 gives -1
    // % 3 = -1, then (-1 + 3) % 3 = 2.
    const int count = static_cast<int>(_options.size());
    // A copy, since the change may rebuild the page and give this control other options.
    const std::string option = _options[((Index() + offset) % count + count) % count];
    if (Parent) return ValueChanged.Raise(option);
    Text->SetText(option);
    Stepped.Raise(option);
}

void ToggleWidget::OnLocalize(SettingType type) {
    if (!Parent) return;
    const std::string value = Parent->Value.GetString();
    if (type != SettingType::Locale)
        Text->SetText(LocalizeSystem::Get(SettingTexts::OptionKey(Parent->Key(), value)));
    else if (Parent->Key() == "locale")
        Text->SetText(LocalizeSystem::GetLocaleName(value));
    else
        Text->SetText(LocalizeSystem::GetVoiceLocaleName(value));
}

} // namespace Tarvish
