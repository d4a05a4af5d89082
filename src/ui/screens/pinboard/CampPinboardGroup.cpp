/*
 * Shows a region's board of written lines and lets the player add one. Reading the board in the
 * world opens the screen through an interaction handler, hooked in by a static initializer, and a
 * successful open lays out the input and requests the lines over HTTP. Writing goes another way,
 * as a message on the frontend connection; its OK triggers a new read, so the list shows what the
 * gateway returns and not the text typed. _artifact, set by Open, tells the server which board is
 * written to.
 */
#include "ui/screens/pinboard/CampPinboardGroup.h"

#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "core/web/Http.h"
#include "logic/explore/Region.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/session/Replies.h"
#include "net/messages/social/Chat.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/pinboard/PinboardLineList.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cctype>

namespace Tarvish {

DEFINE_COMPONENT(CampPinboardGroup, _titleWidget, _mainWidget, _pinboardLineList, _noData, _unread, _inputLayout,
                 _textInput, _submitButton);

namespace {

using L10N::T::_;

constexpr int SubmitMinWidth = 200;

std::string EscapePathSegment(const std::string& text) {
    constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    // Unsigned, since a negative char would be undefined for isalnum and would index outside Hex.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            // High half first, then the low: a slash, 0x2F, becomes %2F and so cannot split the
            // path.
            escaped += Hex[c >> 4];
            escaped += Hex[c & 15];
        }
    }
    return escaped;
}

// The board's ring opens the screen, which is made then.
const bool hooked = ScreenHooks::Add("CampPinboardGroup", [](const Owner& owner) {
    InteractionSystem::Instance()->AddInteractionHandler(
        Shared::System::Interaction::ReadPinboard,
        {&owner, [](InteractionObject* target) {
             // A target that is null or has no Artifact opens nothing.
             auto* artifact = target ? target->GetTargetComponent<Artifact>() : nullptr;
             auto* screen = artifact ? UIManager::FindScript<CampPinboardGroup>() : nullptr;
             if (screen) screen->Open(artifact);
         }});
});

} // namespace

std::string CampPinboardGroup::PinboardUrl(const std::string& gateway, const std::string& regionId) {
    return L10N::T::Format("{0}/regions/{1}/pinboard", gateway, EscapePathSegment(regionId));
}

void CampPinboardGroup::OnAwake() {
    _submitButton->SetText(_("전송"));
    // A longer translation widens the button: a preferred width of 140 gives 200, one of 260 gives
    // 260.
    if (auto* widget = _submitButton->GetNode()->Get<UIWidget>())
        widget->SetWidth(std::max(SubmitMinWidth, _submitButton->GetPreferredSize().x));
}

void CampPinboardGroup::OnStart() {
    if (auto* title = _titleWidget->Object()) title->SetTitle(_("게시판"));
    _pinboardLineList->Init();
    _textInput->OnSubmit.Add(this, &CampPinboardGroup::OnSubmit);
    _submitButton->Clicked.Add(this, &CampPinboardGroup::OnSubmit);
    // Nothing is shown until the screen is opened; Opened then does the first layout and read.
    SetChildrenActive(false);
    OnOpenSucceed.Add(this, &CampPinboardGroup::Opened);
}

void CampPinboardGroup::Open(Artifact* artifact) {
    _artifact = artifact;
    UIBase::Open();
}

void CampPinboardGroup::OnScreenResized() {
    UIBase::OnScreenResized();
    // A closed screen can wait, as Opened lays it out anyway.
    if (IsOpened()) UpdateLayout();
}

void CampPinboardGroup::UpdateLayout() {
    _inputLayout.UpdateLayout();
}

void CampPinboardGroup::Opened() {
    UpdateLayout();
    RequestPinboardContents(true);
    if (Platform::Instance().UsePCUI()) _textInput->SetSelected(true);
}

// Opening passes true, which empties the list and allows a cached answer. After a write it is
// false: the old lines stay up while the fresh ones are fetched.
void CampPinboardGroup::RequestPinboardContents(bool clear) {
    if (clear) _pinboardLineList->Clear();
    if (GameManager::GatewayUrl.empty()) {
        // Without a gateway there is no board to read.
        _pinboardLineList->Refresh(std::nullopt);
        _noData->SetActive(true);
        return;
    }
    _noData->SetActive(false);
    _unread->SetActive(false);
    // Attached after the early return, so the ring is not left turning without a reply to take it
    // off.
    UIManager::Popup()->LoadingRing()->AttachToWidget(_noData.Get(), _mainWidget->GetNode());
    const std::string region = GameManager::Region ? GameManager::Region->Id : std::string();
    // A reload after a write must see the new line, so it never comes from the cache. The board is one of the
    // gateway's small answers, which a gateway that stalls or trickles does not hold beyond their bound.
    Http::RequestYml<PinboardLineList::ReadPinboard>(PinboardUrl(GameManager::GatewayUrl, region),
                                                     {this,
                                                      [this](std::optional<PinboardLineList::ReadPinboard> board) {
                                                          _pinboardLineList->Refresh(board);
                                                          // Counted after Refresh. A board without lines shows
                                                          // _noData, a failed read with no lines left in the
                                                          // list shows _unread, and with lines in the list
                                                          // both stay hidden.
                                                          const bool isEmpty = _pinboardLineList->Count() == 0;
                                                          _noData->SetActive(board && isEmpty);
                                                          _unread->SetActive(!board && isEmpty);
                                                          UIManager::Popup()->LoadingRing()->DetachFromWidget(
                                                              _mainWidget->GetNode());
                                                      }},
                                                     Http::SmallAnswer({.DisableCache = !clear}, false));
}

void CampPinboardGroup::OnSubmit() {
    // Taken out before the field is cleared, and captured below by value so that a failed send can
    // bring it back.
    const std::string text = _textInput->GetValue();
    _textInput->SetValue("", false);
    if (text.empty() || !_artifact) return;
    Connections::Frontend()
        .Send(Messages::WriteToRegionPinboard{.EntityId = _artifact->EntityId,
                                              .Tile = _artifact->WorldTile,
                                              .PlayerId = GameManager::PlayerId,
                                              .Content = text})
        .On<Messages::OK>(this, [this] { RequestPinboardContents(false); })
        // A line that was refused or not answered goes back into an empty field, so that it can be sent again.
        .Rest(this, [this, text](const Network::Packet& reply) {
            // Rest may also be handed a success, which needs no restoring, hence the first test.
            // Text typed in the meantime is left alone.
            if (!Network::Packet::IsSuccess(reply) && _textInput->GetValue().empty()) _textInput->SetValue(text, false);
        });
}

} // namespace Tarvish
