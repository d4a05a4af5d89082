/*
 * Shows the picked players as a strip and turns taps into events, without keeping the selection
 * itself. A tap on an entry raises its id, which the bar passes on, and the entry stays until the
 * owner calls SetPlayers with a new list. SetPlayers also rewrites the count and the state of the
 * confirm button, so the maximum has to be set before it and a different button state after it.
 */
#include "ui/screens/search/PlayerSearchBottomBar.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "core/text/L10N.h"
#include "logic/social/PlayerInfoManager.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(PlayerSearchSelectedWidget, _portraitTexture, _nameLabel);
DEFINE_COMPONENT(PlayerSearchBottomBar, _confirm, _description, _selectedView, _scrollView);

void PlayerSearchSelectedWidget::OnStart() {
    // The id is read when the tap comes, so an entry that was given another player since reports
    // the current one.
    PointerEvents::Get(GetNode())->Clicked.Add(this, [this](Node*) { Canceled.Raise(_entityId); });
}

void PlayerSearchSelectedWidget::Set(const std::string& entityId) {
    _entityId = entityId;
    const auto& info = PlayerInfoManager::Instance()->GetCachedPlayerInfoOrEmpty(entityId);
    _portraitTexture->GetNode()->SetActive(info->Valid);
    _nameLabel->GetNode()->SetActive(info->Valid);
    // Both parts were switched by the same flag above, so an entry without valid info is blank,
    // and one set again with valid info shows again.
    if (!info->Valid) return;
    PortraitBuilder::Set(info->GetPortraitArgument(), *_portraitTexture);
    // Escaped so that a name with markup characters is shown as typed and not read as tags.
    _nameLabel->SetText(EscapeMarkup(info->Name));
}

void PlayerSearchBottomBar::Init() {
    // The view doubles as the mark of a finished setup. Without this check a second call would
    // subscribe to the confirm button twice, and one press would confirm twice.
    if (_view) return;
    _view = _scrollView->Initialize<std::string, PlayerSearchSelectedWidget>(
        [](PlayerSearchSelectedWidget& entry, const std::string& id) { entry.Set(id); },
        [this](PlayerSearchSelectedWidget& entry) {
            entry.Canceled.Add(this, [this](const std::string& id) { SelectionCanceled.Raise(id); });
        });
    _confirm->Clicked.Add(this, [this] { Confirmed.Raise(); });
}

void PlayerSearchBottomBar::EnableSelectedView(bool enabled) {
    _selectedView->SetActive(enabled);
}

void PlayerSearchBottomBar::SetDescription(const std::string& text) {
    _description->SetText(text);
}

void PlayerSearchBottomBar::SetConfirmButton(const std::string& text, bool disabled) {
    _confirm->SetText(text);
    _confirm->SetDisabled(disabled);
}

void PlayerSearchBottomBar::SetPlayers(const std::vector<std::string>& entityIds) {
    Init();
    _view->SetList(entityIds);
    // The one picked last is the one the player looks for: the strip keeps it in view at its end.
    _scrollView->Reposition();
    if (!entityIds.empty()) _scrollView->MoveToEnd(static_cast<int>(entityIds.size()) - 1);
    // Two picks of at most five read "2 / 5". A maximum of 0 or less clears the text.
    SetDescription(_maxCount >= 1 ? L10N::T::Format("<em>{0}</em> / {1}", static_cast<int>(entityIds.size()), _maxCount)
                                  : std::string());
    _confirm->SetDisabled(entityIds.empty());
}

} // namespace Tarvish
