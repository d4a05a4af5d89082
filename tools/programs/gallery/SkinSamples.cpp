// Fills the sample screens that show the skin and the stock controls.
#include "Samples.h"

#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "logic/menu/MenuType.h"
#include "ui/framework/controls/badges/CountableNotificationLabel.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/gauges/HyperGaugeViewer.h"
#include "ui/framework/controls/gauges/LevelGaugeController.h"
#include "ui/framework/controls/gauges/UIGaugeWithPercentage.h"
#include "ui/framework/controls/inputs/BinaryToggleSlider.h"
#include "ui/framework/controls/inputs/IntSelector.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/scrolling/PageIndexSprite.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/controls/tabs/HorizontalTabList.h"
#include "ui/framework/controls/tabs/IconTabList.h"

namespace Tarvish::Gallery {

namespace {

// The order matters to FillList, which picks tabs by index: 1 is Craft and 2 is Pet. At least
// three entries have to stay here for its notification to have a tab.
constexpr MenuType SomeMenus[] = {MenuType::Inventory, MenuType::Craft, MenuType::Pet, MenuType::Estate,
                                  MenuType::Music};

constexpr float ListInset = 16;

// Lays out one button for each pair of style and state. The styles come from the enum itself, so a
// new style gets its row without a change here.
void FillButtons(Node& screen) {
    using State = Selectable::State;
    // The order of the looks along a row. Normal comes first because its button carries the
    // style's name and so labels the row.
    constexpr State States[] = {State::Normal, State::Hovered, State::Pressed, State::Selected, State::Disabled};
    auto& grid = Part<QGridScrollView>(screen, "Buttons");
    // A style's five looks make one row. Where the screen is too narrow for it, the whole list is drawn smaller.
    Node& list = *grid.GetNode();
    // The inset counts twice, once for each side: a content width of 1000 leaves 968 for the list.
    const float room = Part<UIWidget>(screen, "Content").GetWidth() - 2 * ListInset;
    const float width = list.Get<UIWidget>()->GetWidth();
    // Shrinks and never enlarges. With room for 968 and a list 1210 wide the scale is 0.8; a list
    // that fits keeps the scale it has.
    if (room < width) list.SetLocalScale(Vector3(room / width));
    for (const PresetButton::Style style : EnumValues<PresetButton::Style>()) {
        for (const State state : States) {
            auto& button = *grid.Nodes.Add<SelectableButton>();
            button.SetStyle(style);
            button.SetText(state == State::Normal ? std::string(EnumName(style)) : L10N::T::_("확인"));
            button.SetState(state);
        }
    }
    // Called once, after the last button is in, so that it works on the full set of children.
    grid.ResetPosition();
}

// Sets each control through its name on the screen. A name and the type asked for with it have to
// match the node in ui/samples/controls, so renaming a node there means a change here.
void FillControls(Node& screen) {
    auto& tabs = Part<HorizontalTabList>(screen, "Tabs");
    // The tabs are added between BeginLoad and the EndLoad call. Selecting and notifying use
    // indices, so they wait until the tabs are all there.
    tabs.BeginLoad();
    tabs.AddText(L10N::T::GetName(MenuType::Inventory));
    tabs.AddText(L10N::T::GetName(MenuType::Mail), "12");
    tabs.AddIcon("icon_mainhud_config");
    tabs.EndLoadByFitOnWidget();
    tabs.Select(0);
    // Index 2 is the third tab added, the one with an icon in place of text.
    tabs.SetNotification(2, true, NotificationType::Important);

    Part<BinaryToggleSlider>(screen, "On").Set(1);
    Part<Selectable>(screen, "Check").SetSelected(true);
    Part<IntSelector>(screen, "Stepper").Set(1, 1, 5);
    Part<UIGaugeWithPercentage>(screen, "Progress").SetTitle(L10N::T::GetName(MenuType::Skill)).SetGauge(3, 4);
    Part<HyperGaugeViewer>(screen, "Gauge").Set(Gauge::Constant(120, 0, 84));
    Part<KeyValueLabel>(screen, "Pair").Set(L10N::T::GetName(MenuType::Market), "<t_stone/> 1,200");
    // The name Reward serves twice: here for the widget that takes the gems, and on the next line
    // for the label that takes the count.
    Part<ItemIconWidget>(screen, "Reward").Set(Money(250, Shared::Economy::Currency::Gem));
    Part<CountableNotificationLabel>(screen, "Reward").Set(3);
    Part<LevelGaugeController>(screen, "Step").SetFirstAcceptable();
    Part<Selectable>(screen, "Slot").SetSelected(true);
    Part<SelectableButton>(screen, "Ok").SetEffect(PresetButton::Effect::Emphasis);
    Part<PageIndexSprite>(screen, "Dots").Make(5);
}

void FillList(Node& screen) {
    auto& tabs = Part<IconTabList>(screen, "Tabs");
    tabs.BeginLoad();
    // A tab's index is its menu's place in SomeMenus.
    for (const MenuType menu : SomeMenus) tabs.Add(IconMap::Get(menu), L10N::T::GetName(menu));
    tabs.EndLoad();
    // Tab 1 is Craft, the same menu whose row the list below marks as selected.
    tabs.Select(1);
    tabs.SetNotification(2, true, NotificationType::Important);

    auto& list = Part<QInfiniteScrollView>(screen, "List");
    // The callback says how a row shows a menu, and SetList then hands over the menus. The list
    // holds every value of MenuType, not just the few in SomeMenus.
    list.Initialize<MenuType, Selectable>([](Selectable& row, MenuType menu) {
            row.GetNode()->GetInChildren<UILabel>()->SetText(
                Concat("[icon=", IconMap::Get(menu), "]  ", L10N::T::GetName(menu)));
            // Passes false as well as true, so a row filled again for another menu loses the mark
            // it had for Craft.
            row.SetSelected(menu == MenuType::Craft);
        })
        ->SetList(EnumValues<MenuType>());
    // Comes after SetList, since the list needs its entries before there is anywhere to move.
    list.MoveTo(24);
}

// Runs when the program sets up its static objects. The calls are joined by &&, so one that
// returned false would keep those after it from being registered. The rich text screen is given an
// empty filler.
const bool registered = AddSample("ui/samples/buttons", FillButtons) &&
                        AddSample("ui/samples/controls", FillControls) && AddSample("ui/samples/list", FillList) &&
                        AddSample("ui/samples/rich_text", {});

} // namespace

} // namespace Tarvish::Gallery
