/*
 * Lays one talk out as blocks of speech in a scrolling list and works out its place among the
 * talks the faction has reached. Show merges the lines through Blocks, finds the neighbours and
 * hands the blocks to the view that Init made, which fills a FactionTalkNode for each one
 * displayed. The two buttons only raise MoveToClicked with the stored neighbour; the page answers
 * by calling Show again, which computes the neighbours afresh.
 */
#include "ui/screens/factions/FactionTalksViewer.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/portraits/PortraitBuilder.h"
#include "core/text/L10N.h"
#include "data/social/Factions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "logic/factions/FactionSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/screens/factions/FactionGroup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::UI {

DEFINE_COMPONENT(FactionTalkNode, _portraitSprite, _portraitTexture, _portraitMask, _titleLabel, _commentLabel,
                 _separator);
DEFINE_COMPONENT(FactionTalksViewer, _titleLabel, _countLabel, _scrollView, _bottomBar, _prevButton, _nextButton);

using L10N::T::_;
using Shared::Faction::Messenger;

void FactionTalkNode::Set(Messenger messenger, const std::string& message) {
    const bool player = messenger == Messenger::Player;
    if (player) {
        const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
        if (me) {
            PortraitArgument portrait = me->GetPortraitArgument();
            portrait.Mask = _portraitMask;
            PortraitBuilder::Set(portrait, *_portraitTexture);
        }
        _titleLabel->SetText(me ? me->PlayerName : std::string());
    } else {
        const auto* row = Yaml::MessengersYaml::Get(messenger);
        if (row) _portraitSprite->SetSprite(row->Portrait);
        _titleLabel->SetText(row ? std::string(row->Name) : std::string());
    }
    // Both portraits are switched on every call, so a node filled earlier for the other kind of
    // speaker does not keep the wrong one.
    _portraitSprite->GetNode()->SetActive(!player);
    _portraitTexture->GetNode()->SetActive(player);
    _commentLabel->SetText(message);
    // Measured after the text is set, as the height depends on it. A printed height of 41.2
    // becomes 42 and gives 42 + 73 = 115; one of 20 gives 93 and is raised to MinHeight, 100.
    const int printed = static_cast<int>(std::ceil(_commentLabel->PrintedSize().y));
    if (auto* widget = GetNode()->Get<UIWidget>()) widget->SetHeight(std::max(MinHeight, printed + CommentFrame));
    // The anchored parts must follow the new height, those of the portrait now switched off
    // included.
    for (UIRect* rect : GetNode()->GetAllInChildren<UIRect>(Inactive::Include)) rect->ResetAnchors();
}

void FactionTalkNode::SeparatorOn(bool on) {
    _separator->SetActive(on);
}

std::vector<FactionTalksViewer::Talk> FactionTalksViewer::Blocks(const Yaml::Talks& talks) {
    std::vector<Talk> blocks;
    for (const Yaml::Talk& line : talks.List) {
        const std::string text = FactionGroup::FactionTalksToString(line);
        // Only the last block is compared, so the order of the talk is kept: speakers A, A, B, A
        // give three blocks, not two.
        if (!blocks.empty() && blocks.back().Messenger == line.Messenger)
            blocks.back().Message += "\n" + text;
        else
            blocks.push_back({line.Messenger, text});
    }
    return blocks;
}

void FactionTalksViewer::Init() {
    if (std::exchange(_isInit, true)) return;
    _view = _scrollView->Initialize<Talk, FactionTalkNode>([this](FactionTalkNode& node, const Talk& talk) {
        node.Set(talk.Messenger, talk.Message);
        // A separator stands between blocks, not after the last: of three, indices 0 and 1 have
        // one. The test of _view covers a call made before Initialize has returned.
        node.SeparatorOn(_view && _view->CurrentIndex() + 1 < _view->Count());
    });
    _prevButton->SetText(_("이전 노트"));
    _nextButton->SetText(_("다음 노트"));
    _prevButton->Clicked.Add(this, [this] {
        if (_prev) MoveToClicked.Raise(_prev);
    });
    _nextButton->Clicked.Add(this, [this] {
        if (_next) MoveToClicked.Raise(_next);
    });
}

void FactionTalksViewer::Show(Shared::Faction::FactionType type, const Yaml::Talks& talks) {
    Init();
    _titleLabel->SetText(talks.Title);
    _talks = Blocks(talks);
    // Cleared first, so that a talk not found below leaves no neighbour of the former talk behind
    // the buttons.
    _prev = _next = nullptr;
    std::string position;
    const auto* faction = FactionSystem::Instance()->GetFaction(type);
    const auto* all = Yaml::TalksYaml::Get(type);
    if (faction && faction->Level != 0 && all) {
        std::vector<const Yaml::Talks*> reached;
        for (const Yaml::Talks& entry : *all)
            if (faction->Point >= entry.FriendshipPoint) reached.push_back(&entry);
        // Compares addresses, so the talk must be the table's own entry; a copy would get no
        // position and no buttons.
        if (const auto found = std::ranges::find(reached, &talks); found != reached.end()) {
            const auto index = found - reached.begin();
            // The index counts from 0 and the label from 1: index 2 of five reads 3 / 5, with
            // reached[1] before it and reached[3] after.
            position = L10N::T::Format("<em>{0}</em> [FFFFFF7F]/[-] {1}", index + 1, reached.size());
            if (index > 0) _prev = reached[index - 1];
            if (index + 1 < static_cast<std::ptrdiff_t>(reached.size())) _next = reached[index + 1];
        }
    }
    _countLabel->SetText(position);
    _prevButton->GetNode()->SetActive(_prev != nullptr);
    _nextButton->GetNode()->SetActive(_next != nullptr);
    _bottomBar->GetNode()->SetActive(_prev || _next);
    for (UIRect* rect : GetNode()->GetAllInChildren<UIRect>()) rect->ResetAnchors();
    GetNode()->SetActive(true);
    _view->SetList(_talks);
    _scrollView->ResetPosition();
}

void FactionTalksViewer::Hide() {
    GetNode()->SetActive(false);
}

bool FactionTalksViewer::IsShown() const {
    return GetNode()->IsActiveSelf();
}

} // namespace Tarvish::UI
