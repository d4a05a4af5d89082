// The craft categories down the side of the recipe selector: "전체" for the whole catalogue, then one entry per
// category with its new-entry badge. Leaving a category, or closing the list, clears that category's new marks.
#pragma once

#include "engine/base/Event.h"
#include "logic/notification/Notification.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <string>
#include <vector>

namespace Tarvish {

class NotificationControl;
class QScrollView;
class UILabel;
class UISprite;
namespace Crafting {
class Category;
}

class CategoryWidget : public SelectableWidget {
    COMPONENT(CategoryWidget, SelectableWidget)

public:
    /// Null for the whole-catalogue entry.
    Crafting::Category* Category = nullptr;

    void SetEntireCategory();
    void SetCategory(Crafting::Category& category);

private:
    void ListenTo(Crafting::Category* category);
    void RefreshBadge();

    Link<UILabel> _label;
    Link<UISprite> _icon;
    Link<NotificationControl> _badge;
    /// The catalogue may be rebuilt under the entry; the badge it listens to then reads as gone.
    Ref<Notification> _listened;
};

class CategoryListWidget : public Component {
    COMPONENT(CategoryListWidget, Component)

public:
    /// Raised on every selection, even of the entry already chosen.
    Event<CategoryWidget*> CategorySelected;

    void ResetCategories(const std::vector<Crafting::Category*>& categories);
    /// Empty selects the whole-catalogue entry; an id without an entry selects nothing.
    void SelectCategory(const std::string& id);
    CategoryWidget* FindCategory(const std::string& id) const;
    Crafting::Category* SelectedCategory() const;
    CategoryWidget* SelectedWidget() const { return _selected.Get(); }
    /// The catalogue was built anew: the entries let go of the old categories without touching them.
    void ForgetCategories();

protected:
    void OnAwake() override;
    void OnDisable() override;

private:
    void SelectCategoryItem(CategoryWidget* entry);
    void SetSelected(CategoryWidget* entry);
    std::vector<CategoryWidget*> ActiveEntries() const;

    Link<QScrollView> _list;
    Ref<CategoryWidget> _selected;
    bool _isInit = false;
};

} // namespace Tarvish
