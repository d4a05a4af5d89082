/*
 * Switches the arrow's node on at start, whatever state it was in before.
 */
#include "ui/screens/settings/controls/ButtonBoxWidget.h"

#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(ButtonBoxWidget, _arrowSprite);

void ButtonBoxWidget::OnStart() {
    _arrowSprite->GetNode()->SetActive(true);
}

} // namespace Tarvish
