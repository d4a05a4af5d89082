// One audience row of the manage-rights page: its name, an on/off slider and, for a storage, its take limit.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Tarvish {

class BinaryToggleSlider;
class UILabel;

class ArtifactInfoManageRightsNode : public Component {
    COMPONENT(ArtifactInfoManageRightsNode, Component)

public:
    static constexpr int HeightWithCount = 100;
    static constexpr int HeightWithoutCount = 70;

    Event<ArtifactInfoManageRightsNode*> InventoryAccessEditClicked;

    void Set(std::string text, bool value, std::optional<int> count);
    void ChangeInventoryAccessCount(std::optional<int> count);

    const std::string& Text() const { return _text; }
    bool Value() const { return _value; }
    std::optional<int> InventoryAccessCount() const { return _count; }
    bool IsChanged() const;
    /// What the row's label shows.
    std::string LabelText() const;

private:
    void Init();
    void OnAwake() override;
    void OnSliderChanged(bool on);
    void RefreshLabel();

    Link<UILabel> _textLabel;
    Link<BinaryToggleSlider> _toggleButton;

    std::string _text;
    bool _value = false;
    std::optional<int> _count;
    bool _originValue = false;
    std::optional<int> _originInventoryAccessCount;
    bool _isInit = false;
};

} // namespace Tarvish
