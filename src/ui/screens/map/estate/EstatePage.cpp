/*
 * Switches between an information-and-menu view and an empty view, depending on whether a licence
 * is stored. Show records the owner kind, licence and largest size, can reset the visible view,
 * and ends in Refresh, which fills the information widget and, through FillMenu, binds the menu
 * entries to the action methods. Those actions run later and read the stored kind and licence, so
 * both must be set before the menu is filled. Licence changes made through an action go up to the
 * parent EstateGroup; the stored licence itself is replaced only by Show and Refresh.
 */
#include "ui/screens/map/estate/EstatePage.h"

#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/estates/EstateClan.h"
#include "logic/estates/EstateSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/clan/ClanGroup.h"
#include "ui/screens/map/estate/EmptyEstatePages.h"
#include "ui/screens/map/estate/EstateGridGroup.h"
#include "ui/screens/map/estate/EstateGroup.h"
#include "ui/screens/map/estate/EstateInfoWidget.h"
#include "ui/screens/map/estate/EstateMenuWidget.h"
#include "ui/screens/map/sailing/PioneerGradePopups.h"
#include "ui/screens/map/sailing/PioneerInfoWidget.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/social/PersonalRegionAdmissionPopup.h"
#include "ui/screens/structures/AccessRightsManageGroup.h"
#include "ui/screens/timeline/TimelineLogGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(EstatePage, _emptyPersonalEstatePage, _emptyUrbanEstatePage, _emptyClanEstatePage,
                 _emptyBaseEstatePage, _estatePage, _pioneerInfo, _infoWidget, _menuWidget);

namespace {

using L10N::T::_;
using Menu = EstateMenuWidget::Menu;
using OwnerType = Shared::Estate::OwnerType;

/// The tribe's land is managed by its owner, once the licence carries the rights of its members.
bool ManagesClanEstate(const Messages::EstateLicense& license) {
    // AccessRights is tested before it is dereferenced, so a licence without rights gives false.
    // The clan owner also gets false while ForClanMembers is unset.
    return license.AccessRights && license.AccessRights->ForClanMembers && Logic::Estate::IsMyClanOwner();
}

} // namespace

// Three of the four empty views get a declare handler here, and the clan base view gets none. The
// handlers capture the page rather than a size, so OpenGridToDeclare uses the largest size stored
// at the time of the click.
void EstatePage::OnAwake() {
    _emptyPersonalEstatePage->DeclareButtonClicked.Add(this, [this] { OpenGridToDeclare(OwnerType::PersonalPlayer); });
    _emptyUrbanEstatePage->DeclareButtonClicked.Add(this, [this] { OpenGridToDeclare(OwnerType::Player); });
    _emptyClanEstatePage->DeclareButtonClicked.Add(this, [this] { OpenGridToDeclare(OwnerType::ClanEstate); });
    _pioneerInfo->Clicked.Add(this, [] {
        if (auto* popup = PopupGroup::Take<PioneerGradeRewardsPopup>()) popup->Show();
    });
}

EstateGroup* EstatePage::Parent() const {
    return GetNode()->GetInParents<EstateGroup>();
}

void EstatePage::OpenGridToDeclare(OwnerType type) {
    // This overload starts from an owner kind, as no estate exists yet; EstateExpand passes an
    // existing estate instead.
    if (auto* grid = UIManager::FindScript<EstateGridGroup>()) grid->Open(type, _largestSize);
}

void EstatePage::Show(OwnerType type, const std::optional<Messages::EstateLicense>& license, int largestSize,
                      bool moveToMain, const std::optional<Messages::EntityTile>& warpholeTile) {
    // The kind and licence are stored first because ShowMainPage takes neither as a parameter and
    // picks the view from these fields.
    _type = type;
    _license = license;
    _largestSize = largestSize;
    // Without moveToMain the views keep their present active state, and Refresh updates just their
    // content.
    if (moveToMain) ShowMainPage();
    Refresh(license, largestSize, warpholeTile);
    // The node is activated last, after the views and the menu have been set up for the new kind.
    GetNode()->SetActive(true);
}

void EstatePage::ShowMainPage() {
    const bool held = _license.has_value();
    _estatePage->SetActive(held);
    // Pairs each empty view with the kind it stands for, so that one loop can switch them. A new
    // kind with an empty view needs an entry here and a case in the switch below.
    const std::pair<Component*, OwnerType> views[] = {{_emptyPersonalEstatePage.Get(), OwnerType::PersonalPlayer},
                                                      {_emptyUrbanEstatePage.Get(), OwnerType::Player},
                                                      {_emptyClanEstatePage.Get(), OwnerType::ClanEstate},
                                                      {_emptyBaseEstatePage.Get(), OwnerType::ClanWarphole}};
    // At most one empty view is active. With no licence and _type at ClanEstate, the third pair
    // matches and the other three are switched off; with a licence all four are off.
    for (const auto& [view, type] : views) view->GetNode()->SetActive(!held && type == _type);
    if (held) return;
    // Refreshes the one empty view that was just made active; a kind without such a view falls
    // through to the default and shows nothing.
    switch (_type) {
    case OwnerType::PersonalPlayer: _emptyPersonalEstatePage->Refresh(); break;
    case OwnerType::Player: _emptyUrbanEstatePage->Refresh(); break;
    case OwnerType::ClanEstate: _emptyClanEstatePage->Refresh(); break;
    case OwnerType::ClanWarphole: _emptyBaseEstatePage->Refresh(); break;
    default: break;
    }
}

void EstatePage::Refresh(const std::optional<Messages::EstateLicense>& license, int largestSize,
                         const std::optional<Messages::EntityTile>& warpholeTile) {
    _license = license;
    _largestSize = largestSize;
    // This comes before the licence check, so the pioneer widget follows the kind even when the
    // player holds no personal island.
    _pioneerInfo->GetNode()->SetActive(_type == OwnerType::PersonalPlayer);
    // From here on a licence is guaranteed, which FillMenu relies on when it dereferences
    // _license.
    if (!_license) return;
    _infoWidget->Set(*_license, largestSize, warpholeTile);
    FillMenu();
}

// Rebuilds the menu for the current kind, with its entries added between MenuLoadBegin and
// MenuLoadEnd. It must be called with a licence present, as the clan case dereferences it. Kinds
// without a case, such as ClanWarphole, leave the menu as it was.
void EstatePage::FillMenu() {
    EstateMenuWidget& menu = *_menuWidget;
    using Action = std::function<void()>;
    // Turns a member function into a callback bound to this page. The callback holds the page's
    // pointer and no copy of the licence, so each action checks _license again when it runs.
    const auto action = [this](void (EstatePage::*method)()) -> Action {
        return [this, method] { (this->*method)(); };
    };
    switch (_type) {
    case OwnerType::PersonalPlayer:
        menu.SetTitle(_("개인섬 메뉴"));
        menu.SetButtonText(_("섬으로 귀환"), [] { ReturnToEstate(OwnerType::PersonalPlayer); });
        menu.MenuLoadBegin(_type, _license);
        menu.AddMenu(Menu::Timeline, action(&EstatePage::EstateTimeLine));
        menu.AddMenu(Menu::Expand, action(&EstatePage::EstateExpand));
        menu.AddMenu(Menu::Licenses, action(&EstatePage::EstateLicenses));
        menu.AddMenu(Menu::Bookmark, action(&EstatePage::EstateBookmark));
        menu.AddMenu(Menu::Admission, action(&EstatePage::PersonalRegionAdmission));
        menu.MenuLoadEnd();
        // Refreshed in this case alone, matching Refresh, which activates the pioneer widget for
        // personal islands.
        _pioneerInfo->Refresh();
        break;
    case OwnerType::ClanEstate: {
        // Evaluated once per fill, so a change of clan owner or of member rights shows in the menu
        // after the next Refresh.
        const bool manager = ManagesClanEstate(*_license);
        // For a player who does not manage the land the entry is still added, but with an empty
        // function in place of the action. ClanInfo and Timeline bypass this and stay bound for
        // everyone.
        const auto managed = [&](void (EstatePage::*method)()) { return manager ? action(method) : Action(); };
        menu.SetTitle(_("부족 메뉴"));
        menu.SetButtonText(_("부족 영토로 귀환"), [] { ReturnToClanEstate(); });
        menu.MenuLoadBegin(_type, _license);
        menu.AddMenu(Menu::ClanInfo, action(&EstatePage::EstateClanInfo));
        menu.AddMenu(Menu::Timeline, action(&EstatePage::EstateTimeLine));
        menu.AddMenu(Menu::Expand, managed(&EstatePage::EstateExpand));
        menu.AddMenu(Menu::Licenses, managed(&EstatePage::EstateLicenses));
        menu.AddMenu(Menu::Remove, managed(&EstatePage::EstateRemove));
        menu.AddMenu(Menu::Extend, managed(&EstatePage::EstateExtend));
        menu.MenuLoadEnd();
        break;
    }
    case OwnerType::Player:
        menu.SetTitle(_("사유지 메뉴"));
        menu.SetButtonText(_("사유지로 귀환"), [] { ReturnToEstate(OwnerType::Player); });
        menu.MenuLoadBegin(_type, _license);
        menu.AddMenu(Menu::Timeline, action(&EstatePage::EstateTimeLine));
        menu.AddMenu(Menu::Expand, action(&EstatePage::EstateExpand));
        menu.AddMenu(Menu::Licenses, action(&EstatePage::EstateLicenses));
        menu.AddMenu(Menu::Remove, action(&EstatePage::EstateRemove));
        menu.AddMenu(Menu::Extend, action(&EstatePage::EstateExtend));
        menu.MenuLoadEnd();
        break;
    default: break;
    }
}

// Mirrors the wiring in OnAwake: ClanWarphole has an empty view but no declare button, so it gives
// null like the remaining kinds. Callers must check the result.
SelectableButton* EstatePage::DelcareEstateButton() const {
    switch (_type) {
    case OwnerType::Player: return _emptyUrbanEstatePage->DeclareButton();
    case OwnerType::ClanEstate: return _emptyClanEstatePage->DeclareButton();
    case OwnerType::PersonalPlayer: return _emptyPersonalEstatePage->DeclareButton();
    default: return nullptr;
    }
}

void EstatePage::ReturnToEstate(OwnerType type) {
    UIBase::CloseAllUI();
    EstateSystem::ReturnToEstate(type);
}

void EstatePage::ReturnToClanEstate() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Checked before anything is closed, so a player without a clan keeps the current screens
    // open.
    if (!player || !player->HasClan()) return;
    UIBase::CloseAllUI();
    EstateSystem::VisitEstate(OwnerType::ClanEstate, player->ClanId(), std::nullopt);
}

void EstatePage::EstateTimeLine() {
    if (!_license) return;
    if (auto* timeline = UIManager::FindScript<TimelineLogGroup>()) timeline->OpenForEstate(*_license);
}

void EstatePage::EstateExpand() {
    if (!_license) return;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Without a local player this is null and takes the same path as standing on no estate at all.
    const auto underfoot = player ? EstateSystem::GetEstateInfo(player->CurrentTile()) : nullptr;
    // Expanding needs the player to stand on the licensed estate itself. Another estate underfoot
    // fails the id comparison and brings up the same notice.
    if (!underfoot || underfoot->Id != _license->EstateId) {
        UIManager::SystemMsg(_("사유지에 있어야 합니다"), 3);
        return;
    }
    if (auto* grid = UIManager::FindScript<EstateGridGroup>()) grid->Open(underfoot, _largestSize);
}

void EstatePage::EstateLicenses() {
    if (!_license) return;
    auto* rights = UIManager::FindScript<AccessRightsManageGroup>();
    if (!rights) return;
    // The kind is copied because Show may switch the page to another one while the rights screen
    // is open; the change must be reported for the kind it was opened with.
    const OwnerType type = _type;
    rights->Open(type,
                 {this,
                  [this, type](const Messages::EstateLicense& changed) {
                      // The parent is looked up when the change arrives; with no EstateGroup above
                      // the page the change is not passed on.
                      if (EstateGroup* parent = Parent()) parent->NotifyEstateLicenseChanged(type, changed);
                  }},
                 {}, 0);
}

// Gives up the estate after two confirmations in a row. The first box names the refund as well as
// the free re-expansion and the loss of buildings; the second repeats the latter two. Cancelling
// either one leaves the estate untouched.
void EstatePage::EstateRemove() {
    if (!_license) return;
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    const bool clan = _type == OwnerType::ClanEstate;
    const std::string alert =
        _("<alert><alert_icon/> 즉시 소유권을 잃게 되므로 건물을 미리 포장하는 것이 좋습니다.</alert>");
    const std::string free = clan ? _("<alert_icon/> 부족 영토 포기 후 다시 확장할 때 비용이 들지 않습니다.")
                                  : _("<alert_icon/> 사유지 포기 후 다시 확장할 때 비용이 들지 않습니다.");
    const std::string refund = clan ? _("<alert_icon/> 부족 영토의 예치금은 부족 자금으로 돌려받습니다.")
                                    : _("<alert_icon/> 사유지의 예치금은 소지금으로 돌려받습니다.");
    // The id and the second text are copied into the callbacks, so the later steps need neither
    // the page nor its current licence.
    const std::string estateId = _license->EstateId;
    const std::string second = L10N::T::Format("{0}\n{1}", free, alert);
    box->Show(clan ? _("모든 부족 영토의 권한을 포기하시겠습니까?") : _("모든 사유지의 권한을 포기하시겠습니까?"),
              L10N::T::Format("{0}\n{1}\n{2}", free, refund, alert),
              MessageBox::OnOkCancel{this, [estateId, second](bool confirmed) {
                                         if (!confirmed) return;
                                         MessageBox* again = UIManager::GetMessageBox();
                                         if (!again) return;
                                         // The second answer is owned by the estate system instead
                                         // of the page, and its callback captures just the id.
                                         again->Show(_("모든 건물의 소유권을 잃습니다. 정말 포기하시겠습니까?"), second,
                                                     MessageBox::OnOkCancel{EstateSystem::Instance().Get(),
                                                                            [estateId](bool sure) {
                                                                                if (!sure) return;
                                                                                EstateSystem::RemoveEstate(estateId);
                                                                                UIBase::CloseAllUI();
                                                                            }});
                                     }});
}

void EstatePage::EstateExtend() {
    if (!_license) return;
    // Copied because the popup is answered later, when Refresh may have replaced _license. The id
    // and the week's cost sent to ExtendEstate thus come from the same licence the popup showed.
    const Messages::EstateLicense license = *_license;
    const OwnerType type = _type;
    EstateGroup::ShowExtendEstatePopup(license, [this, license, type] {
        EstateSystem::ExtendEstate(license.EstateId, static_cast<int>(EstateGroup::WeekCost(license)),
                                   {this, [this, type](const Messages::EstateLicense& extended) {
                                        if (EstateGroup* parent = Parent())
                                            parent->NotifyEstateLicenseChanged(type, extended);
                                    }});
    });
}

void EstatePage::EstateClanInfo() {
    if (!_license) return;
    if (auto* clan = UIManager::FindScript<UI::ClanGroup>()) clan->Open();
}

void EstatePage::EstateBookmark() {
    EstateGroup* parent = Parent();
    // Needs the parent as well as a licence, since the favourites page belongs to the parent
    // screen.
    if (!_license || !parent) return;
    parent->ShowFavoriteIslandsPage();
}

void EstatePage::PersonalRegionAdmission() {
    if (!_license) return;
    // The popup waits for the answer, because the admission categories come with it; an answer
    // without a personal region opens nothing.
    EstateSystem::GetPersonalRegionInfo({this, [](const Messages::PersonalRegionInfo& info) {
                                             if (!info.PersonalRegion) return;
                                             auto* popup = PopupGroup::Take<PersonalRegionAdmissionPopup>();
                                             if (!popup) return;
                                             popup->Set(info.PersonalRegion->AdmissionCategories);
                                             popup->Show();
                                         }});
}

} // namespace Tarvish
