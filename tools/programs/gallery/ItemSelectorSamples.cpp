// The item selector over food from the bag's tables: as it opens, offering to fill, and with two chosen and the
// card of the last one beside it; and compost chosen for a plot, worth more than the plot still takes.
#include "Samples.h"

#include "core/shared/System.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/items/ItemData.h"
#include "logic/items/TagData.h"
#include "offline/world/Cheats.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/popups/items/PopupItemSelector.h"

namespace Tarvish::Gallery {

namespace {

PopupItemSelector::ItemVector Food() {
    Yaml::Util::Loader::Load();
    PopupItemSelector::ItemVector items;
    int number = 0;
    for (const char* id : {"berry", "coconut", "berry_skewer", "fresh_water", "berry", "calming_herb", "coconut"}) {
        auto item = Offline::Cheats::MakeItem(id, 1 + number % 3);
        if (!item) continue;
        item->Id = "food_" + std::to_string(number++);
        items.push_back(std::make_shared<ItemData>(std::move(*item)));
    }
    return items;
}

// The count under the title follows the choice, as the game's own pickers keep it.
std::string Counted(std::size_t chosen) {
    return std::to_string(chosen) + " / 3";
}

void ShowFood(PopupItemSelector& popup, bool chosen) {
    popup.Items(Food())
        .SelectableCount(3)
        .Title(L10N::T::_("먹이 주기"), Counted(0))
        .OnChanged(PopupItemSelector::OnList{&popup,
                                             [&popup](const PopupItemSelector::Chosen* items) {
                                                 popup.Title(L10N::T::_("먹이 주기"),
                                                             Counted(items ? items->size() : 0));
                                             }})
        .HelpText(L10N::T::_("배고픔을 채울 먹이를 고르세요."))
        .Show();
    Frame::Step(0.3);
    if (!chosen) return;
    ItemList& grid = *popup.Grid();
    grid.SelectItem("food_1", true, false);
    grid.SelectItem("food_2", true, false);
    Frame::Step(0.3);
}

/// Eating from the bag, as the game's picker asks it: from a bag of food, or from one with nothing to eat or drink.
void ShowEating(PopupItemSelector& popup, bool empty) {
    popup.Items(empty ? PopupItemSelector::ItemVector{} : Food())
        .Title(L10N::T::_("음식 먹기"))
        .EmptyText(L10N::T::_("가방에 먹거나 마실 수 있는 것이 없습니다."))
        .Show();
    Frame::Step(0.3);
}

/// Fertilising a plot that still wants 6.5: a choice worth more than it takes, and the effect that the server foretold.
void ShowFertilising(PopupItemSelector& popup) {
    Yaml::Util::Loader::Load();
    PopupItemSelector::ItemVector items;
    for (int number = 0; number < 4; ++number) {
        auto item = Offline::Cheats::MakeItem("compost", 1 + number % 2);
        if (!item) continue;
        item->Id = "compost_" + std::to_string(number);
        items.push_back(std::make_shared<ItemData>(std::move(*item)));
    }
    const std::string name = L10N::T::GetName(Shared::System::Interaction::Fertilize);
    const float required = 6.5f;
    popup.Items(std::move(items))
        .SelectableCount(-1)
        .Title(L10N::T::_("{0}  {1}/{2}", name, L10N::T::_("<alert>{0}</alert>", 7), required))
        .HelpText(L10N::T::_("{0} <em>{1}</em>", L10N::T::_("퇴비 효과"), TagData::GetTagNameWithLevel("hardy", 2)))
        .Show();
    Frame::Step(0.3);
    ItemList& grid = *popup.Grid();
    grid.SelectItem("compost_0", true, false);
    grid.SelectItem("compost_1", true, false);
    Frame::Step(0.3);
}

const bool registered = [] {
    AddSample(
        "Popup/PopupItemSelector", [](Node& node) { ShowFertilising(*node.Get<PopupItemSelector>()); }, "fertilise");
    AddSample("Popup/PopupItemSelector", [](Node& node) { ShowEating(*node.Get<PopupItemSelector>(), false); }, "eat");
    AddSample(
        "Popup/PopupItemSelector", [](Node& node) { ShowEating(*node.Get<PopupItemSelector>(), true); }, "eat_empty");
    AddSample("Popup/PopupItemSelector", [](Node& node) { ShowFood(*node.Get<PopupItemSelector>(), false); });
    return AddSample(
        "Popup/PopupItemSelector", [](Node& node) { ShowFood(*node.Get<PopupItemSelector>(), true); }, "chosen");
}();

} // namespace

} // namespace Tarvish::Gallery
