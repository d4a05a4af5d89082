// The page of the estate rights screen for one audience: a master slider and one row a right.
#pragma once

#include "core/shared/Estate.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class AccessRightNode;
class BinaryToggleSlider;
class QScrollView;
class UILabel;
class UIWidget;

class AccessRightsPage : public Component {
    COMPONENT(AccessRightsPage, Component)

public:
    Shared::Estate::OwnerType Owner = Shared::Estate::OwnerType::Invalid;
    Shared::Estate::AccessRights Rights = Shared::Estate::AccessRights::None;

    void Set(const std::string& name, Shared::Estate::OwnerType owner, Shared::Estate::AccessRights rights,
             bool writable);
    /// What a click on the row of that right does.
    void ToggleRight(Shared::Estate::AccessRights right);

private:
    void Init();
    void RefreshRows();
    void OnSliderValue(bool on);
    void OnSliderRatio(float ratio);

    Link<UILabel> _titleLabel;
    Link<BinaryToggleSlider> _toggleButton;
    Link<QScrollView> _scrollView;
    Link<UIWidget> _emptyWidget;
    bool _isWritable = true;
    bool _isInit = false;
};

} // namespace Tarvish
