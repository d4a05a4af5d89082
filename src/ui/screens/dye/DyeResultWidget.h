// What the dyeing will give: the item on the player's figure, or its icon, in the colours it would take, and the
// server's estimate of the work.
#pragma once

#include "core/values/ItemColor.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarvish::Messages {
struct CraftEstimation;
}

namespace Tarvish {

class ItemData;
class ItemIconTex;
class PlayerBehavior;
class UILabel;
class UIModelViewer;

class DyeResultWidget : public Component {
    COMPONENT(DyeResultWidget, Component)

public:
    void Init();
    void SetModel(const ItemData& item);
    void SetUnknownModel();
    void SetColor(const ItemColor& color);
    const ItemColor& ShownColor() const { return _color; }
    void UpdateColor();
    void SetEstimate(const std::optional<Messages::CraftEstimation>& estimate);
    void ResetEstimate();
    void Reset();
    /// The figure wearing the item, once it has loaded; null for an item shown by its icon.
    PlayerBehavior* PreviewModel() const { return _previewModel.Get(); }

private:
    void OnAwake() override { Init(); }

    Link<UIModelViewer> _modelTexture;
    Link<ItemIconTex> _iconTexture;
    Link<UILabel> _nameLabel;
    Link<UILabel> _successRatioLabel;
    Link<UILabel> _durabilityLabel;
    Link<UILabel> _modifiableCountLabel;

    Ref<PlayerBehavior> _previewModel;
    std::optional<std::string> _modelPath;
    std::optional<std::string> _iconSprite;
    bool _isEquipments = false;
    int _costumeType = 0;
    ItemColor _color;
    bool _isInit = false;
};

} // namespace Tarvish
