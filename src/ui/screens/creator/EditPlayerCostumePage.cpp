/*
 * Runs the appearance page between its controls and the display proxy. Controls write to the
 * proxy, and the proxy's Changed events redraw the portrait, the sub-tabs and the current list, so
 * a random costume and a click take the same path. Selecting a main tab rebuilds the sub-tabs and
 * picks the first, which in turn chooses one of three list views, fills it and marks the item in
 * force. Nodes are reused between tabs, so filling an item has to set each part that another tab
 * may have changed.
 */
#include "ui/screens/creator/EditPlayerCostumePage.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/portraits/PortraitBuilder.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "prologue/ScalableGaugeAddon.h"
#include "ui/framework/controls/inputs/BinaryToggleSlider.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/controls/tabs/SelectionMarker.h"
#include "ui/screens/creator/Choices.h"
#include "ui/screens/creator/EditPlayerDisplayProxy.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(EditPlayerCostumePage, _genderSelector, _portraitWidget, _randomButton, _bodySizeSelector,
                 _bodyModelTypes, _mainTabs, _mainTabSelectionMaker, _subtabView, _textureListView, _textListView,
                 _colorListView);

namespace {

constexpr Color IconBackground{0, 0, 0, 0.7f};

// The node must have a child of that name with that component; the names are the contract between
// this code and the layout.
template <class T>
T& PartOf(Node& node, std::string_view name) {
    return *Ref(Ref(node.Find(name))->Get<T>());
}

void SelectOnly(std::span<const Link<Selectable>> buttons, std::size_t chosen) {
    for (std::size_t index = 0; index < buttons.size(); ++index) buttons[index]->SetSelected(index == chosen);
}

} // namespace

void EditPlayerCostumePage::OnInitialize() {
    // The gauge gets its range before its ValueChanged is listened to, so setting it up can't
    // write a body size into the display.
    _bodySizeSelector->Init(PlayerBehavior::MinBodySizeRatio, PlayerBehavior::MaxBodySizeRatio, 0);
    FollowDisplay();
    ListenToControls();
}

void EditPlayerCostumePage::FollowDisplay() {
    // Adds the same refresh to each value given. Gender and body size are left out, as they need
    // handling of their own.
    const auto refreshOn = [this](auto&... values) {
        const auto refresh = [this](const auto&) {
            // No tab is chosen until StartOver runs, so there is no list to refresh yet; StartOver
            // then draws everything from the current values.
            if (!_selectedMainTab) return;
            UpdatePortrait();
            RefreshSubTabs();
            // The faces, patterns, hairs and beards on offer wear the chosen colours too.
            if (_selectedSubTab == SubTab::Portarit || _selectedSubTab == SubTab::Pattern ||
                _selectedSubTab == SubTab::Hair || _selectedSubTab == SubTab::Beard)
                FillList();
            // Comes after the refill, so the mark is set on the list as it now stands.
            UpdateCurrentListSelection();
        };
        (values.Changed.Add(this, refresh), ...);
    };
    EditPlayerDisplayProxy& display = Display();
    refreshOn(display.Portrait, display.PortraitBg, display.PortraitBgColor, display.Hair, display.Beard,
              display.VoiceType, display.HairColor, display.SkinColor, display.EyeColor, display.LipColor,
              display.BodyColor1, display.BodyColor2, display.BodyColor3);
    display.BodySize.Changed.Add(this, [this](float) { UpdateBodySize(); });
    // The gender decides which sub-tabs, hairs and voices there are, so the indices on show would
    // no longer fit.
    display.Gender.Changed.Add(this, [this](bool) { StartOver(); });
    Choices::BindGender(*_genderSelector, display);
}

void EditPlayerCostumePage::ListenToControls() {
    _randomButton->Clicked.Add(this, [this] { Display().RandomCostume(); });
    _bodySizeSelector->ValueChanged.Add(this, [this](float size) { Display().BodySize = size; });
    // A button's place is taken as its state's number, so the buttons must be laid out in the
    // order of ClothState, and the main tabs below in that of MainTab.
    for (std::size_t index = 0; index < _bodyModelTypes.size(); ++index)
        _bodyModelTypes[index]->Clicked.Add(this, [this, index] { SetBodyClothState(static_cast<ClothState>(index)); });
    for (std::size_t index = 0; index < _mainTabs.size(); ++index)
        _mainTabs[index]->Clicked.Add(this, [this, index] { SelectMainTab(static_cast<MainTab>(index)); });

    // Must come before any list is filled, which first happens when a main tab is selected.
    Choices::OnClick(*_subtabView.View, {this, &EditPlayerCostumePage::SelectSubTab});
    for (const ItemList* list : {&_textureListView, &_textListView, &_colorListView})
        Choices::OnClick(*list->View, {this, &EditPlayerCostumePage::ListItemSelected});
}

void EditPlayerCostumePage::OnShow() {
    _genderSelector->GetNode()->SetActive(CanEditGender);
    Choices::ShowGender(*_genderSelector, Display().Gender);
    UpdateBodyStateButtons();
    StartOver();
    UpdateBodySize();
}

void EditPlayerCostumePage::StartOver() {
    // SelectMainTab does nothing for the tab already chosen. Without the reset, a change of gender
    // on the portrait tab would leave the old sub-tabs and items in place.
    _selectedMainTab.reset();
    SelectMainTab(MainTab::Portrait);
    SetBodyClothState(ClothState::Normal);
    UpdatePortrait();
}

void EditPlayerCostumePage::SetBodyClothState(ClothState state) {
    Display().SetClothState(state);
    SelectOnly(_bodyModelTypes, static_cast<std::size_t>(state));
}

void EditPlayerCostumePage::UpdateBodyStateButtons() {
    // In the order of the buttons: the first shows for a default body, the second for a torn one,
    // the third for a nude one. A body without a model hides its button.
    const std::array models{Display().DefaultBody(), Display().TornBody(), Display().NudeBody()};
    for (std::size_t index = 0; index < models.size(); ++index)
        _bodyModelTypes[index]->GetNode()->SetActive(!models[index].empty());
}

void EditPlayerCostumePage::UpdateBodySize() {
    // When the change is the gauge's own it is there already.
    if (_bodySizeSelector->Value() != Display().BodySize) _bodySizeSelector->Set(Display().BodySize, false, true);
}

void EditPlayerCostumePage::UpdatePortrait() {
    PortraitBuilder::Set(Display().GetPortraitArgument(), *_portraitWidget);
}

void EditPlayerCostumePage::SelectMainTab(MainTab tab) {
    // Stores the new tab and compares the old one in a single step. An empty optional equals no
    // tab, so the first selection goes through.
    if (std::exchange(_selectedMainTab, tab) == tab) return;
    SelectOnly(_mainTabs, static_cast<std::size_t>(tab));
    _mainTabSelectionMaker->Set(*_mainTabs[static_cast<std::size_t>(tab)]->Widget());

    // Has to be set before the nodes are counted and filled, as a node's index is read as an index
    // into this list.
    _subTabs = AppearanceTabs::SubTabsOf(tab, Display().Gender, CanEditCostumeColor);
    _subtabView.View->Nodes.Set(static_cast<int>(_subTabs.size()));
    _subtabView.View->ResetPosition();
    RefreshSubTabs();
    SelectSubTab(0);
}

// Also run when a value changes, because a colour tab's button shows the colour that it edits.
void EditPlayerCostumePage::RefreshSubTabs() {
    for (int index = 0; index < std::ssize(_subTabs); ++index) {
        Node& node = *_subtabView.View->Nodes[index];
        const AppearanceTabs::Look look = AppearanceTabs::LookOf(_subTabs[index], Display());
        PartOf<UILabel>(node, "Text").SetText(look.Label);
        PartOf<UISprite>(node, "Bg").SetColor(look.Swatch.value_or(IconBackground));
        UISprite& image = PartOf<UISprite>(node, "Image");
        // A swatch fills the background, so the icon is hidden for it. It is switched back on for
        // icon tabs, since the node may have held a swatch before.
        image.GetNode()->SetActive(!look.Swatch);
        if (!look.Swatch) image.SetSpriteName(look.Icon);
    }
}

void EditPlayerCostumePage::SelectSubTab(int index) {
    _selectedSubTab = _subTabs.at(index);
    Choices::Mark(*_subtabView.View, index, _subtabView.Marker);

    for (const ItemList* list : {&_textureListView, &_textListView, &_colorListView})
        list->View->GetNode()->SetActive(list == &CurrentList());
    // The order matters: items must exist before the list can jump to its start, and the mark
    // comes last because it may scroll on to the chosen item.
    FillList();
    CurrentList().View->ResetPosition();
    UpdateCurrentListSelection();
}

const EditPlayerCostumePage::ItemList& EditPlayerCostumePage::CurrentList() const {
    // Colours and voices have lists with nodes of their own; portraits, patterns, hairs and beards
    // share the one with pictures.
    if (AppearanceTabs::IsColor(_selectedSubTab)) return _colorListView;
    return _selectedSubTab == SubTab::Voice ? _textListView : _textureListView;
}

void EditPlayerCostumePage::FillList() {
    auto& items = CurrentList().View->Nodes;
    items.Set(AppearanceTabs::CountItems(_selectedSubTab, Display()));
    for (int index = 0; index < items.Count(); ++index) FillItem(*items[index], index);
}

void EditPlayerCostumePage::FillItem(Node& item, int index) const {
    if (AppearanceTabs::IsColor(_selectedSubTab))
        return PartOf<UISprite>(item, "Bg").SetColor(AppearanceTabs::PaletteOf(_selectedSubTab, Display())[index]);
    // Shown from 1, in step with the voice type: item 0 reads as voice 1 and stores type 1.
    if (_selectedSubTab == SubTab::Voice)
        return PartOf<UILabel>(item, "Text").SetText(L10N::T::_("목소리 {0}", index + 1));

    UITexture& picture = PartOf<UITexture>(item, "Texture");
    // Patterns are tinted with the chosen background colour; white leaves the other pictures as
    // they are.
    picture.SetColor(_selectedSubTab == SubTab::Pattern ? Display().PortraitBgColor.Value() : Colors::White);
    // A hair or a beard is shown in the hair colour chosen, as the figure wears it.
    UITexture& hair = PartOf<UITexture>(item, "Hair");
    const Color hairColor = Display().HairColor.Value();
    // A hair colour with an alpha of 0 gets no overlay, so the picture shows by itself. Portraits
    // and patterns have none either.
    const std::shared_ptr<Texture> hairPicture =
        hairColor.a > 0 ? AppearanceTabs::HairOf(_selectedSubTab, Display(), index) : nullptr;
    hair.GetNode()->SetActive(hairPicture != nullptr);
    if (hairPicture) {
        hair.SetMainTexture(hairPicture);
        hair.SetColor(hairColor);
    }
    if (_selectedSubTab == SubTab::Portarit) {
        // A copy of the current portrait with just its type replaced, so each face on offer
        // appears with the figure's present look.
        PortraitArgument face = Display().GetPortraitArgument();
        face.Type = index;
        return PortraitBuilder::Set(face, picture);
    }
    // The node may have shown a face before, drawn by the portrait builder, so its material is
    // cleared before a plain texture goes in.
    picture.SetMaterial(nullptr);
    picture.SetMainTexture(AppearanceTabs::PictureOf(_selectedSubTab, Display(), index));
}

void EditPlayerCostumePage::UpdateCurrentListSelection() {
    Choices::Mark(*CurrentList().View, AppearanceTabs::ChosenItem(_selectedSubTab, Display()), CurrentList().Marker);
}

void EditPlayerCostumePage::ListItemSelected(int index) {
    // Nothing is redrawn here: the value's Changed event does that through the refresh added in
    // FollowDisplay.
    AppearanceTabs::ChooseItem(_selectedSubTab, Display(), index);
    // A new hair or beard brings the portrait along, so that it keeps showing the figure.
    if (_selectedSubTab == SubTab::Hair || _selectedSubTab == SubTab::Beard) Display().MatchPortraitToHair();
    if (_selectedSubTab != SubTab::Voice) return;
    // Plays on each click, even on the voice already chosen, so it can be heard again. The type
    // was stored above, so the new voice is the one that speaks.
    SoundManager::PlayEvent("character_select", {},
                            PlayerManager::GetVoiceSoundSwitch(Display().Gender, Display().VoiceType));
}

} // namespace Tarvish
