/*
 * Shows one stone's count and icon, and a signed bonus only when it is above zero.
 */
#include "ui/screens/warprush/WarpRushResourceWidget.h"

#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(WarpRushResourceWidget, _bonusLabel, _countLabel, _resourceIcon);

void WarpRushResourceWidget::Set(int bonus, int count, const std::string& spriteName) {
    _bonusLabel->GetNode()->SetActive(bonus > 0);
    // The format writes the plus sign itself: 5 reads +5.
    if (bonus > 0) _bonusLabel->SetText(L10N::T::Format("{0:+#;-#;0}", bonus));
    _countLabel->SetText(std::to_string(count));
    _resourceIcon->SetSprite(spriteName);
}

} // namespace Tarvish
