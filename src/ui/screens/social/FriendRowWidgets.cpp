/*
 * Turns the button clicks of the friend pages' rows into events that carry the row's player id.
 * The lists subscribe to these events and decide what to do, so a row knows nothing of the
 * operation behind its button. The search row differs in that it also follows the social state, to
 * show whether a request is pending.
 */
#include "ui/screens/social/FriendRowWidgets.h"

#include "core/text/L10N.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"

namespace Tarvish {

DEFINE_COMPONENT(BeRequestedPlayerInfoWidget, _acceptButton, _rejectButton);
DEFINE_COMPONENT(WaitAcceptPlayerInfoWidget, _cancelButton);
DEFINE_COMPONENT(FriendSearchPlayerInfoWidget, _requestButton);
DEFINE_COMPONENT(FollowPlayerInfoWidget, _removeButton);
DEFINE_COMPONENT(BlockPlayerInfoWidget, _removeButton);

namespace {

/// The button raises the event with the row's player; a caption replaces the template's when given.
void Bind(PlayerInfoWidget& row, SelectableButton& button, Event<const std::string&>& event,
          const std::string& caption = {}) {
    if (!caption.empty()) button.SetText(caption);
    // The id is read at the click, so a row that scrolling has given to another player reports the
    // one it shows now. Row and event are captured by reference: the event has to live as long as
    // the row, as a member of it does.
    button.Clicked.Add(&row, [&row, &event] { event.Raise(row.EntityId()); });
}

} // namespace

void BeRequestedPlayerInfoWidget::OnStart() {
    PlayerInfoWidget::OnStart();
    Bind(*this, *_acceptButton, Accepted, L10N::T::_("수락"));
    Bind(*this, *_rejectButton, Rejected, L10N::T::_("거절"));
}

void WaitAcceptPlayerInfoWidget::OnStart() {
    PlayerInfoWidget::OnStart();
    Bind(*this, *_cancelButton, Canceled, L10N::T::_("요청 취소"));
}

void FriendSearchPlayerInfoWidget::OnStart() {
    PlayerInfoWidget::OnStart();
    // No caption is given, since ShowRequest sets one that depends on the request state.
    Bind(*this, *_requestButton, Requested);
    // A row already on screen changes its button when the social data does, without being bound to
    // its player again.
    if (SocialSystem::HasInstance())
        SocialSystem::Instance()->SocialUpdated.Add(this, &FriendSearchPlayerInfoWidget::ShowRequest);
    ShowRequest();
}

// Either a recorded request or one on its way counts as pending, which changes the caption and
// disables the button against a second request. Without a SocialSystem nothing is pending and the
// button stays enabled.
void FriendSearchPlayerInfoWidget::ShowRequest() {
    const SocialSystem* social = SocialSystem::Instance().Get();
    const bool pending =
        social && (social->IsSentFriendRequested(EntityId()) || social->IsFriendRequestOnTheWay(EntityId()));
    _requestButton->SetText(pending ? L10N::T::_("친구 요청중") : L10N::T::_("친구 요청"));
    _requestButton->SetDisabled(pending);
}

void FollowPlayerInfoWidget::OnStart() {
    PlayerInfoWidget::OnStart();
    Bind(*this, *_removeButton, RemoveClicked, L10N::T::_("즐겨찾기 제거"));
}

void BlockPlayerInfoWidget::OnStart() {
    PlayerInfoWidget::OnStart();
    Bind(*this, *_removeButton, RemoveClicked, L10N::T::_("차단 해제"));
}

} // namespace Tarvish
