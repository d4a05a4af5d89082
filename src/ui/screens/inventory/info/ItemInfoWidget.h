// The item information panel that an ItemInfoContainer makes from its template: the header over the detail list.
// Scrolling the list up first folds the header down to its title row, and scrolling back opens it again.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

#include <memory>
#include <string>

namespace Tarvish {

class ItemData;
class ItemDetailView;
class ItemInfoView;
class RectLayoutComponent;
class UISprite;

namespace Messages {
struct Pet;
}

class ItemInfoWidget : public UIWidget {
    COMPONENT(ItemInfoWidget, UIWidget)

public:
    bool IsOpen = false;
    std::shared_ptr<const ItemData> CurrentItem;

    void Init(bool enableCraftLink, Color infoBgColor, Color detailBgColor, bool bgBlur);
    void SetItemData(std::shared_ptr<const ItemData> item, const std::string& warning);
    void SetPetData(const Messages::Pet& pet, const std::string& warning);
    void Open();
    void Close();
    void SetDetailExpandRatio(float ratio);
    void SyncDetailViewOffset();
    float DetailExpandRatio() const { return _detailExpandRatio; }

    /// What the item may not be used for, when the caller gave no warning of its own.
    static std::string DefaultWarning(const ItemData& item);

    ItemInfoView& InfoView() const { return *_infoView; }
    ItemDetailView& DetailView() const { return *_detailView; }

private:
    void OnLateUpdate() override;
    /// For a new item: the header shows whole and the list starts at its top.
    void UnfoldHeader();

    Link<ItemInfoView> _infoView;
    Link<ItemDetailView> _detailView;
    Link<UISprite> _infoViewBg;
    Link<UISprite> _detailViewBg;
    Link<UISprite> _detailViewBorder;
    Link<UIWidget> _infoViewBlur;
    Link<UIWidget> _detailViewBlur;
    Link<RectLayoutComponent> _layout;
    bool _isInit = false;
    bool _enableCraftLink = true;
    float _detailExpandRatio = 0;
    float _detailViewOffset = 0;
};

} // namespace Tarvish
