/*
 * Fills the expected-result panel of a repair. A caller picks the target with one of the two
 * Refresh overloads, which swap the item icon for the artifact icon and set the name, and passes
 * its gauge to RefreshDurability for the three pairs of numbers. SetShowResult shows or hides the
 * animated part on its own.
 */
#include "ui/screens/repair/RepairResultWidget.h"

#include "actors/structures/Artifact.h"
#include "core/text/L10N.h"
#include "core/values/Gauge.h"
#include "data/constants/Constants.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/items/ItemData.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(RepairResultWidget, _itemIconTexture, _iconArtifact, _textName, _tweenerPlayer, _currentDurability,
                 _deltaDurability, _newDurability);

void RepairResultWidget::Durability::Show(float current, float max) const {
    if (TextCurrent) TextCurrent->SetText(L10N::T::Format(FormatCurrent, current));
    if (TextMax) TextMax->SetText(L10N::T::Format(FormatMax, max));
}

// Takes effect once, from OnAwake or from an earlier Refresh. Hiding the node here matches
// _showResult starting as false, which lets SetShowResult skip calls that change nothing.
void RepairResultWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    _tweenerPlayer->GetNode()->SetActive(false);
}

void RepairResultWidget::Refresh(const ItemData& item) {
    Init();
    _itemIconTexture->Set(std::make_shared<ItemData>(item), 0);
    _textName->SetText(L10N::T::_("{0} [size=22]{1:lv:}[/size]", item.Name, item.Level));
    _itemIconTexture->GetNode()->SetActive(true);
    _iconArtifact->GetNode()->SetActive(false);
}

void RepairResultWidget::Refresh(const Artifact& artifact) {
    Init();
    // With no blueprint the sprite stays as it was; a blueprint without an artifact icon lends its
    // general one.
    if (const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(artifact.BlueprintId))
        _iconArtifact->SetSpriteName(blueprint->ArtifactIcon.empty() ? blueprint->Icon : blueprint->ArtifactIcon);
    _textName->SetText(EscapeMarkup(artifact.LocalizedName()));
    _itemIconTexture->GetNode()->SetActive(false);
    _iconArtifact->GetNode()->SetActive(true);
}

float RepairResultWidget::CalculateRepairedDurability(bool isArtifact, float maximum) {
    const auto& repair = Yaml::Constants::Instance()->Repair;
    return (isArtifact ? repair.Artifact : repair.Item).DurabilityResult.GetFailureDurability(maximum);
}

void RepairResultWidget::RefreshDurability(const Gauge& durability, bool isArtifact) {
    const float current = durability.Get(), maximum = durability.Max();
    const float repaired = CalculateRepairedDurability(isArtifact, maximum);
    _currentDurability.Show(current, maximum);
    // With 30 of 100 now and a repaired maximum of 90, the pairs are 30 and 100, then 60 gained
    // and 10 of the maximum lost, then 90 and 90: the repair fills the gauge to its new maximum.
    _deltaDurability.Show(repaired - current, maximum - repaired);
    _newDurability.Show(repaired, repaired);
}

void RepairResultWidget::SetShowResult(bool show) {
    if (std::exchange(_showResult, show) == show) return;
    _tweenerPlayer->GetNode()->SetActive(show);
    if (show) _tweenerPlayer->Play();
}

} // namespace Tarvish
