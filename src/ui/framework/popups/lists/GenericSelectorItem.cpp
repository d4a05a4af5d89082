/*
 * Fits a row's height to its text and shows whether it is selected.
 */
#include "ui/framework/popups/lists/GenericSelectorItem.h"

#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(GenericSelectorItem, _checkSprite, _textLabel, _layout);

namespace {

constexpr int LowestRow = 120;
constexpr int TextPadding = 40;

} // namespace

void GenericSelectorItem::Set(const std::string& text) {
    _textLabel->SetText(text);
    // The first pass gives the text its width, and so its height.
    _layout.UpdateLayout(GetWidth(), GetHeight());
    // A text 50 high stays at the minimum of 120, one 100 high gives 140. The layout runs again
    // below because the height it was given has changed.
    SetHeight(std::max(LowestRow, _textLabel->Height() + TextPadding));
    _layout.UpdateLayout(GetWidth(), GetHeight());
    UIUtility::UpdateAnchors(GetNode());
}

void GenericSelectorItem::Select(bool select) {
    UIExtension::Show(_checkSprite, select);
    // The Selectable is optional; without one only the check mark shows the state.
    if (auto* look = GetNode()->Get<Selectable>()) look->SetSelected(select);
}

} // namespace Tarvish
