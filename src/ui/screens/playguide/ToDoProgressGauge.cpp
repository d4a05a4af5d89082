/*
 * Shows a count against its target as text and as the filled share of a bar.
 */
#include "ui/screens/playguide/ToDoProgressGauge.h"

#include "core/text/L10N.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(ToDoProgressGauge, _bar, _label);

void ToDoProgressGauge::Set(int current, int target) {
    _label->SetText(L10N::T::Format("<em>{0}</em> / {1}", current, target));
    // A target of zero or less empties the bar instead of dividing by it; 3 of 4 fills 0.75.
    _bar->SetFillAmount(target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 0.f);
}

} // namespace Tarvish
