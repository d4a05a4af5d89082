/*
 * Lists what is changing the fatigue now, with the total rate above. While enabled it listens to
 * FatigueUpdated, and each Refresh rebuilds the rows from the fatigue categories, the status
 * effects and the biome, in that order. Rows come from the scroll view's node pool and fill
 * themselves through FatigueMomentum::Set. ContentHeight measures the rows as they stand, so
 * FatigueTooltip calls Refresh before it.
 */
#include "ui/screens/hud/fatigue/FatigueWidget.h"

#include "app/GameManager.h"
#include "data/constants/Constants.h"
#include "logic/explore/Region.h"
#include "logic/status/FatigueSystem.h"
#include "logic/status/StatusEffect.h"
#include "logic/status/StatusEffectSystem.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/screens/hud/fatigue/FatigueMomentum.h"
#include "ui/screens/hud/fatigue/FatigueTooltip.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(FatigueWidget, _totalVelocity, _velocitySign, _fatigueMomentums, _noData);

using EffectType = Shared::StatusEffect::EffectType;

void FatigueWidget::OnEnable() {
    if (!FatigueSystem::HasInstance()) return;
    FatigueSystem::Instance()->FatigueUpdated.Add(this, &FatigueWidget::OnFatigueUpdated);
    Refresh();
}

void FatigueWidget::OnDisable() {
    // The system may already be gone when the panel is switched off, so it is checked again here.
    if (FatigueSystem::HasInstance())
        FatigueSystem::Instance()->FatigueUpdated.Remove(this, &FatigueWidget::OnFatigueUpdated);
}

void FatigueWidget::OnFatigueUpdated() {
    // In its tooltip the panel is as tall as its rows, so the tooltip fits it again, and places itself anew.
    if (auto* tooltip = GetNode()->GetInParents<FatigueTooltip>()) return tooltip->RefreshLayoutAndPosition();
    Refresh();
}

int FatigueWidget::ContentHeight() const {
    const auto& rows = _fatigueMomentums->Nodes;
    if (rows.Count() == 0) {
        const auto* note = _noData->Get<UIWidget>();
        return note ? note->Height() : 0;
    }
    // Margins lie only between rows: three rows with a margin of 4 add 8.
    int height = _fatigueMomentums->Margin() * (rows.Count() - 1);
    for (const Node* row : rows) {
        if (const auto* widget = row->Get<UIWidget>()) height += widget->Height();
    }
    return height;
}

void FatigueWidget::Refresh() {
    if (!FatigueSystem::HasInstance()) return;
    const FatigueSystem& fatigue = *FatigueSystem::Instance();
    FatigueMomentum::ShowVelocity(fatigue.GetFatigueVelocity(), *_totalVelocity, *_velocitySign);

    auto& rows = _fatigueMomentums->Nodes;
    // Rows are taken one by one between BeginLoad and EndLoad, so next() may be called only for a
    // source that really gets a row.
    rows.BeginLoad();
    const auto next = [&]() -> FatigueMomentum& { return *rows.GetNext()->Get<FatigueMomentum>(); };
    for (const FatigueSystem::FatigueVelocity& velocity : fatigue.FatigueVelocities()) {
        if (velocity.Value != 0) next().Set(velocity);
    }
    if (StatusEffectSystem::HasInstance()) {
        for (const Logic::StatusEffect& effect : StatusEffectSystem::Instance()->GetStatusEffects().List()) {
            if (effect.GetDetail(EffectType::Survival, "fatigue") != 0) next().Set(effect);
        }
    }
    const auto& biome = fatigue.BiomeFatigue();
    const Yaml::Constants* constants = Yaml::Constants::Instance();
    // The biome gets a row only while it raises the fatigue, and only if its resistance kind can
    // be looked up, which takes both the constants and a current region. A biome without an entry
    // in the table gets none.
    if (biome && biome->Velocity > 0 && constants && GameManager::Region) {
        const auto& kinds = constants->Resistance.TypeByBiome;
        if (const auto kind = kinds.find(GameManager::Region->MajorBiome()); kind != kinds.end())
            next().Set(*biome, kind->second);
    }
    rows.EndLoad();
    // Placing the rows and counting them for the note both wait for EndLoad, when the set of rows
    // is final.
    _fatigueMomentums->Reposition();
    _noData->SetActive(rows.Count() == 0);
}

} // namespace Tarvish
