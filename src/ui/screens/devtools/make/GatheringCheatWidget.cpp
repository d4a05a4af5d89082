/*
 * Shows what the server lists as collectible and gathers from the chosen one's generators as often
 * as asked. The list arrives once, in OnCollectibles, and Refresh filters it. A click requests the
 * details, and ShowCollectible makes one row with a count for each generator. Gather pairs those
 * rows with _currentCollectibleInfo by index and sends one message for each single gathering.
 */
#include "ui/screens/devtools/make/GatheringCheatWidget.h"

#include "core/text/L10N.h"
#include "net/Connections.h"
#include "net/messages/crafting/Gathering.h"
#include "net/messages/session/Developer.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/inputs/IntSelector.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/scrolling/QGridScrollView.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/screens/devtools/cheats/CheatItemCategoryNameComparer.h"
#include "ui/screens/settings/controls/ToggleWidget.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(GatheringCheatWidget, _searchInput, _clearButton, _collectibleScrollView, _itemScrollView, _title,
                 _levelSelector, _gatheringButton);

// Subscribes before OnStart sends the request, so the handler is in place when the answer comes.
void GatheringCheatWidget::OnAwake() {
    Connections::Frontend().On<Messages::Tool_Collectibles>(this, &GatheringCheatWidget::OnCollectibles);
}

void GatheringCheatWidget::OnStart() {
    _levelSelector->Set(MaxLevel, 1, MaxLevel);
    _gatheringButton->SetText(L10N::T::_("채집"));
    _gatheringButton->Clicked.Add(this, &GatheringCheatWidget::Gather);
    _collectibleScrollView->Nodes.Init({this, [this](Node* node) {
                                            node->Get<SelectableWidget>()->Clicked.Add(
                                                this, &GatheringCheatWidget::OnClickCollectible);
                                        }});
    Connections::Frontend().Send(Messages::Tool_Collectibles{}, true);
    // Filters on each change of the text, without waiting for it to be submitted.
    _searchInput->OnChange.Add(this, [this] { Refresh(_searchInput->GetValue()); });
    PointerEvents::Get(_clearButton.Get())->Clicked.Add(this, [this](Node*) { Refresh(""); });
}

void GatheringCheatWidget::OnCollectibles(const Messages::Tool_Collectibles& list) {
    // Only the first list with entries is taken; later ones leave the page as it is.
    if (!_collectibles.empty()) return;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [id, name] : list.Collectibles) pairs.emplace_back(id, name);
    CheatItemCategoryNameComparer().Sort(pairs);
    for (auto& [id, name] : pairs) _collectibles[id] = name;
    Refresh("");
}

void GatheringCheatWidget::Refresh(const std::string& filter) {
    _collectibleScrollView->GetNode()->SetActive(true);
    // The generator rows go with the old list, so Gather sends nothing until a collectible is
    // clicked and its details arrive.
    _itemScrollView->Nodes.Clear();
    _collectibleScrollView->Nodes.BeginLoad();
    for (const auto& [id, name] : _collectibles) {
        if (!filter.empty() && name.find(filter) == std::string::npos) continue;
        Node* node = _collectibleScrollView->Nodes.GetNext();
        // OnClickCollectible reads the id back from this label, so it must hold the bare id.
        node->FindDescendant("Id")->Get<UILabel>()->SetText(id);
        node->FindDescendant("Name")->Get<UILabel>()->SetText(name);
    }
    _collectibleScrollView->Nodes.EndLoad();
    _collectibleScrollView->ResetPosition();
}

void GatheringCheatWidget::OnClickCollectible() {
    auto* clicked = dynamic_cast<SelectableWidget*>(Selectable::Current.Get());
    if (!clicked) return;
    for (Node* node : _collectibleScrollView->Nodes)
        node->Get<SelectableWidget>()->SetSelected(node == clicked->GetNode());
    _currentCollectibleId = clicked->GetNode()->FindDescendant("Id")->Get<UILabel>()->GetText();
    // The details come as the reply to this command, so the rows of the previous collectible stay
    // until ShowCollectible runs.
    Connections::Frontend()
        .Send(Messages::Cheat{"collectible " + _currentCollectibleId})
        .On<Messages::Collectible>(this, &GatheringCheatWidget::ShowCollectible);
}

void GatheringCheatWidget::ShowCollectible(const Messages::Collectible& reply) {
    const auto name = reply.CollectibleId ? _collectibles.find(*reply.CollectibleId) : _collectibles.end();
    _title->SetText(name != _collectibles.end() ? name->second : "???");
    // Kept as a copy because Gather needs the generator ids after the reply is gone. Row n below
    // belongs to entry n here.
    _currentCollectibleInfo = reply.Generators;
    _itemScrollView->Nodes.BeginLoad();
    for (const Messages::Generator& generator : _currentCollectibleInfo) {
        Node* row = _itemScrollView->Nodes.GetNext();
        auto* label = row->GetInChildren<KeyValueLabel>(Inactive::Include);
        label->Set(std::string(generator.Name), "");
        auto* stepper = row->GetInChildren<ToggleWidget>(Inactive::Include);
        // A reused row keeps the count it shows, which is one of the options.
        stepper->SetOptions({std::begin(Counts), std::end(Counts)});
    }
    _itemScrollView->Nodes.EndLoad();
    _itemScrollView->ResetPosition();
}

void GatheringCheatWidget::Gather() {
    // Id and level travel as one string: id "abc" at level 60 becomes "abc:60".
    const std::string collectible = L10N::T::Format("{0}:{1}", _currentCollectibleId, _levelSelector->Value());
    // The smaller of the two counts is the limit, since Refresh clears the rows but leaves
    // _currentCollectibleInfo filled.
    for (int index = 0; index < std::min<int>(_itemScrollView->Nodes.Count(), std::ssize(_currentCollectibleInfo));
         ++index) {
        // The count is the position of the choice, not its text, so the order of Counts matters.
        // Rows at positions 0 and 2 send nothing for the first generator and two messages for the
        // second.
        const int count = _itemScrollView->Nodes[index]->GetInChildren<ToggleWidget>(Inactive::Include)->Index();
        for (int each = 0; each < count; ++each) {
            Connections::Frontend().Send(
                Messages::Tool_Collect{.CollectibleId = collectible, .GeneratorId = _currentCollectibleInfo[index].Id},
                true);
        }
    }
}

} // namespace Tarvish
