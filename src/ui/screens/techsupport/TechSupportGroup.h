// The tech-support screen of one workbench: the player's items whose reform slots it can rework, and the estimate
// page of the one chosen.
#pragma once

#include "ui/framework/screens/UIBase.h"

#include <memory>
#include <string>

namespace Tarvish {
class Artifact;
class ItemData;
class ItemList;
class UITitle;
} // namespace Tarvish

namespace Tarvish::UI {

class TechSupportEstimatePageWidget;

class TechSupportGroup : public UIBase {
    COMPONENT(TechSupportGroup, UIBase)

public:
    std::string_view UriKey() const override { return "TechSupport"; }
    /// Only for a workbench: this refuses.
    bool Open() override { return false; }
    /// Nothing for an id that names no structure.
    void Open(const std::string& entityId);
    void Open(const Artifact& workbench);

    void RefreshItemList();
    void SetItem(std::shared_ptr<ItemData> item);
    void ClearItem();
    void UpdateLayout();

    ItemList& Items() const { return *_itemList; }
    TechSupportEstimatePageWidget& Page() const { return *_estimatePageWidget; }
    bool ShowsItemNotFound() const;

private:
    void AddUriMethods(UriMethods& methods) override;
    void OnStart() override;
    void OnOpened();
    void OnClosed();
    void OnInventoryUpdated();
    void OnDecorationRemoved();
    void OnEstimatesFailed();
    void OnSelectItem();

    Link<UITitle> _titleWidget;
    Link<Node> _itemNotFound;
    Link<TechSupportEstimatePageWidget> _estimatePageWidget;
    Ref<Node> _portraitWidget;
    Link<ItemList> _itemList;
};

} // namespace Tarvish::UI
