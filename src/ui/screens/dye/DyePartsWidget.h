// The numbered colour parts of the item being dyed: a button a channel, and the item's icon with the chosen part
// blinking.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

#include <array>
#include <memory>

namespace Tarvish {

class ItemData;
class ItemIconTex;

class DyePartsWidget : public Component {
    COMPONENT(DyePartsWidget, Component)

public:
    Event<> SelectPartChanged;

    /// The channel chosen; -1 for none.
    int SelectedPart = 0;

    void Init();
    void Set(std::shared_ptr<const ItemData> item);
    void Reset();
    void Select(int index);
    int ButtonCount() const { return _partButtons.Count(); }

private:
    void OnAwake() override { Init(); }
    void OnLateUpdate() override;
    void OnButtonClicked(Node* button);
    void LayOutButtons();

    Link<Node> _noData;
    Link<Node> _partsContainer;
    ListObjectPool<> _partButtons;
    Link<ItemIconTex> _iconTexture;
    Color _defaultColor{0.35f, 0.33f, 0.3f, 1};
    /// Blinks a second.
    float _blinkPeriod = 1;
    Color _selectColor1{1, 0.85f, 0.36f, 1};
    Color _selectColor2{1, 1, 1, 1};

    std::shared_ptr<const ItemData> _item;
    bool _isVisibleParts = false;
    bool _isInit = false;
};

} // namespace Tarvish
