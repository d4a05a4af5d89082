/*
 * Shows at most one of two stone models to match the quantity; None hides both.
 */
#include "actors/structures/parts/CatapultMagazine.h"

namespace Tarvish {

DEFINE_COMPONENT(CatapultMagazine, _modelMany, _modelFull);

void CatapultMagazine::UpdateMagazine(Quantity quantity) {
    if (_modelMany) _modelMany->SetActive(quantity == Quantity::Many);
    if (_modelFull) _modelFull->SetActive(quantity == Quantity::Full);
}

} // namespace Tarvish
