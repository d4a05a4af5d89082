// The strip of a craft's places down the side of the crafting screen: one step per material slot and one for the tool,
// each with what it holds of what it needs; the chosen one is the place the material list fills.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

class CraftSlotContainer;
class ItemIconTex;
class QScrollView;
class UILabel;

class RecipeStepSlotWidget : public SelectableWidget {
    COMPONENT(RecipeStepSlotWidget, SelectableWidget)

public:
    int Index = 0;
    void Set(const CraftSlotContainer& container, int index);

private:
    Link<ItemIconTex> _icon;
    Link<UILabel> _nameLabel;
    Link<UILabel> _countLabel;
    Link<Node> _doneMark;
};

class RecipeStepSelectWidget : public Component {
    COMPONENT(RecipeStepSelectWidget, Component)

public:
    void Set(CraftSlotContainer* container);
    void Refresh();
    void RefreshSlot(int index);
    /// The step of the next place to fill, or null when all are full.
    Node* GetNextRecipeSlotWidget() const;

protected:
    void OnAwake() override;

private:
    Link<QScrollView> _list;
    Link<UILabel> _progressLabel;
    CraftSlotContainer* _container = nullptr;
    bool _isInit = false;
};

} // namespace Tarvish
