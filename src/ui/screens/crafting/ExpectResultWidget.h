// The expected result of a craft: what the recipe makes and, once every place is filled, the server's estimate of its
// level and chances; with the number of units to make and its largest possible value.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tarvish {

class CraftSlotContainer;
class ItemIconTex;
class Selectable;
class UILabel;
namespace Messages {
struct CraftEstimationInfo;
}

class ExpectResultWidget : public Component {
    COMPONENT(ExpectResultWidget, Component)

public:
    void Set(CraftSlotContainer* container);
    void Refresh();
    void ClearEstimation();
    /// Nothing shows question marks: the server answered something else.
    void SetCraftEstimation(const std::optional<Messages::CraftEstimationInfo>& info);

protected:
    void OnAwake() override;

private:
    void ChangeQuantity(int quantity);

    Link<ItemIconTex> _icon;
    Link<UILabel> _nameLabel;
    Link<UILabel> _levelLabel;
    Link<UILabel> _rateLabel;
    Link<UILabel> _tagsLabel;
    Link<UILabel> _countLabel;
    Link<UILabel> _quantityLabel;
    Link<Selectable> _minusButton;
    Link<Selectable> _plusButton;
    Link<Selectable> _maxButton;
    CraftSlotContainer* _container = nullptr;
};

} // namespace Tarvish
