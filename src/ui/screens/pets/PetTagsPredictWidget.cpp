/*
 * Adds up what a list of food items would give to each pet tag and shows a pooled row, with a name
 * and arrows, for the tags found in the tag table. PetTagsPredictWidget::Set does the summing, has
 * PetUtil turn a sum into an arrow level and passes both to the row's own Set. The _reset flag,
 * raised on disable and cleared after a fill, changes how the next fill repositions the list.
 */
#include "ui/screens/pets/PetTagsPredictWidget.h"

#include "core/text/L10N.h"
#include "data/items/Tags.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Node.h"
#include "logic/items/ItemData.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(PetTagPredictItemWidget, _nameLabel, _modifierWidget, _modifierArrows);
DEFINE_COMPONENT(PetTagsPredictWidget, _emptyLabel, _tagsList);

namespace {
/// Each arrow overlaps the one before it by so much.
constexpr float ArrowMargin = -4;
constexpr int NamePadding = 10;
} // namespace

void PetTagPredictItemWidget::Set(const Yaml::Tag& tagInfo, int modifierLevel) {
    _nameLabel->SetText(tagInfo.Name);
    if (auto* widget = GetNode()->Get<UIWidget>()) {
        // The text has to be set first, because the width comes from the printed name: 57.8 is cut
        // to 57 and becomes 67 with the padding.
        widget->SetWidth(static_cast<int>(_nameLabel->PrintedSize().x) + NamePadding);
    }
    UIUtility::UpdateAnchors(GetNode());
    _modifierWidget->GetNode()->SetActive(modifierLevel >= 1);
    if (modifierLevel < 1) return;
    _modifierArrows.Init();
    _modifierArrows.Set(modifierLevel);
    UIUtility::WidgetsReposition(_modifierArrows, Vector2{0, -1}, Vector2{0, 0}, ArrowMargin, 0.5f, true);
}

void PetTagsPredictWidget::OnStart() {
    Component::OnStart();
    _emptyLabel->SetText(L10N::T::_("추가 효과 없음"));
}

void PetTagsPredictWidget::OnDisable() {
    Component::OnDisable();
    _reset = true;
}

void PetTagsPredictWidget::Set(const std::vector<ItemData>& items) {
    // Numbers are summed per tag before they are graded: two foods with 0.08 each make 0.16 and
    // earn three arrows, while one alone earns one.
    OrderedMap<std::string, float> sums;
    for (const auto& item : items) {
        for (const auto& performance : item.Performances()) {
            for (const auto& [key, number] : performance.Nums) {
                if (Yaml::TagYaml::IsPetTag(key)) sums[key] += number;
            }
        }
    }
    auto& entries = _tagsList->Nodes;
    entries.BeginLoad();
    int shown = 0;
    for (const auto& [tagId, sum] : sums) {
        const auto* tag = Yaml::TagYaml::Get(tagId);
        // Skipping before GetNext means that an unknown tag takes no row and does not hide the
        // empty label.
        if (!tag) continue;
        entries.GetNext()->Get<PetTagPredictItemWidget>()->Set(*tag, PetUtil::GetPetMilestoneDiffLevel(sum));
        ++shown;
    }
    entries.EndLoad();
    _tagsList->Reposition(_reset, !_reset);
    _emptyLabel->GetNode()->SetActive(shown == 0);
    _reset = false;
}

std::vector<PetTagPredictItemWidget*> PetTagsPredictWidget::Entries() const {
    std::vector<PetTagPredictItemWidget*> entries;
    for (Node* row : _tagsList->Nodes) entries.push_back(row->Get<PetTagPredictItemWidget>());
    return entries;
}

bool PetTagsPredictWidget::EmptyShown() const {
    return _emptyLabel->GetNode()->IsActiveSelf();
}

} // namespace Tarvish
