/*
 * Fills three pages of the item panel: what can be crafted or built with the item, its reform
 * slots, and its repair data. Each page prepares itself from within its Set, loads its rows into a
 * reusable list, stacks them downwards and sizes its body to the result. A page left without rows
 * hides its whole node, and the next Set with content shows it again. Row contents must be set
 * before the stacking, since it works from the rows' sizes.
 */
#include "ui/screens/inventory/info/ItemContextPages.h"

#include "core/text/L10N.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/Recipe.h"
#include "logic/items/ItemData.h"
#include "logic/techsupport/TechSupportSystem.h"
#include "net/messages/items/Items.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/tags/TagsViewerWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <array>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ItemContextCraftInfoValue, _icon, _text);
DEFINE_COMPONENT(ItemContextCraftInfo, _components);
DEFINE_COMPONENT(ItemContextReformSlot, _slotInfo, _upperDotLine, _icon, _text, _tagsWidget, _tagsViewer);
DEFINE_COMPONENT(ItemContextReform, _tooltipButton, _slots);
DEFINE_COMPONENT(ItemContextRepair, _simpleValues);

namespace {

using L10N::T::_;

constexpr int CraftRowsTop = 5;
constexpr int CraftBodyPadding = 10;
constexpr int RepairRowGap = 16;
constexpr int RepairRowsTop = 12;
constexpr int RepairBodyPadding = 24;
constexpr int TooltipWidth = 400;
constexpr float TooltipSeconds = 5;
constexpr std::array RepairKitTags = {"artifact_repair_kit", "tool_repair_kit", "clothes_repair_kit"};

// Layout extents are fractions but heights are whole, so rounding goes up and the last row is not
// cut short.
int Ceil(float value) {
    return static_cast<int>(std::ceil(value));
}

} // namespace

// Both Set overloads end here. The type and id are kept for OnClick, and a row with a link gets a
// trailing arrow after its name.
void ItemContextCraftInfoValue::Show(RecipeType type, const std::string& id, const std::string& name,
                                     const std::string& icon, bool link) {
    _type = type;
    _enableCraftLink = link;
    _id = id;
    SetIcon(icon);
    _text->SetText(link ? L10N::T::Format("{0} [FFFFFF7F]>[-]", name) : name);
}

void ItemContextCraftInfoValue::Set(const Crafting::Recipe& recipe, bool enableCraftLink) {
    Show(RecipeType::Crafting, recipe.Id, recipe.Name, recipe.Icon, enableCraftLink);
}

void ItemContextCraftInfoValue::Set(const Building::Blueprint& blueprint, bool enableCraftLink) {
    Show(RecipeType::Building, blueprint.Id, blueprint.Name, blueprint.Icon, enableCraftLink);
}

void ItemContextCraftInfoValue::SetIcon(const std::string& sprite) {
    _icon->SetSpriteName(sprite);
}

std::string ItemContextCraftInfoValue::Text() const {
    return _text->GetText();
}

void ItemContextCraftInfoValue::OnClick() {
    if (!_enableCraftLink) return;
    RecipeSelectorGroup::OpenRecipeOrLearnableUI(_type, _id);
    // The row may sit inside a tooltip, which would otherwise stay open over the screen just
    // opened.
    if (auto* popup = GetNode()->GetInParents<TooltipBase>()) popup->Hide();
}

void ItemContextCraftInfo::Init() {
    ItemContextBase::Init();
    _components.Init();
}

// Shared by the recipe and blueprint overloads of Set, for which the row type has matching
// overloads. The entries are dereferenced unchecked, so the list must hold no null. The header
// comes in untranslated and is translated here.
template <class Entry>
void ItemContextCraftInfo::Fill(const std::vector<const Entry*>& entries, bool enableCraftLink, const char* header) {
    Init();
    if (entries.empty()) return Clear();
    GetNode()->SetActive(true);
    SetHeaderText(_(header));
    for (int index = 0; index < std::ssize(entries); ++index)
        _components.GetOrAdd(index)->Set(*entries[index], enableCraftLink);
    // An earlier fill may have made more rows than are needed now, so the list is given the new
    // length before the layout walks it.
    _components.Set(static_cast<int>(entries.size()));
    UpdateLayout();
}

void ItemContextCraftInfo::Set(const std::vector<const Crafting::Recipe*>& recipes, bool enableCraftLink) {
    // N_ only marks the literal for the translators; Fill looks up the text when it shows it, so
    // the language in use at that time applies.
    Fill(recipes, enableCraftLink, L10N::T::N_("제작 가능한 아이템"));
}

void ItemContextCraftInfo::Set(const std::vector<const Building::Blueprint*>& blueprints, bool enableCraftLink) {
    Fill(blueprints, enableCraftLink, L10N::T::N_("건설 가능한 건축물"));
}

// Only hides the page; its rows stay in the list for the next fill.
void ItemContextCraftInfo::Clear() {
    GetNode()->SetActive(false);
}

void ItemContextCraftInfo::UpdateLayout() {
    // Starts at the top centre of the body, a little below the edge, and stacks downwards. An
    // extent of 80.2 gives a body height of 81 + 10 = 91.
    const Vector2 start = UIUtility::GetLocalPosition(Body(), {0.5f, 1}) - Vector2(0, CraftRowsTop);
    const float extent = UIUtility::WidgetsReposition(_components, {0, -1}, start);
    Body().SetHeight(Ceil(extent) + CraftBodyPadding);
}

void ItemContextReformSlot::Init() {}

// A slot without a known recipe hides its icon and says that it is not reformed, but its tags are
// still listed. A decorator is added to the recipe's name in brackets.
void ItemContextReformSlot::Set(const Messages::ReformSlot& slot) {
    const auto* recipe = TechSupportSystem::GetReformRecipe(slot);
    _icon->GetNode()->SetActive(recipe != nullptr);
    if (recipe) {
        _icon->SetSpriteName(recipe->Icon);
        const std::string& decorator = slot.Decorator;
        _text->SetText(decorator.empty() ? recipe->RecipeNameForSlot
                                         : L10N::T::Format("{0} ({1})", recipe->RecipeNameForSlot, decorator));
    } else {
        _text->SetText(_("개조되지 않음"));
    }
    _tagsViewer->SettingBegin();
    for (const auto& tag : slot.Tags) _tagsViewer->AddTagData(tag.Id, tag.Level);
    // SettingEnd closes the batch opened by SettingBegin, and its result decides whether the tag
    // strip shows. UpdateLayout reads that state, so it has to come afterwards.
    _tagsWidget->GetNode()->SetActive(_tagsViewer->SettingEnd());
    UpdateLayout();
}

void ItemContextReformSlot::ShowUpperDotLine(bool show) {
    _upperDotLine->SetActive(show);
}

void ItemContextReformSlot::UpdateLayout() {
    // Asks for the strip's own flag, so the height comes out right even while a parent is hidden.
    // A slot of 40 with a strip of 24 is 64 high, and 40 without it.
    const bool tags = _tagsWidget->GetNode()->IsActiveSelf();
    SetHeight(_slotInfo->Height() + (tags ? _tagsWidget->Height() : 0));
}

std::string ItemContextReformSlot::Text() const {
    return _text->GetText();
}

void ItemContextReform::Init() {
    // The guard matters because Set calls this every time: without it each call would add another
    // click handler, and one click would open several tooltips.
    if (std::exchange(_initialized, true)) return;
    ItemContextBase::Init();
    _slots.Init({this, [](ItemContextReformSlot* slot) { slot->Init(); }});
    SetHeaderText(_("개조  [icon=icon_question_big]"));
    // The button covers the header text, so it is measured only after the text is set, and is kept
    // from falling below the smallest widget size.
    _tooltipButton->SetWidth(std::max(UIWidget::SmallestSize, HeaderTextWidth()));
    PointerEvents::Get(_tooltipButton->GetNode())->Clicked.Add(this, [this](Node*) { TooltipButton_Clicked(); });
}

void ItemContextReform::TooltipButton_Clicked() {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set(_("<em>개조 슬롯</em>"), _("장비에 적용된 개조 제작법의 효과가 표시됩니다."), TooltipWidth);
    tooltip->Show(_tooltipButton->GetNode(), Vector2(0, 0), TooltipSeconds);
}

void ItemContextReform::Set(const ItemData& item) {
    Init();
    _slots.BeginLoad();
    for (const auto& record : item.ReformSlots()) {
        // Read before GetNext takes a row. The dotted line separates a slot from the one above it,
        // so the first slot has none.
        const bool first = _slots.GetLoadedCount() == 0;
        ItemContextReformSlot* slot = _slots.GetNext();
        slot->GetNode()->SetActive(true);
        slot->Set(record);
        slot->ShowUpperDotLine(!first);
    }
    _slots.EndLoad();
    // Counted after EndLoad, when only the rows of this item remain; an item without reform slots
    // hides the page.
    if (_slots.Count() == 0) return Clear();
    GetNode()->SetActive(true);
    const float extent = UIUtility::WidgetsReposition(_slots, Body(), {0, -1});
    Body().SetHeight(std::max(UIWidget::SmallestSize, Ceil(extent)));
}

void ItemContextReform::Clear() {
    GetNode()->SetActive(false);
}

void ItemContextRepair::Init() {
    if (std::exchange(_initialized, true)) return;
    ItemContextBase::Init();
    _simpleValues.Init();
}

// Takes the next row of the load in progress, so it belongs between BeginLoad and EndLoad.
void ItemContextRepair::AddKeyValueInfo(const std::string& key, const std::string& value) {
    KeyValueLabel* row = _simpleValues.GetNext();
    row->GetNode()->SetActive(true);
    row->Set(key, value);
}

// Null loads no rows, which makes UpdateLayout hide the page. A repair kit, known by any one of
// its tags, shows what it can do; any other item shows whether it can be repaired and what that
// takes.
void ItemContextRepair::Set(const ItemData* item) {
    Init();
    _simpleValues.BeginLoad();
    if (item) {
        const bool isKit = std::ranges::any_of(RepairKitTags, [&](const char* tag) { return item->HasTag(tag); });
        if (isKit) {
            int ability = 0;
            for (const auto& performance : item->Performances()) {
                if (auto found = performance.Nums.find("ability"); found != performance.Nums.end())
                    ability += static_cast<int>(std::trunc(found->second));
            }
            SetHeaderText(_("수리키트 정보"));
            AddKeyValueInfo(_("키트의 성능"), std::to_string(ability));
        } else {
            SetHeaderText(_("유지보수 정보"));
            const bool repairable = item->IsRepairable();
            AddKeyValueInfo(_("수리"), repairable ? _("가능") : _("불가능"));
            AddKeyValueInfo(_("필요 성능"),
                            repairable ? std::to_string(item->RepairRequirement->RepairPerformance) : "-");
        }
    }
    _simpleValues.EndLoad();
    UpdateLayout();
}

void ItemContextRepair::UpdateLayout() {
    if (_simpleValues.Count() == 0) return GetNode()->SetActive(false);
    // Rows are laid out to the body's width first, since the stacking below depends on their final
    // sizes.
    for (KeyValueLabel* row : _simpleValues) row->UpdateLayout(Body().Width());
    const Vector2 start = UIUtility::GetLocalPosition(Body(), {0.5f, 1}) - Vector2(0, RepairRowsTop);
    const float extent = UIUtility::WidgetsReposition(_simpleValues, {0, -1}, start, RepairRowGap);
    // An extent of 60.4 gives a body height of 61 + 24 = 85.
    Body().SetHeight(Ceil(extent) + RepairBodyPadding);
    GetNode()->SetActive(true);
}

// Reads the texts back from the labels themselves, so it gives what the last Set left on the page,
// in row order, and nothing after a null item.
std::vector<std::pair<std::string, std::string>> ItemContextRepair::ShownRows() const {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const KeyValueLabel* row : _simpleValues) rows.emplace_back(row->KeyText(), row->ValueText());
    return rows;
}

} // namespace Tarvish
