// The page of the creator, and the only one of the appearance editor, for the portrait, hair, beard, voice, colours
// and body size. It follows every change of the appearance, whoever makes it.
#pragma once

#include "actors/player/PlayerCostumeTable.h"
#include "ui/screens/creator/AppearanceTabs.h"
#include "ui/screens/creator/IEditPlayerDisplayPage.h"

#include <array>
#include <optional>
#include <vector>

namespace Tarvish {

class BinaryToggleSlider;
class NodesScrollView;
class ScalableGaugeAddon;
class Selectable;
class SelectionMarker;
class UITexture;

/// A sub-tab's node has the children "Text", "Image" and "Bg"; an item's has "Texture", "Text" or "Bg", by its list.
class EditPlayerCostumePage : public IEditPlayerDisplayPage {
    COMPONENT(EditPlayerCostumePage, IEditPlayerDisplayPage)

public:
    using MainTab = AppearanceTabs::MainTab;
    using SubTab = AppearanceTabs::SubTab;

    // Set these before showing the page.
    bool CanEditCostumeColor = false;
    bool CanEditGender = false;

private:
    using ClothState = PlayerCostumeTable::ClothState;

    struct ItemList {
        Link<NodesScrollView> View;
        Link<SelectionMarker> Marker;
        FIELDS(View, Marker)
    };

    void OnInitialize() override;
    void OnShow() override;
    void FollowDisplay();
    void ListenToControls();

    void StartOver();
    void SetBodyClothState(ClothState state);
    void UpdateBodyStateButtons();
    void UpdateBodySize();
    void UpdatePortrait();

    void SelectMainTab(MainTab tab);
    void RefreshSubTabs();
    void SelectSubTab(int index);

    const ItemList& CurrentList() const;
    void FillList();
    void FillItem(Node& item, int index) const;
    void UpdateCurrentListSelection();
    void ListItemSelected(int index);

    Link<BinaryToggleSlider> _genderSelector;
    Link<UITexture> _portraitWidget;
    Link<Selectable> _randomButton;
    Link<ScalableGaugeAddon> _bodySizeSelector;
    /// By cloth state.
    std::array<Link<Selectable>, 3> _bodyModelTypes;
    /// By main tab.
    std::array<Link<Selectable>, 3> _mainTabs;
    Link<SelectionMarker> _mainTabSelectionMaker;
    ItemList _subtabView;
    ItemList _textureListView;
    ItemList _textListView;
    ItemList _colorListView;

    std::optional<MainTab> _selectedMainTab;
    std::vector<SubTab> _subTabs;
    SubTab _selectedSubTab = SubTab::Portarit;
};

} // namespace Tarvish
