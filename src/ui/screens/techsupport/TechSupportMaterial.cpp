/*
 * Shows one material as a name and a held-over-needed count, switching its parts on and off
 * together so that an empty row stays in place.
 */
#include "ui/screens/techsupport/TechSupportMaterial.h"

#include "core/text/L10N.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(TechSupportMaterial, _widget, _textName, _textCount, _seperator);

// Holding exactly enough counts as enough: 2 of 5 shows a red 2, 5 of 5 an emphasised 5.
std::string TechSupportMaterial::GetCountText(int heldCount, int neededCount) {
    return heldCount < neededCount ? L10N::T::Format("[c=ui_red]{0}[-] / {1}", heldCount, neededCount)
                                   : L10N::T::Format("<em>{0}</em> / {1}", heldCount, neededCount);
}

void TechSupportMaterial::SetMaterial(const std::string& name, int heldCount, int neededCount) {
    SetShown(true);
    _textName->SetText(name);
    _textCount->SetText(GetCountText(heldCount, neededCount));
}

void TechSupportMaterial::SetEmpty() {
    SetShown(false);
}

void TechSupportMaterial::SetShown(bool shown) {
    _textName->GetNode()->SetActive(shown);
    _textCount->GetNode()->SetActive(shown);
    if (_seperator) _seperator->SetActive(shown);
}

std::string TechSupportMaterial::CountText() const {
    // SetEmpty leaves the old text in the hidden label, so visibility is checked first.
    return _textCount->GetNode()->IsActiveSelf() ? _textCount->GetText() : std::string();
}

} // namespace Tarvish::UI
