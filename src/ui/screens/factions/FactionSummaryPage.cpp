/*
 * Builds the grid of faction cards and turns each card's clicks into events that carry a faction
 * type. Init takes the faction list once; Refresh sorts it, works out one size for all cards and
 * loads a card for each faction that is to be seen. Show and Hide only switch the page's node, so
 * the content depends on Refresh. The search for a support button goes through the cards that
 * Refresh loaded.
 */
#include "ui/screens/factions/FactionSummaryPage.h"

#include "data/social/Factions.h"
#include "engine/scene/Node.h"
#include "logic/factions/FactionSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/factions/FactionGroup.h"
#include "ui/screens/factions/FactionSummary.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::UI {

DEFINE_COMPONENT(FactionSummaryPage);

using Logic::Faction::Faction;

void FactionSummaryPage::Init() {
    if (std::exchange(_isInit, true)) return;
    Nodes.Init({this, [this](Node* node) {
                    auto* card = node->Get<FactionSummary>();
                    // The type is read from the card at the moment of the click, because a card
                    // can stand for another faction after the next Refresh.
                    card->TalksClicked.Add(this, [this](FactionSummary& clicked) {
                        if (clicked.Faction()) TalksClicked.Raise(clicked.Faction()->Type());
                    });
                    card->SupportRequestClicked.Add(this, [this](FactionSummary& clicked) {
                        if (clicked.Faction()) SupportRequestClicked.Raise(clicked.Faction()->Type());
                    });
                }});
    // The page sorts its own vector of these pointers and doesn't fetch them again, so the
    // factions must live as long as the page uses them.
    _factionOrders = FactionSystem::Instance()->GetFactions();
}

void FactionSummaryPage::SortFactions(std::vector<Faction*>& factions) {
    std::ranges::stable_sort(factions, [](const Faction* a, const Faction* b) {
        // Only having a level counts, not its height: levels 1 and 5 tie here and OrderOf decides.
        // Types outside the order all get -1, and the stable sort keeps those in the order they
        // had.
        if ((a->Level > 0) != (b->Level > 0)) return a->Level > 0;
        return FactionGroup::OrderOf(a->Type()) < FactionGroup::OrderOf(b->Type());
    });
}

void FactionSummaryPage::Refresh() {
    Init();
    SortFactions(_factionOrders);
    const bool portrait = UIManager::IsPortraitWidget(*GetNode());
    // The grid scales its cells to fill the view across; in portrait three cards fill it down at their own size.
    const Vector2 view = ViewSize();
    // In portrait the height is a third of what the margins leave, but at least half the card's
    // own 330. With margins of 10, a view 1080 high gives (1080 - 30) / 3 = 350, while one 400
    // high would give 123 and is raised to 165.
    const Point2 size = portrait ? Point2(static_cast<int>(std::min(PortraitCardSize.x, view.x)),
                                          std::max(static_cast<int>(PortraitCardSize.y) / 2,
                                                   static_cast<int>(view.y - PortraitRows * Margin()) / PortraitRows))
                                 : Point2(LandscapeCardWidth, static_cast<int>(std::trunc(view.y)));
    if (auto* base = Nodes.BaseObject ? Nodes.BaseObject->Get<FactionSummary>() : nullptr) base->UpdateLayout(size);
    const FactionGroup* group = GetNode()->GetInParents<FactionGroup>();
    const double now = Connections::Frontend().GetPredictedServerTime();
    Nodes.BeginLoad();
    for (const Faction* faction : _factionOrders) {
        const Yaml::Faction* row = Yaml::Factions::Get(faction->Type());
        const std::string unknownText = row ? std::string(row->UnknownText) : std::string();
        // The skip comes before GetNext, so a faction with neither access nor teaser text takes no
        // card and leaves no gap.
        if (!faction->IsAvailable(now) && unknownText.empty()) continue;
        auto* card = Nodes.GetNext()->Get<FactionSummary>();
        card->Set(*faction, group ? group->Portraits().Get(faction->Type()) : std::string(), unknownText);
        card->UpdateLayout(size);
    }
    Nodes.EndLoad();
    Reposition(false, true);
}

void FactionSummaryPage::Show() {
    Init();
    // The flag holds what was last asked for and the node what is really so. If the node was
    // switched off elsewhere, Show still turns it on; Hide likewise turns off an active node that
    // Show never opened.
    if (std::exchange(_isShow, true) && GetNode()->IsActiveSelf()) return;
    GetNode()->SetActive(true);
}

void FactionSummaryPage::Hide() {
    if (!std::exchange(_isShow, false) && !GetNode()->IsActiveSelf()) return;
    GetNode()->SetActive(false);
}

Node* FactionSummaryPage::GetSupportAvailableButtonTransform(bool containsPeriodFaction) {
    const double now = Connections::Frontend().GetPredictedServerTime();
    for (int index = 0; index < Nodes.Count(); ++index) {
        const auto* card = Nodes.Get<FactionSummary>(index);
        if (!card || !card->Faction() || !card->GetNode()->IsActive()) continue;
        const Faction& faction = *card->Faction();
        // Both tests are needed, since a card's button stays enabled while its support is still
        // counting down.
        if (!faction.HasAvailableSupportRequest(now) || card->SupportButton().IsDisabled()) continue;
        if (!containsPeriodFaction && faction.StartsAt() > 0) continue;
        return card->SupportButton().GetNode();
    }
    return nullptr;
}

} // namespace Tarvish::UI
