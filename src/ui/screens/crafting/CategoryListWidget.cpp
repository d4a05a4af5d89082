/*
 * Fills the side list with a whole-catalogue entry at node 0 and the given categories after it,
 * and keeps track of the chosen entry. ResetCategories() assigns the entries, and each entry
 * listens to its category's notification to keep its badge current. Clicks and SelectCategory()
 * both end in SelectCategoryItem(), which first moves the highlight and then raises
 * CategorySelected. When the catalogue is rebuilt, ForgetCategories() has to drop the old
 * pointers, because entries hold their categories as raw pointers.
 */
#include "ui/screens/crafting/CategoryListWidget.h"

#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "logic/crafting/Category.h"
#include "ui/framework/controls/badges/NotificationControl.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(CategoryWidget, _label, _icon, _badge);
DEFINE_COMPONENT(CategoryListWidget, _list);

namespace {

constexpr std::string_view EntireIcon = "icon_search_big";
constexpr std::string_view UnknownIcon = "icon_question";

} // namespace

// Entries are reused for other categories, so the old handler comes off before the new one goes
// on. The badge is refreshed even for null, which takes the former category's badge away.
void CategoryWidget::ListenTo(Crafting::Category* category) {
    if (_listened) _listened->Changed.RemoveAll(this);
    Category = category;
    _listened = Category ? Category->GetNotification() : nullptr;
    if (_listened) _listened->Changed.Add(this, &CategoryWidget::RefreshBadge);
    RefreshBadge();
}

void CategoryWidget::RefreshBadge() {
    if (_badge) _badge->SetNotification(_listened.Get());
}

void CategoryWidget::SetEntireCategory() {
    ListenTo(nullptr);
    _label->SetText(L10N::T::_("전체"));
    _icon->SetSpriteName(std::string(EntireIcon));
}

void CategoryWidget::SetCategory(Crafting::Category& category) {
    ListenTo(&category);
    _label->SetText(category.Name);
    _icon->SetSpriteName(IconMap::Get("#recipe_category_" + category.Id, UnknownIcon));
}

void CategoryListWidget::OnAwake() {
    Component::OnAwake();
    // ResetCategories() calls this too, in case the list is filled before it awakes. The flag
    // keeps the node setup, and with it the click handlers, from being installed twice.
    if (std::exchange(_isInit, true)) return;
    _list->Nodes.Init({this, [this](Node* node) {
                           auto* entry = node->Get<CategoryWidget>();
                           entry->Clicked.Add(this, [this] {
                               // The click passes no sender, so the entry is read from the current
                               // selectable. The cast drops a click while something else is
                               // current.
                               if (auto* clicked = dynamic_cast<CategoryWidget*>(Selectable::Current.Get()))
                                   SelectCategoryItem(clicked);
                           });
                       }});
}

void CategoryListWidget::OnDisable() {
    if (auto* category = SelectedCategory()) category->ClearNotification();
    Component::OnDisable();
}

std::vector<CategoryWidget*> CategoryListWidget::ActiveEntries() const {
    std::vector<CategoryWidget*> entries;
    for (int index = 0; index < _list->Nodes.Count(); ++index)
        entries.push_back(_list->Nodes.Get<CategoryWidget>(index));
    return entries;
}

void CategoryListWidget::ResetCategories(const std::vector<Crafting::Category*>& categories) {
    OnAwake();
    // Three categories need four nodes: node 0 is the whole catalogue and categories[2] lands on
    // node 3.
    _list->Nodes.Set(static_cast<int>(categories.size()) + 1);
    _list->Nodes.Get<CategoryWidget>(0)->SetEntireCategory();
    for (std::size_t index = 0; index < categories.size(); ++index)
        _list->Nodes.Get<CategoryWidget>(static_cast<int>(index) + 1)->SetCategory(*categories[index]);
    // A shorter list can switch off the chosen entry's node. The choice is then dropped without
    // raising CategorySelected.
    if (_selected && !_selected->GetNode()->IsActiveSelf()) SetSelected(nullptr);
    _list->Reposition(false, true);
}

void CategoryListWidget::ForgetCategories() {
    // SetSelected(nullptr) is avoided here because it would call ClearNotification() through the
    // old category pointer.
    if (_selected) _selected->SetSelected(false);
    _selected = nullptr;
    for (CategoryWidget* entry : ActiveEntries()) entry->SetEntireCategory();
}

CategoryWidget* CategoryListWidget::FindCategory(const std::string& id) const {
    for (CategoryWidget* entry : ActiveEntries()) {
        // An entry without a category matches just the empty id.
        if (entry->Category ? entry->Category->Id == id : id.empty()) return entry;
    }
    return nullptr;
}

void CategoryListWidget::SelectCategory(const std::string& id) {
    if (CategoryWidget* entry = FindCategory(id)) SelectCategoryItem(entry);
}

Crafting::Category* CategoryListWidget::SelectedCategory() const {
    return _selected ? _selected->Category : nullptr;
}

void CategoryListWidget::SelectCategoryItem(CategoryWidget* entry) {
    SetSelected(entry);
    if (entry) CategorySelected.Raise(entry);
}

void CategoryListWidget::SetSelected(CategoryWidget* entry) {
    // Choosing the same entry again keeps its new marks, though SelectCategoryItem() still raises
    // the event.
    if (_selected.Get() == entry) return;
    if (_selected) {
        _selected->SetSelected(false);
        if (_selected->Category) _selected->Category->ClearNotification();
    }
    _selected = entry;
    if (entry) entry->SetSelected(true);
}

} // namespace Tarvish
