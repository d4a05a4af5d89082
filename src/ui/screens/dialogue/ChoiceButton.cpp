/*
 * Puts one answer's localized text on its button and keeps the answer's index with it.
 */
#include "ui/screens/dialogue/ChoiceButton.h"

#include "core/text/LocalizeSystem.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(ChoiceButton, _label);

void ChoiceButton::Set(std::string_view text, int index) {
    _label->SetText(LocalizeSystem::Get(text));
    Index = index;
}

} // namespace Tarvish
