/*
 * Fills a scrolling list of sections with the details of one item or one pet. Both Set overloads
 * run Init first, hand their data to the help text, the tags and the five folding pages, and end
 * in OnDataFillFinished, which restores each visible page's fold state and lays the list out. A
 * page only asks for a change through OnExpandChanged; the view does the folding and records it in
 * static flags, so the next fill of any instance follows it.
 */
#include "ui/screens/inventory/info/ItemDetailView.h"

#include "core/text/L10N.h"
#include "data/items/Prototypes.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Items.h"
#include "net/messages/pets/Pets.h"
#include "ui/framework/controls/tags/TagsViewerWidget.h"
#include "ui/screens/inventory/info/ItemContextPages.h"
#include "ui/screens/inventory/info/ItemContextPerformance.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(ItemDetailView, _itemHelpWidget, _itemHelpLabel, _tagsWidget, _tagsViewer, _reformInfo,
                 _performanceInfo, _repairInfo, _recipeInfo, _blueprintInfo);

namespace {

constexpr int HelpPadding = 22;

} // namespace

void ItemDetailView::Init() {
    // A second run would subscribe the fold handler again, and one request would then toggle a
    // page twice.
    if (std::exchange(_isInit, true)) return;
    // The copy is made before the loop below, while the recipe page has not yet been through it,
    // and then gets its own Init and subscription there like the others.
    if (!_blueprintInfo) {
        Node* copy = _recipeInfo->GetNode()->Clone(_recipeInfo->GetNode()->Parent());
        copy->Name = "Blueprints";
        _blueprintInfo = copy->Get<ItemContextCraftInfo>();
    }
    for (ItemContextBase* page :
         {static_cast<ItemContextBase*>(_reformInfo.Get()), static_cast<ItemContextBase*>(_performanceInfo.Get()),
          static_cast<ItemContextBase*>(_repairInfo.Get()), static_cast<ItemContextBase*>(_recipeInfo.Get()),
          static_cast<ItemContextBase*>(_blueprintInfo.Get())}) {
        page->Init();
        page->OnExpandChanged.Add(this, &ItemDetailView::OnControlExpandChanged);
    }
    Widgets = {Ref<UIWidget>(_itemHelpWidget.Get()), Ref<UIWidget>(_tagsWidget.Get()),
               Ref<UIWidget>(_reformInfo.Get()),     Ref<UIWidget>(_performanceInfo.Get()),
               Ref<UIWidget>(_repairInfo.Get()),     Ref<UIWidget>(_recipeInfo.Get()),
               Ref<UIWidget>(_blueprintInfo.Get())};
}

// Adds up what all slots give to a tag and takes the sum from the item's level: level 5 with slots
// giving 2 and 1 is shown as 2, while level 3 against 3 is dropped. Tags that no slot gives pass
// unchanged, and the order of the input is kept.
std::vector<TagData> ItemDetailView::EnumerateAdjustedItemTags(const std::vector<TagData>& tags,
                                                               const std::vector<Messages::ReformSlot>& slots) {
    // The map is static and outlives the call, so sums left from the item before would be taken
    // off this one.
    _reformSlotTagLevels.clear();
    for (const auto& slot : slots)
        for (const auto& tag : slot.Tags) _reformSlotTagLevels[tag.Id] += tag.Level;
    std::vector<TagData> shown;
    for (const TagData& tag : tags) {
        const auto found = _reformSlotTagLevels.find(tag.Id);
        if (found == _reformSlotTagLevels.end()) {
            shown.push_back(tag);
            continue;
        }
        const int rest = tag.Level - found->second;
        if (rest < 1) continue;
        if (auto adjusted = TagData::Create(tag.Id, rest)) shown.push_back(std::move(*adjusted));
    }
    return shown;
}

// The item must not be null, as it is dereferenced at once.
void ItemDetailView::Set(std::shared_ptr<const ItemData> item, bool enableRecipeLink) {
    Init();
    const ItemData& shown = *item;
    const bool tags = shown.ReformSlots().empty()
                          ? _tagsViewer->Set(shown.Tags())
                          : _tagsViewer->Set(EnumerateAdjustedItemTags(shown.Tags(), shown.ReformSlots()));
    _tagsWidget->GetNode()->SetActive(tags);
    // Emptied even when nothing fills them again, so that equipment, or the lack of a
    // RecipeSystem, gives the pages empty lists and not the last item's entries.
    _availableRecipes.clear();
    _availableBlueprints.clear();
    if (!shown.IsEquipments && RecipeSystem::HasInstance()) {
        RecipeSystem::Instance()->FillAvailableRecipesByItemData(_availableRecipes, shown);
        RecipeSystem::Instance()->FillAvailableBlueprintsByItemData(_availableBlueprints, shown);
    }
    const bool help = shown.Prototype && !shown.Prototype->Help.IsEmpty();
    _itemHelpWidget->GetNode()->SetActive(help);
    if (help) {
        _itemHelpLabel->SetText(L10N::T::_(shown.Prototype->Help.ToString()));
        // Read only after the text is set, since the text decides the label's height: a label 60
        // high makes a section of 82.
        _itemHelpWidget->SetHeight(_itemHelpLabel->Height() + HelpPadding);
    }
    _reformInfo->Set(shown);
    _performanceInfo->Set(item);
    _repairInfo->Set(&shown);
    _recipeInfo->Set(_availableRecipes, enableRecipeLink);
    _blueprintInfo->Set(_availableBlueprints, enableRecipeLink);
    OnDataFillFinished();
}

void ItemDetailView::Set(const Messages::Pet& pet) {
    Init();
    _tagsViewer->SettingBegin();
    for (const auto& [id, level] : pet.Stat.Tags) _tagsViewer->AddTagData(id, level);
    _tagsWidget->GetNode()->SetActive(_tagsViewer->SettingEnd());
    _itemHelpWidget->GetNode()->SetActive(false);
    _reformInfo->Clear();
    _performanceInfo->Set(pet);
    _repairInfo->Set(nullptr);
    _recipeInfo->Clear();
    _blueprintInfo->Clear();
    OnDataFillFinished();
}

bool ItemDetailView::ShowsHelp() const {
    return _itemHelpWidget->GetNode()->IsActiveSelf();
}

// Gives a reference so that callers can both read and write the flag; the flags are static, which
// lets a const method hand them out. A page that matches none of the first four gets the blueprint
// flag.
bool& ItemDetailView::RememberedState(const ItemContextBase* page) const {
    if (page == _reformInfo.Get()) return _reformInfoOpend;
    if (page == _performanceInfo.Get()) return _performanceInfoOpend;
    if (page == _repairInfo.Get()) return _repairInfoOpend;
    if (page == _recipeInfo.Get()) return _recipeInfoOpend;
    return _blueprintInfoOpend;
}

void ItemDetailView::OnDataFillFinished() {
    for (ItemContextBase* page :
         {static_cast<ItemContextBase*>(_reformInfo.Get()), static_cast<ItemContextBase*>(_performanceInfo.Get()),
          static_cast<ItemContextBase*>(_repairInfo.Get()), static_cast<ItemContextBase*>(_recipeInfo.Get()),
          static_cast<ItemContextBase*>(_blueprintInfo.Get())}) {
        // Fold states go in before the layout below, which has to place the pages at their final
        // heights.
        if (page->GetNode()->IsActiveSelf()) page->SetExpand(RememberedState(page), true);
    }
    UpdateLayout(true);
    ResetPosition();
}

// Unlike a fill, this leaves the scroll position alone. Other panels take up the new flag only
// when they are next filled.
void ItemDetailView::OnControlExpandChanged(ItemContextBase* page) {
    const bool expand = !page->IsExpanded;
    page->SetExpand(expand, false);
    RememberedState(page) = expand;
    UpdateLayout(false);
}

void ItemDetailView::ResetRemembered() {
    _reformInfoOpend = _performanceInfoOpend = _repairInfoOpend = _recipeInfoOpend = _blueprintInfoOpend = true;
}

} // namespace Tarvish
