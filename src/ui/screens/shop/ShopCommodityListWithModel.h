// The commodity list with a preview pane: a click selects a commodity, whose information and the 3D preview of its
// first previewable content show beside the list, with the special actions that a pet on sale may learn, and the
// pane's button starts its purchase.
#pragma once

#include "net/messages/pets/Pets.h"
#include "ui/screens/shop/ShopCommodityList.h"

#include <vector>

namespace Tarvish {

namespace Yaml {
struct ContentDescription;
}

class QScrollView;
class SelectableButton;
class ItemIconTex;
class ShopCommodityWidget;
class UILabel;
class UIModelViewer;

class ShopCommodityListWithModel : public ShopCommodityList {
    COMPONENT(ShopCommodityListWithModel, ShopCommodityList)

public:
    std::string SelectedId;

    void SelectAndMoveTo(const std::string& commodityId) override;
    void SetList(const CommodityList& list, bool reset) override;
    void Select(const std::string& commodityId);

protected:
    void OnInit() override;
    void OnItemClicked(Commodity& commodity) override;

private:
    void OnUpdate() override;
    void SetCommodity(Commodity* commodity);
    void SetPreview(Commodity& commodity);
    void SetItemPreview(const Yaml::ContentDescription* content);
    /// The special actions that a previewed pet may learn, one icon for each action.
    void SetPetSkills(int petType);
    void OnClickActiveSkillItem(Node& node);
    void OnClickSkillCaption();
    static std::string PriceText(Commodity& commodity);

    Link<ShopCommodityWidget> _infoWidget;
    Link<UILabel> _previewDescription;
    Link<UIModelViewer> _modelViewer;
    /// The commodity's own picture, in the pane while it has no model to turn.
    Ref<ItemIconTex> _previewIcon;
    Link<SelectableButton> _buyButton;
    Link<UILabel> _petActiveSkillLabel;
    Link<QScrollView> _petActiveSkills;
    std::vector<Messages::PetActiveSkill> _petLearnableSkills;
    std::vector<Messages::PetActiveSkill> _petActiveSkillList;
    bool _isWaitPreviewData = false;
    Commodity* _commodity = nullptr;
};

} // namespace Tarvish
