/*
 * Opens the history screen for a player, a structure or an estate. Each of the Open functions
 * first runs a Set function, which prepares the title, the tabs, the switch and the container's
 * timeline, and goes on to Show only if that succeeds. The last entity id and type are kept so
 * that a tab can load the same timeline with another category, and so that a late player name can
 * be matched to what is on the screen. The switch's state lives in _option, which is empty until
 * GetOption has answered.
 */
#include "ui/screens/timeline/TimelineLogGroup.h"

#include "actors/player/PlayerInfo.h"
#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/messages/estates/Estate.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/timeline/TimelineLogContainer.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(TimelineLogGroup, _titleWidget, _timelinePushButton, _container, _iconTabList, _layout);

using L10N::T::_;
using Logic::Timeline::TimelineLogList;
using OwnerType = Shared::Estate::OwnerType;

namespace {

constexpr float DeniedSeconds = 3;
// The order counts: SelectTab sends a tab's index as the category, so the second tab asks for "1",
// while the first asks for no category.
constexpr const char* PlayerTabNames[] = {L10N::T::N_("전체"), L10N::T::N_("재화")};

// A structure's history is asked for from its ring, which makes the screen then; the ring marks the entry when the
// player may not read it.
const bool hooked = ScreenHooks::Add("TimelineLogGroup", [](const Owner& owner) {
    InteractionSystem::Instance()->AddInteractionHandler(
        Shared::System::Interaction::GetTimeline,
        {&owner, [](InteractionObject* target) {
             // Asked before the target is looked at, so a player without the right gets the
             // message and no screen is looked for.
             if (InteractionSystem::CurrentMenu.Disabled) {
                 UIManager::SystemMsg(_("이력을 볼 수 있는 권한이 없습니다."), DeniedSeconds);
                 return;
             }
             // A target without an Artifact ends here quietly, and the screen stays as it was.
             const Artifact* artifact = target ? target->GetTargetComponent<Artifact>() : nullptr;
             auto* screen = artifact ? UIManager::FindScript<TimelineLogGroup>() : nullptr;
             if (screen) screen->OpenForArtifact(artifact);
         }});
});

} // namespace

void TimelineLogGroup::OnAwake() {
    UIBase::OnAwake();
    _timelinePushButton->Clicked.Add(this, &TimelineLogGroup::TogglePush);
    _iconTabList->Clicked.Add(this, &TimelineLogGroup::SelectTab);
    SetChildrenActive(false);
}

bool TimelineLogGroup::Open() {
    return SetPlayer(GameManager::PlayerId) && Show();
}

bool TimelineLogGroup::OpenForPlayer(const std::string& entityId) {
    return SetPlayer(entityId) && Show();
}

bool TimelineLogGroup::OpenForArtifact(const Artifact* artifact) {
    return SetArtifact(artifact) && Show();
}

bool TimelineLogGroup::OpenForEstate(const Messages::EstateLicense& license) {
    return SetEstate(license) && Show();
}

/// The tab row takes its portrait place only when it is first shown, over where the layout put it: lay out again.
bool TimelineLogGroup::Show() {
    const bool opened = UIBase::Open();
    UpdateLayout();
    return opened;
}

// An empty id is refused before anything on the screen has changed.
bool TimelineLogGroup::SetPlayer(const std::string& entityId) {
    if (entityId.empty()) return false;
    ShowPushButton(false);
    SetTitle(_("이력"));
    PlayerInfoManager::Instance()->RequestPlayerInfo(entityId,
                                                     {this, [this, entityId](const PlayerInfoManager::Info& info) {
                                                          // The name may arrive when the screen already shows
                                                          // another history, and would then stand over the
                                                          // wrong lines. Until it comes, the plain title
                                                          // stands.
                                                          if (info->Valid && _lastEntityId == entityId)
                                                              SetTitle(_("{0}의 이력", EscapeMarkup(info->Name)));
                                                      }});
    ShowTabs(true);
    _iconTabList->BeginLoad();
    // The table holds the untranslated words, which are only marked there; they are translated
    // each time the tabs are built.
    for (const char* name : PlayerTabNames) _iconTabList->Add("", _(name));
    _iconTabList->EndLoad();
    _iconTabList->Select(0);
    ShowTimeline(entityId, TimelineType::Player);
    return true;
}

bool TimelineLogGroup::SetArtifact(const Artifact* artifact) {
    if (!artifact) return false;
    ShowPushButton(false);
    // The name is escaped so that characters in it are not read as the label's markup.
    SetTitle(_("{0}의 이력", EscapeMarkup(artifact->LocalizedName())));
    ShowTabs(false);
    ShowTimeline(artifact->EntityId, TimelineType::Entity);
    return true;
}

// Title, type and switch are worked out before the screen is touched, so an owner type that is not
// listed returns false and leaves the screen unchanged. Both kinds of private estate use the
// Estate type and have the switch; a clan's estate has its own type and no switch.
bool TimelineLogGroup::SetEstate(const Messages::EstateLicense& license) {
    std::string title;
    bool push = false;
    TimelineType type = TimelineType::Estate;
    switch (license.Type) {
    case OwnerType::Player: title = _("안정섬 사유지의 이력"), push = true; break;
    case OwnerType::ClanEstate: title = _("부족 영토의 이력"), type = TimelineType::ClanEstate; break;
    case OwnerType::PersonalPlayer: title = _("개인섬 사유지의 이력"), push = true; break;
    default: return false;
    }
    SetTitle(title);
    ShowPushButton(push);
    ShowTabs(false);
    ShowTimeline(license.EstateId, type);
    return true;
}

void TimelineLogGroup::SetTitle(const std::string& title) {
    if (auto* bar = _titleWidget->Object()) bar->SetTitle(title);
}

// Passes no category, so a new subject starts with every line, whichever tab was chosen before.
void TimelineLogGroup::ShowTimeline(const std::string& entityId, TimelineType type) {
    _lastEntityId = entityId;
    _lastType = type;
    _container->SetTimeline(entityId, type);
}

void TimelineLogGroup::ShowTabs(bool shown) {
    _iconTabList->GetNode()->SetActive(shown);
    UpdateLayout();
}

// Starts the same timeline again from its first page. Index 0 becomes the empty category, index 1
// becomes "1".
void TimelineLogGroup::SelectTab(int index) {
    _iconTabList->Select(index);
    _container->SetTimeline(_lastEntityId, _lastType, index == 0 ? std::string() : std::to_string(index));
}

/// The rows take the room of a hidden tab row or switch.
void TimelineLogGroup::UpdateLayout() {
    // Hidden parts are laid out as well, so that they are in place when they are shown.
    for (auto* layout : _layout->GetNode()->GetAllInChildren<RectLayoutComponent>(Inactive::Include))
        layout->UpdateLayout();
}

void TimelineLogGroup::ShowPushButton(bool shown) {
    // With the old state gone, TogglePush ignores presses until the new answer is in.
    _option.reset();
    Node* node = _timelinePushButton->GetNode();
    if (!shown) {
        node->SetActive(false);
        UpdateLayout();
        return;
    }
    // Invisible but active, the switch already takes its room in the layout, so the rows below do
    // not jump when the answer makes it visible.
    if (auto* widget = node->Get<UIWidget>()) widget->SetAlpha(0);
    node->SetActive(true);
    UpdateLayout();
    TimelineLogList::GetOption({this,
                                [this](const Messages::TimelineOption& option) {
                                    _option = option;
                                    if (auto* widget = _timelinePushButton->GetNode()->Get<UIWidget>())
                                        widget->SetAlpha(1);
                                    _timelinePushButton->SetSelected(option.EstateNotification);
                                }},
                               // A switch whose state never came would take presses unseen: it goes, and the rows
                               // take its room, until the history is shown again.
                               {this, [this] {
                                    // This call takes the short branch, which hides the node and
                                    // returns, so it does not ask again. FitRows follows because
                                    // the container's rows were laid out for the smaller room.
                                    ShowPushButton(false);
                                    _container->FitRows();
                                }});
}

void TimelineLogGroup::TogglePush() {
    if (!_option) return;
    const Messages::TimelineOption wanted{.EstateNotification = !_option->EstateNotification};
    // Blocked until the answer, since a second press would work out its change from the same old
    // state: with notifications on, both would ask for off.
    _timelinePushButton->SetDisabled(true);
    TimelineLogList::SetOption(wanted, {this, [this, wanted](bool succeeded) {
                                            // A refused or unanswered change, which the connection tells, leaves the
                                            // switch as it was, to be tried again.
                                            _timelinePushButton->SetDisabled(false);
                                            if (!succeeded) return;
                                            // The switch and _option change only now, and
                                            // together, so that the next press flips the state
                                            // that was accepted.
                                            _timelinePushButton->SetSelected(wanted.EstateNotification);
                                            _option = wanted;
                                        }});
}

} // namespace Tarvish
