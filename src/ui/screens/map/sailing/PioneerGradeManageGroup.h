// The personal communication station's screen: the player picks pioneering material from the bag, sees the points it
// would bring on the grade bar, and sends it for pioneer points.
#pragma once

#include "logic/items/ItemData.h"
#include "ui/framework/screens/UIBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct PioneerGradeInfo;
}

namespace Tarvish {

class Artifact;
class ItemInfoContainer;
class ItemList;
class PioneerInfoWidget;
class SelectableButton;
class UILabel;
class UISpriteLabel;

class PioneerGradeManageGroup : public UIBase {
    COMPONENT(PioneerGradeManageGroup, UIBase)

public:
    std::string_view UriKey() const override { return "PioneerPoint"; }
    /// Opens on the station that the player touched.
    void Open(Artifact* station);
    using UIBase::Open;

    /// Why the item cannot be sent; none when it can.
    static std::optional<std::string> GetNotUsableMsg(const ItemData* item);
    /// The question before sending the chosen items.
    static std::string ConfirmText(const std::vector<const ItemData*>& items);

protected:
    void OnAwake() override;
    bool TryOpen() override;
    bool TryClose() override;

private:
    void OnGrade(const Messages::PioneerGradeInfo& info);
    void RefreshRateDescription();
    void RefreshItems();
    void OnSelection();
    void OnUse();

    Link<PioneerInfoWidget> _pioneerInfoWidget;
    Link<ItemList> _itemList;
    Link<ItemInfoContainer> _itemInfo;
    Link<Node> _buttonContainer;
    Link<SelectableButton> _useButton;
    Link<SelectableButton> _detailButton;
    Link<Node> _amplifierOn;
    Link<Node> _amplifierOff;
    Link<UILabel> _paidRemainTimeLabel;
    Link<UISpriteLabel> _rateDescription;

    bool _isLastGrade = false;
    std::vector<std::shared_ptr<ItemData>> _items;
    Ref<Artifact> _artifact;
};

} // namespace Tarvish
