/*
 * Fills one grid cell with its memo number, kept for the list's tap handler, and turns the new
 * marker off.
 */
#include "ui/screens/encyclopedia/EncyclopediaMemoItem.h"

#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(EncyclopediaMemoItem, _indexLabel, _newMaker);

void EncyclopediaMemoItem::Set(int index) {
    _index = index;
    _indexLabel->SetText(L10N::T::Format("#{0}", index));
    _newMaker->SetActive(false);
}

} // namespace Tarvish
