/*
 * Lists the talks a faction's friendship points have unlocked and reports which one was clicked.
 * Show collects them into _talksList and gives the same list to the scroll view, so a node's index
 * in the view also finds its talk when OnNodeClicked raises TalksClicked.
 */
#include "ui/screens/factions/FactionTalksList.h"

#include "core/text/L10N.h"
#include "data/social/Factions.h"
#include "engine/scene/Node.h"
#include "logic/factions/Faction.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(FactionTalksNode, _titleLabel, _notification);
DEFINE_COMPONENT(FactionTalksList, _titleLabel, _countLabel, _scrollView);

using L10N::T::_;

// Without a talk the node shows an empty title and no unread mark.
void FactionTalksNode::Set(const Yaml::Talks* talks) {
    _titleLabel->SetText(talks ? std::string(talks->Title) : std::string());
    _notification->SetActive(talks && !talks->IsRead);
}

std::vector<const Yaml::Talks*> FactionTalksList::UnlockedTalks(const Logic::Faction::Faction& faction) {
    std::vector<const Yaml::Talks*> unlocked;
    if (const auto* talks = Yaml::TalksYaml::Get(faction.Type()))
        for (const Yaml::Talks& talk : *talks) {
            // The loop stops at the first talk out of reach, so the table must be in rising order
            // of points. With talks at 0, 50 and 120, a faction with 60 points gets the first two;
            // reaching a threshold exactly is enough.
            if (talk.FriendshipPoint > faction.Point) break;
            if (!talk.List.empty()) unlocked.push_back(&talk);
        }
    return unlocked;
}

void FactionTalksList::Init() {
    if (std::exchange(_isInit, true)) return;
    _view = _scrollView->Initialize<const Yaml::Talks*, FactionTalksNode>(
        [](FactionTalksNode& node, const Yaml::Talks* const& talks) { node.Set(talks); },
        [this](FactionTalksNode& node) {
            // The handler holds a Ref to its node and checks it before use, in case the node is
            // gone.
            node.Clicked.Add(this, [this, target = Ref<FactionTalksNode>(&node)] {
                if (target) OnNodeClicked(*target);
            });
        });
}

void FactionTalksList::Show(const Logic::Faction::Faction& faction) {
    Init();
    const Yaml::Faction* row = Yaml::Factions::Get(faction.Type());
    _titleLabel->SetText(_("{0} 통신 기록", row ? std::string(row->Name) : std::string()));
    _talksList = UnlockedTalks(faction);
    _countLabel->SetText(std::to_string(_talksList.size()));
    _view->SetList(_talksList);
    _scrollView->Reposition(false, true);
    GetNode()->SetActive(true);
}

void FactionTalksList::Hide() {
    GetNode()->SetActive(false);
}

void FactionTalksList::OnNodeClicked(FactionTalksNode& node) {
    const int index = _view->IndexOf(node);
    // A node the view no longer places in the list is ignored.
    if (index < 0 || index >= static_cast<int>(_talksList.size())) return;
    TalksClicked.Raise(_talksList[index]);
}

} // namespace Tarvish::UI
