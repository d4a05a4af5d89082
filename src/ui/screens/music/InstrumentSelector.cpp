/*
 * Fills the strip with one node for each instrument and keeps the mark on the one in use. Nodes
 * and instruments are matched by position alone, so both must keep the same order. A click only
 * raises InstrumentChanged; the mark moves when SetInstrument runs.
 */
#include "ui/screens/music/InstrumentSelector.h"

#include "audio/music/MusicManager.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(InstrumentSelector, _scrollView);

namespace {

constexpr float VisibleMargin = 10;

// A reference is returned, so the empty list used without a MusicManager has to be static.
const std::vector<MusicManager::Instrument>& Instruments() {
    static const std::vector<MusicManager::Instrument> none;
    return MusicManager::HasInstance() ? MusicManager::Instance()->GetInstruments() : none;
}

} // namespace

// The nodes must exist before one can be marked, hence Init first.
void InstrumentSelector::Set(const std::string& id) {
    Init();
    SetInstrument(id);
}

void InstrumentSelector::Init() {
    // The nodes are filled and subscribed to once; later calls to Set just move the mark.
    if (std::exchange(_isInit, true)) return;
    const auto& instruments = Instruments();
    _scrollView->Nodes.BeginLoad();
    for (const auto& instrument : instruments) {
        Node* node = _scrollView->Nodes.GetNext();
        if (Node* icon = node->Find("Icon")) {
            if (auto* sprite = icon->Get<UISprite>()) instrument.Icon.Set(*sprite);
        }
        if (auto* selectable = node->GetInChildren<SelectableWidget>(Inactive::Include)) {
            selectable->SetSelected(false);
            selectable->Clicked.Add(this, [this, node] { OnClickNode(node); });
        }
    }
    _scrollView->Nodes.EndLoad();
    _scrollView->ResetPosition();
}

void InstrumentSelector::OnClickNode(Node* node) {
    const auto& instruments = Instruments();
    int index = 0;
    for (Node* item : _scrollView->Nodes) {
        if (item == node) {
            // Picking the instrument already in use raises nothing, and a node beyond the list is
            // ignored.
            if (index < static_cast<int>(instruments.size()) && instruments[index].Id != Instrument)
                InstrumentChanged.Raise(instruments[index].Id);
            return;
        }
        ++index;
    }
}

// Goes over all nodes, so the old mark is cleared in the same pass. An id that matches no
// instrument leaves none marked and does not scroll.
void InstrumentSelector::SetInstrument(const std::string& id) {
    Instrument = id;
    const auto& instruments = Instruments();
    int index = 0;
    for (Node* item : _scrollView->Nodes) {
        const bool selected = index < static_cast<int>(instruments.size()) && instruments[index].Id == id;
        if (auto* selectable = item->GetInChildren<SelectableWidget>(Inactive::Include))
            selectable->SetSelected(selected);
        if (selected) _scrollView->MoveToVisibleArea(index, false, VisibleMargin, VisibleMargin);
        ++index;
    }
}

} // namespace Tarvish
