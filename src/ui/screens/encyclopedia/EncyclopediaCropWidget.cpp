/*
 * Fills one crop row from the player's record and the crop tables, and raises Clicked with the
 * row's current key. Set draws the icon, experience bar and level first, then settles the trait
 * area on one of four outcomes: no traits, a choice waiting, locked, or the chosen icons side by
 * side. Either table may lack the key, so both lookups are checked; without a crop entry the key
 * stands in for the name.
 */
#include "ui/screens/encyclopedia/EncyclopediaCropWidget.h"

#include "core/text/L10N.h"
#include "data/items/Crops.h"
#include "data/progress/Encyclopedia.h"
#include "engine/scene/Node.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(EncyclopediaCropWidget, _iconTexture, _progressSprite, _titleLabel, _infoLabel, _masteryLabel,
                 _masteryList);

namespace {

using L10N::T::_;
using Shared::Encyclopedia::EncyclopediaType;

constexpr float TraitMargin = 5;

} // namespace

std::vector<std::string> EncyclopediaCropWidget::ChosenTraitIcons(const Yaml::EncyclopediaItem& item,
                                                                  const Messages::FarmingEncyclopediaData& data) {
    // Copied into a vector so that it can be sorted by mastery level; the record itself is left
    // alone.
    std::vector<std::pair<int, int>> choices(data.MasteryLevelToIndex.begin(), data.MasteryLevelToIndex.end());
    std::ranges::sort(choices);
    std::vector<std::string> icons;
    for (const auto& [masteryLevel, chosen] : choices) {
        const auto* options = item.GetMasteryModifiers(masteryLevel);
        // The checks run left to right: the index is tested before it is used, and the option must
        // be non-empty before its first key is read. A choice that fails is skipped, so the result
        // may be shorter than the record.
        if (!options || chosen < 0 || chosen >= std::ssize(*options) || (*options)[chosen].empty()) continue;
        const std::string& modifierId = (*options)[chosen].begin()->first;
        const auto* modifier = modifierId.empty() ? nullptr : Yaml::EncyclopediaModifiersYaml::Get(modifierId);
        if (modifier) icons.push_back(modifier->Icon);
    }
    return icons;
}

void EncyclopediaCropWidget::OnAwake() {
    PointerEvents::Get(GetNode())->Clicked.Add(this, [this](Node*) { Clicked.Raise(_key); });
}

void EncyclopediaCropWidget::InitTraits() {
    // A row may be filled before it is first shown.
    _masteryList.Init();
}

void EncyclopediaCropWidget::Set(const std::string& key, const Messages::FarmingEncyclopediaData& data) {
    _key = key;
    InitTraits();
    const Yaml::CropInfo* crop = Yaml::CropData::Get(key);
    const Yaml::EncyclopediaItem* item = Yaml::EncyclopediaItems::Get(EncyclopediaType::Farming, key);
    const int level = data.CurrentLevel;
    const bool growing = !item || level < item->MaxLevel;
    const bool noTraits = !item || item->Masteries.empty();
    int open = 0;
    // Mastery levels reached, less the choices made at them: with traits at levels 5, 10 and 15, a
    // crop at level 10 and one choice at 5, open is 2 - 1 = 1, so a choice is waiting.
    if (item) {
        for (const auto& [masteryLevel, options] : item->Masteries) open += masteryLevel <= level;
        for (const auto& [masteryLevel, chosen] : data.MasteryLevelToIndex) open -= masteryLevel <= level;
    }

    if (!crop) {
        _iconTexture->SetMainTexture(nullptr);
    } else if (level == 0) {
        // Not grown yet: a dark silhouette.
        _iconTexture->HideShadow = true;
        const Color shade(0, 0, 0, 0.75f);
        _iconTexture->SetIcon(crop->Icon, ItemColor(shade, shade, shade));
    } else {
        _iconTexture->HideShadow = false;
        _iconTexture->SetIcon(crop->Icon, crop->ColorR, crop->ColorG, crop->ColorB);
    }

    // With thresholds 100 and 300, 150 experience fills 50 / 200 = 0.25 of the bar. A span below 1
    // gives an empty bar instead of a division by zero.
    const int span = data.NextLevelExpThreshold - data.CurrentLevelExpThreshold;
    _progressSprite->SetFillAmount(
        span < 1 ? 0 : static_cast<float>(data.CurrentExp - data.CurrentLevelExpThreshold) / span);
    _progressSprite->SetColor(growing ? Color(59 / 255.0f, 96 / 255.0f, 123 / 255.0f, 1) : PresetColor::UIYellow);
    _titleLabel->SetText(crop ? std::string(crop->Name) : key);
    _infoLabel->SetText(level > 0 ? _("{0:lv:}", level) : _("미습득"));

    // Cleared before the early returns, or a refilled row would keep the last crop's icons. The
    // noTraits return also guarantees a non-null item for the loop below.
    _masteryList.Clear();
    if (noTraits) return _masteryLabel->SetText(L10N::T::Format("<weak>{0}</weak>", _("특성 없음")));
    if (open >= 1) return _masteryLabel->SetText(L10N::T::Format("<em>{0}</em>", _("특성 선택 가능!")));
    for (const std::string& icon : ChosenTraitIcons(*item, data)) {
        Node& trait = *_masteryList.Add();
        if (Node* node = trait.FindDescendant("Icon"))
            if (auto* sprite = node->Get<UISprite>()) sprite->SetSpriteName(icon);
    }
    if (_masteryList.Count() == 0)
        return _masteryLabel->SetText(L10N::T::Format("<weak>[icon=icon_item_lock] {0}</weak>", _("특성 잠김")));
    _masteryLabel->SetText("");
    // Left to right from the origin.
    float x = 0;
    // Positions are centres: two traits 40 wide land at 20 and 65, since x moves on by 40 + 5.
    for (Node* trait : _masteryList) {
        const auto* widget = trait->Get<UIWidget>();
        const float width = widget ? static_cast<float>(widget->Width()) : 0;
        trait->SetLocalPosition({x + width / 2, 0, 0});
        x += width + TraitMargin;
    }
}

} // namespace Tarvish
