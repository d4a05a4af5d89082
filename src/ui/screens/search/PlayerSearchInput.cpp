/*
 * Turns what is typed into a pair of name and frequency and raises it on submit. Both fields and
 * both clear buttons end in Input_Submitted, which first splits a name that carries "#" over the
 * two fields. SetInput fills the fields without starting a search, so the owner can reset them and
 * search when it wants.
 */
#include "ui/screens/search/PlayerSearchInput.h"

#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UIInput.h"

namespace Tarvish {

DEFINE_COMPONENT(PlayerSearchInput, _nameInput, _freqInput, _nameClearButton, _freqClearButton);

void PlayerSearchInput::Init() {
    // Sets the flag and reads its old value in one step, so a second call adds no handlers and a
    // submit is not raised twice.
    if (std::exchange(_isInit, true)) return;
    _nameInput->SetDefaultText(L10N::T::_("검색"));
    _freqInput->SetDefaultText(L10N::T::_("# 주파수"));
    _nameInput->OnSubmit.Add(this, &PlayerSearchInput::Input_Submitted);
    _freqInput->OnSubmit.Add(this, &PlayerSearchInput::Input_Submitted);
    _nameInput->OnChange.Add(this, &PlayerSearchInput::RefreshClearButtons);
    _freqInput->OnChange.Add(this, &PlayerSearchInput::RefreshClearButtons);
    PointerEvents::Get(_nameClearButton.Get())->Clicked.Add(this, [this](Node*) {
        _nameInput->SetValue("");
        // Clearing a field searches again at once with what the other field still holds.
        Input_Submitted();
    });
    PointerEvents::Get(_freqClearButton.Get())->Clicked.Add(this, [this](Node*) {
        _freqInput->SetValue("");
        Input_Submitted();
    });
    RefreshClearButtons();
}

void PlayerSearchInput::RefreshClearButtons() {
    _nameClearButton->SetActive(!_nameInput->GetValue().empty());
    _freqClearButton->SetActive(!_freqInput->GetValue().empty());
}

void PlayerSearchInput::SetInput(const std::string& name, const std::string& freq) {
    _nameInput->SetValue(name, false);
    _freqInput->SetValue(freq, false);
    // Called directly, so the clear buttons are right without relying on a change event from the
    // two quiet writes above.
    RefreshClearButtons();
}

std::pair<std::string, std::string> PlayerSearchInput::GetInput() const {
    return {_nameInput->GetValue(), _freqInput->GetValue()};
}

void PlayerSearchInput::Input_Submitted() {
    const std::string name = _nameInput->GetValue();
    if (!name.empty()) {
        const auto parts = Strings::Split(name, '#');
        // "Mina#0042" becomes "Mina" and "0042", replacing whatever the frequency field held. A
        // name without "#" leaves that field alone, and parts after the second are dropped.
        if (parts.size() >= 2) SetInput(parts[0], parts[1]);
    }
    // Read again from the fields, since the split may just have rewritten them and the name read
    // above would still carry the "#".
    const auto [key, freq] = GetInput();
    Submitted.Raise(key, freq);
}

} // namespace Tarvish
