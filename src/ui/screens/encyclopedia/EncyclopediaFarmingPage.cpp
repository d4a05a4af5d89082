/*
 * Lists the player's crop records as rows and keeps them current. Show runs Init, which subscribes
 * once, then copies, sorts and lays out the records and works out the completion ratio. An update
 * for a listed crop refills its row, while one for an unlisted crop makes Show run again. A tap on
 * a row opens the popup for that crop's key.
 */
#include "ui/screens/encyclopedia/EncyclopediaFarmingPage.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/screens/encyclopedia/FarmingEncyclopediaPopup.h"

#include "core/text/L10N.h"
#include "data/progress/Encyclopedia.h"
#include "engine/scene/Node.h"
#include "logic/encyclopedia/FarmingEncyclopediaSystem.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/screens/encyclopedia/EncyclopediaCropWidget.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(EncyclopediaFarmingPage, _titleLabel, _progressLabel, _scrollView, _noCrops);

namespace {

using Shared::Encyclopedia::EncyclopediaType;
using Entry = std::pair<std::string, Messages::FarmingEncyclopediaData>;

/// Crops unknown to the tables first, then finished ones still to choose a trait, then growing ones, then the rest.
int Priority(const Entry& entry) {
    // A lower number sorts earlier. A crop at level 3 of 10 gives 1; at level 10 it gives 0 with
    // no trait chosen up to that level and 2 with one.
    const Yaml::EncyclopediaItem* item = Yaml::EncyclopediaItems::Get(EncyclopediaType::Farming, entry.first);
    if (!item) return -1;
    const int level = entry.second.CurrentLevel;
    if (level < item->MaxLevel) return 1;
    const bool chosen = std::ranges::any_of(entry.second.MasteryLevelToIndex,
                                            [level](const auto& pair) { return pair.first <= level; });
    return chosen ? 2 : 0;
}

} // namespace

void EncyclopediaFarmingPage::Init() {
    // Show calls this each time, so the flag keeps the handlers from being added twice.
    if (std::exchange(_initialized, true)) return;
    FarmingEncyclopediaSystem::Instance()->FarmingDataUpdated.Add(this, &EncyclopediaFarmingPage::OnFarmingDataUpdated);
    _scrollView->Nodes.Init({this, [this](Node* node) {
                                 if (auto* crop = node->Get<EncyclopediaCropWidget>())
                                     crop->Clicked.Add(this, &EncyclopediaFarmingPage::OnCropClicked);
                             }});
}

void EncyclopediaFarmingPage::Show() {
    Init();
    GetNode()->SetActive(true);
    // Read as the tables stand now: they are translated as they are read, and a load in another language reads them
    // again under a page made before it.
    const Yaml::EncyclopediaCategory* category = Yaml::EncyclopediaCategories::Get(EncyclopediaType::Farming);
    _titleLabel->SetText(category ? std::string(category->Name) : L10N::T::_("농사"));
    // Adds up the top level of each farming item in the tables, grown or not, so crops not yet
    // grown hold the ratio down.
    int total = 0;
    if (const auto* items = Yaml::EncyclopediaItems::Get(EncyclopediaType::Farming))
        for (const auto& [key, item] : *items) total += item.MaxLevel;
    std::vector<Entry> entries;
    if (const auto* list = FarmingEncyclopediaSystem::Instance()->GetFarmingEncyclopediaDataList())
        entries.assign(list->begin(), list->end());
    // Within a priority the higher level comes first, then the higher experience. The key settles
    // what is left, so the result does not depend on the order of the source list.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        const int pa = Priority(a), pb = Priority(b);
        if (pa != pb) return pa < pb;
        if (a.second.CurrentLevel != b.second.CurrentLevel) return a.second.CurrentLevel > b.second.CurrentLevel;
        if (a.second.CurrentExp != b.second.CurrentExp) return a.second.CurrentExp > b.second.CurrentExp;
        return a.first < b.first;
    });
    auto& nodes = _scrollView->Nodes;
    nodes.BeginLoad();
    int sum = 0;
    for (const Entry& entry : entries) {
        nodes.GetNext()->Get<EncyclopediaCropWidget>()->Set(entry.first, entry.second);
        sum += entry.second.CurrentLevel;
    }
    nodes.EndLoad();
    _noCrops->SetActive(entries.empty());
    _scrollView->ResetPosition();
    // A sum of 50 levels out of a possible 200 gives 0.25; empty tables give 0 rather than a
    // division by zero.
    const double ratio = total < 1 ? 0 : static_cast<double>(sum) / total;
    _progressLabel->SetText(L10N::T::Format("{0} <em>{1:p0}</em>", L10N::T::_("도감 완성도"), ratio));
}

void EncyclopediaFarmingPage::OnCropClicked(const std::string& key) {
    // The key is set before the popup is shown, and without a popup the tap does nothing.
    if (auto* popup = PopupGroup::Take<FarmingEncyclopediaPopup>()) {
        popup->Set(key);
        popup->Show();
    }
}

void EncyclopediaFarmingPage::OnFarmingDataUpdated(const std::string& key,
                                                   const std::optional<Messages::FarmingEncyclopediaData>&,
                                                   const Messages::FarmingEncyclopediaData& data) {
    // A hidden page needs no update, since Show reads the whole list again.
    if (!GetNode()->IsActive()) return;
    bool listed = false;
    for (Node* node : _scrollView->Nodes) {
        auto* crop = node->Get<EncyclopediaCropWidget>();
        if (crop && crop->Key() == key) {
            // Refilled in place, so the list neither reorders nor scrolls back to its start while
            // it is being read.
            crop->Set(key, data);
            listed = true;
        }
    }
    // A crop grown for the first time while the page is open takes its place in the list.
    if (!listed) Show();
}

} // namespace Tarvish
