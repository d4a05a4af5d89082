// The shop's tab bar: one tab for each category that holds commodities, and the storage box's tab at its end.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "logic/notification/Notification.h"

#include <vector>

namespace Tarvish {

namespace Yaml {
struct ShopCategory;
}

class IconTabList;
class PurchaseTabWidget;

class ShopTabList : public Component {
    COMPONENT(ShopTabList, Component)

public:
    using Category = Yaml::ShopCategory;

    Event<const Category&> Selected;
    Event<> PurchaseSelected;

    const std::vector<const Category*>& Categories() const { return _categories; }
    PurchaseTabWidget& PurchaseTab() const { return *_purchaseTab; }

    ShopTabList& SettingBegin();
    ShopTabList& AddTab(const Category& category);
    ShopTabList& SettingFinish();
    void SelectCategory(const Category& category);
    void SelectPurchaseTab();
    void SetNotification(int index, bool on, NotificationType type);
    void UpdatePurchaseNotification(bool on);

private:
    void OnAwake() override;
    void OnStart() override;
    /// Suits the storage tab to the bar's shape, and starts the tabs from the first.
    void OnShapeChanged();

    Link<IconTabList> _tabs;
    Link<PurchaseTabWidget> _purchaseTab;
    std::vector<const Category*> _categories;
};

} // namespace Tarvish
