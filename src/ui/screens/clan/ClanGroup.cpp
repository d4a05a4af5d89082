/*
 * Runs the tribe screen: it picks the tabs that fit the player, fades between their pages and asks
 * the questions that precede joining or alliance requests. Opening hides the main widget behind a
 * loading ring and asks the clan system to refresh; the system's update event then reveals the
 * screen and rebuilds the tabs. Tab clicks, links and other screens meet in the selected menu,
 * which is stored even before the tabs are known and checked against them once the update arrives.
 * The static prompts share one message box and send their request only from its answer callback.
 */
#include "ui/screens/clan/ClanGroup.h"

#include "actors/player/PlayerBehavior.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "logic/options/OptionSystem.h"
#include "ui/framework/effects/AnimationWidget.h"
#include "ui/framework/links/UriMethods.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/clan/ClanAllyInfoWidget.h"
#include "ui/screens/clan/ClanListPage.h"
#include "ui/screens/clan/ClanMenuPage.h"
#include "ui/screens/clan/ClanMenuTabs.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanGroup, _mainWidget, _menuTabs, _menuPages);

using L10N::T::_;

namespace {

// The constant exists so that the registration runs during static initialisation. The lambda runs
// later and asks for the instance first, giving null while there is no clan system.
const bool badge = ScreenHooks::AddBadge("ClanGroup", []() -> Notification* {
    return ClanSystem::HasInstance() ? &ClanSystem::Instance()->Applicants : nullptr;
});

// With these values the old page fades from 0 to 0.2 s and the new one from 0.1 to 0.3 s, so the
// two overlap for a tenth of a second.
constexpr float PageFadeSeconds = 0.2f;
constexpr float PageShowDelay = 0.1f;

void Say(const std::string& text) {
    UIManager::SystemMsg(text, ClanGroup::MessageSeconds);
}

} // namespace

// Constructor and destructor are defined here, where the page and tab types that the header only
// forward-declares are complete.
ClanGroup::ClanGroup() = default;
ClanGroup::~ClanGroup() = default;

// The order matters twice: it is the order handed to the tabs, and the first entry is the fallback
// in UpdateTabs when the wanted menu is not offered. ClanList stands in both lists, so it stays
// selected when the player gains or loses a tribe.
std::vector<ClanMenus> ClanGroup::MenusFor(bool hasClan) {
    if (!hasClan) return {ClanMenus::MakeClan, ClanMenus::ClanList};
    return {ClanMenus::Info,     ClanMenus::Members,  ClanMenus::Level,
            ClanMenus::Timeline, ClanMenus::ClanList, ClanMenus::Ally};
}

void ClanGroup::OnAwake() {
    UIBase::OnAwake();
    _menuTabs->Selected.Add(this, &ClanGroup::SelectMenu);
    for (const Ref<ClanMenuPage>& page : _menuPages)
        if (page) AnimationWidget::Get(page->GetNode(), 0, 0, true);
    OnOpenSucceed.Add(this, &ClanGroup::OnOpened);
    // This subscription is not tied to the screen being shown, so OnClanInfoUpdated has to ignore
    // updates that come while it is closed.
    ClanSystem::Instance()->ClanInfoUpdated.Add(this, &ClanGroup::OnClanInfoUpdated);
}

// The link needs a member function to bind to, and JoinClan is static and overloaded, so it goes
// through JoinUri.
void ClanGroup::AddUriMethods(UriMethods& methods) {
    methods.Add("Join/{clanId}", this, &ClanGroup::JoinUri);
    UIBase::AddUriMethods(methods);
}

// Gives the position in _menuPages, or -1 when no page has that menu. Empty links in the list are
// skipped, so a valid index points at a page that was set at the time of the search.
int ClanGroup::IndexOf(ClanMenus menu) const {
    const auto found = std::ranges::find_if(
        _menuPages, [menu](const Ref<ClanMenuPage>& page) { return page && page->Menu() == menu; });
    return found == _menuPages.end() ? -1 : static_cast<int>(found - _menuPages.begin());
}

// Two paths lead to the page. If the refresh is still pending, SelectMenu stores the wish and the
// later UpdateTabs confirms or replaces it. If the answer already came inside Open(), UpdateTabs
// has run with the old selection and must run again with this one. Asking for Ally without a tribe
// thus ends on MakeClan.
void ClanGroup::Open(ClanMenus menu) {
    Open();
    if (!IsOpened() || _isWaiting) return SelectMenu(menu);
    // The tribe was known at once, as a player's without one is: the menu stands only where the tabs offer it.
    _selectedMenu = menu;
    UpdateTabs();
}

// Does not check that the tabs offer the menu; UpdateTabs does that. A menu without a page still
// becomes the selection, but then every page fades out and HasBack turns false.
void ClanGroup::SelectMenu(ClanMenus menu) {
    _selectedMenu = menu;
    _menuTabs->SelectMenu(menu);
    const int selected = IndexOf(menu);
    HasBack = selected >= 0;
    // The loop goes over the whole list rather than remembering the previous page, so quick
    // changes of tab cannot leave an earlier page visible.
    for (int index = 0; index < static_cast<int>(_menuPages.size()); ++index) {
        Node* page = _menuPages[index] ? _menuPages[index]->GetNode() : nullptr;
        if (!page) continue;
        AnimationWidget* fade = AnimationWidget::Get(page, PageFadeSeconds);
        if (index == selected) {
            // The page must be active before its fade, because TryOpen has switched the pages off.
            page->SetActive(true);
            fade->SetDelay(PageShowDelay);
            fade->SetAlpha(1);
        } else {
            // The delay is set back to 0 because the same animation object may still hold the
            // delay from when this page was shown.
            fade->SetDelay(0);
            fade->SetAlpha(0);
        }
    }
}

// The flag is true only while SelectMenu runs. The list page has to read RedirectedFromAllyPage
// during that call; a later read sees false, so an ordinary visit to the list is not taken for a
// search for an ally.
void ClanGroup::SearchClansForAlliance() {
    _redirectedFromAllyPage = true;
    SelectMenu(ClanMenus::ClanList);
    _redirectedFromAllyPage = false;
}

// Puts the pages back to transparent and inactive before the base class opens the screen, so the
// page of the last visit does not show before the selection is made.
bool ClanGroup::TryOpen() {
    for (const Ref<ClanMenuPage>& page : _menuPages) {
        if (!page) continue;
        AnimationWidget::Get(page->GetNode(), 0)->SetAlpha(0, false);
        page->GetNode()->SetActive(false);
    }
    return UIBase::TryOpen();
}

// The selected page is asked first. If its Back returns false, as when a page uses the step to
// leave an edit mode, the screen stays open.
bool ClanGroup::TryClose() {
    const int index = IndexOf(_selectedMenu);
    if (index != -1 && _menuPages[index] && !_menuPages[index]->Back()) return false;
    return UIBase::TryClose();
}

// The waiting flag is set before the refresh is requested, because the update may be announced
// within that call. Set afterwards, it would hide a screen whose answer has already been handled.
void ClanGroup::OnOpened() {
    _isWaiting = true;
    if (LoadingRingWidget* ring = UIManager::Popup() ? UIManager::Popup()->LoadingRing() : nullptr)
        ring->AttachToWidget(_mainWidget->GetNode());
    _mainWidget->SetAlpha(0);
    ClanSystem::RefreshPlayerClan();
    ClanSystem::Instance()->GetAllySlots();
}

void ClanGroup::OnClanInfoUpdated() {
    if (!IsOpened()) return;
    // The exchange reads and clears the flag in one step, so the ring is detached and the widget
    // shown once per opening. Later updates while the screen is open only rebuild the tabs.
    if (std::exchange(_isWaiting, false)) {
        if (LoadingRingWidget* ring = UIManager::Popup() ? UIManager::Popup()->LoadingRing() : nullptr)
            ring->DetachFromWidget(_mainWidget->GetNode());
        _mainWidget->SetAlpha(1);
    }
    // Tabs come first: UpdateTabs may change the selection, and ForwardWaitingClan acts on the
    // result.
    UpdateTabs();
    ForwardWaitingClan();
}

void ClanGroup::UpdateTabs() {
    const std::vector<ClanMenus> menus = MenusFor(ClanSystem::Instance()->PlayerClan() != nullptr);
    _menuTabs->Set(menus);
    // Keeps the current menu if it is still offered and otherwise takes the first. A member whose
    // selection is still the initial MakeClan lands on Info; a player who leaves the tribe while
    // on Members lands on MakeClan.
    SelectMenu(std::ranges::find(menus, _selectedMenu) != menus.end() ? _selectedMenu : menus.front());
}

// Tells the list page which tribe the player has applied to, so that it follows an application
// made or withdrawn while it is open. With another menu selected nothing is forwarded.
void ClanGroup::ForwardWaitingClan() {
    if (_selectedMenu != ClanMenus::ClanList) return;
    const int index = IndexOf(ClanMenus::ClanList);
    if (index < 0 || !_menuPages[index]) return;
    if (auto* list = dynamic_cast<ClanListPage*>(_menuPages[index].Get()))
        list->UpdateWaitingClan(ClanSystem::Instance()->WaitingClan());
}

// Both an empty reply and the system's marker for an invalid tribe become null, which the other
// overload answers with its message that there is no such tribe. The callback uses no screen,
// hence the Forever owner.
void ClanGroup::JoinClan(const std::string& clanId) {
    ClanSystem::GetClanInfo(
        clanId,
        {Forever(),
         [](const ClanSystem::ClanPtr& clan) { JoinClan(clan && clan != ClanSystem::InvalidClan() ? clan : nullptr); }},
        false, true);
}

// The refusals run from the general to the particular: no tribe data, already a member, already
// applied to this one. Only then is the question asked.
void ClanGroup::JoinClan(const std::shared_ptr<Logic::Clan::Clan>& clan) {
    if (!clan) return Say(_("해당 부족의 정보가 없습니다."));
    const ClanSystem& system = *ClanSystem::Instance();
    if (system.PlayerClan()) return Say(_("이미 부족에 가입되어 있습니다."));
    const auto& waiting = system.WaitingClan();
    if (waiting && waiting->Id == clan->Id) return Say(_("이미 가입 신청된 부족입니다."));
    // Names are written by players and go into marked-up text, so they are escaped first.
    const std::string name = EscapeMarkup(clan->Name);
    const std::string text =
        waiting
            ? _("<em>{0}</em> 부족에 가입을 신청하면\n<em>{1}</em> 부족의 가입 신청은 취소됩니다.\n신청하시겠습니까?",
                name, EscapeMarkup(waiting->Name))
            : _("<em>{0}</em> 부족에 가입 신청 하시겠습니까?", name);
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    // The lambda holds its own shared pointer, so the tribe outlives the popup or page that
    // offered it until the question is answered.
    box->Show(text, MessageBox::OnOkCancel{Forever(), [clan](bool confirmed) {
                                               if (confirmed) ClanSystem::JoinClan(*clan, {});
                                           }});
}

// ---- Alliance prompts ----

namespace {

/// The other tribe above the box's question, with the time and the note that the question is about.
void ShowAlly(MessageBox& box, const std::string& clanId, std::optional<double> time, bool isDelta,
              const std::string& comment) {
    if (UI::ClanAllyInfoWidget* info = box.ClanAllyInfo()) {
        info->Set(clanId, time, isDelta, comment);
        box.SetCustomWidget(info, MessageBox::Position::Center);
    }
}

std::string Duration(double seconds) {
    return TimedeltaFormatter::Format(seconds, 2, "sec");
}

// Serves both a proposed alliance and a proposed break; the same accept and refuse calls answer
// either. A slot without a tribe id raises no question.
void AskToAnswer(const Messages::AllySlot& slot, const std::string& question, const std::string& comment) {
    MessageBox* box = UIManager::GetMessageBox();
    const std::string clanId = slot.ClanId.value_or("");
    if (!box || clanId.empty()) return;
    ShowAlly(*box, clanId, slot.StateExpiresAt, false, L10N::T::Format("[icon=icon_information] {0}", comment));
    box->Show(question, std::string(),
              MessageBox::OnSelect{Forever(),
                                   [clanId](int index) {
                                       // The indexes follow the order of the buttons below: 0
                                       // accepts, 1 refuses, and 2, deciding later, sends nothing.
                                       // Reordering the buttons means changing these numbers too.
                                       if (index == 0) ClanSystem::AcceptSuggestion(clanId);
                                       if (index == 1) ClanSystem::RefuseSuggestion(clanId);
                                   }},
              {MessageBox::Button(_("수락"), PresetButton::Style::Solid),
               MessageBox::Button(_("거절"), PresetButton::Style::Solid),
               MessageBox::Button(_("다음에 결정"), PresetButton::Style::Border)});
}

} // namespace

// May be called while the tribe screen is closed, for instance from the tribe popup. It then opens
// the screen behind the question, and closes it again on cancel only if this call opened it.
void ClanGroup::SuggestAlly(const std::string& clanId) {
    ClanGroup* screen = UIManager::FindScript<ClanGroup>();
    MessageBox* box = UIManager::GetMessageBox();
    if (!screen || !box) return;
    const bool closeIfCancel = !screen->IsOpened();
    if (closeIfCancel) screen->Open();
    // The inner text receives the duration first; the outer format then adds colour and icon
    // around the finished sentence.
    const std::string comment = L10N::T::Format("[FFD85B][icon=icon_information] {0}[-]",
                                                _("같은 부족을 대상으로 {0} 이내에 동맹 신청을 할 수 없습니다.",
                                                  Duration(OptionSystem::GetAllySuggestionCoolTime())));
    ShowAlly(*box, clanId, OptionSystem::GetAllySuggestionCoolTime(), true, comment);
    box->Show(_("다른 부족에게 동맹을 제안하시겠습니까?"),
              MessageBox::OnOkCancel{screen,
                                     [screen, clanId, closeIfCancel](bool confirmed) {
                                         if (confirmed) {
                                             ClanSystem::SuggestAlly(clanId);
                                             // If the screen was opened just now and is still
                                             // waiting, this stores Ally as the selection, and
                                             // UpdateTabs keeps it for a member.
                                             screen->SelectMenu(ClanMenus::Ally);
                                         } else if (closeIfCancel) {
                                             screen->Close();
                                         }
                                     }},
              _("제안"));
}

// Sends nothing and does not read the slot: it only tells the player that the proposal stands
// until the other side decides.
void ClanGroup::SuggestAllyCancel(const Messages::AllySlot&) {
    Say(_("동맹이 제안된 상태입니다. 상대편이 결정하지 않으면 24시간 후 거절로 처리됩니다."));
}

// The break by agreement: it sends a proposal that the other tribe has to answer. No time is
// passed to the ally widget, unlike in BreakAlly.
void ClanGroup::SuggestBreak(const Messages::AllySlot& slot) {
    MessageBox* box = UIManager::GetMessageBox();
    const std::string clanId = slot.ClanId.value_or("");
    if (!box || clanId.empty()) return;
    ShowAlly(*box, clanId, std::nullopt, false,
             L10N::T::Format("<alert>[icon=icon_make_alert] {0}</alert>",
                             _("동맹 파기를 제안하면 상대 부족이 거절하기 전까지 취소할 수 없습니다.")));
    box->Show(_("상대 부족에게 동맹 파기를 제안하시겠습니까?"), std::string(),
              MessageBox::OnOkCancel{Forever(),
                                     [clanId](bool confirmed) {
                                         if (confirmed) ClanSystem::SuggestBreak(clanId);
                                     }},
              _("동맹 파기 제안"));
}

// The one-sided break. It needs no consent, and the warning names how long the slot stays locked,
// with the duration taken from the options.
void ClanGroup::BreakAlly(const Messages::AllySlot& slot) {
    MessageBox* box = UIManager::GetMessageBox();
    const std::string clanId = slot.ClanId.value_or("");
    if (!box || clanId.empty()) return;
    ShowAlly(*box, clanId, slot.StateExpiresAt, false,
             L10N::T::Format("<alert>[icon=icon_make_alert] {0}</alert>",
                             _("동맹을 합의 없이 강제로 파기하면 이 동맹 슬롯은 {0} 동안 사용할 수 없게 됩니다.",
                               Duration(OptionSystem::GetAllyLockedAfterBreak()))));
    box->Show(_("상대 부족과의 동맹을 강제로 파기하시겠습니까?"), std::string(),
              MessageBox::OnOkCancel{Forever(),
                                     [clanId](bool confirmed) {
                                         if (confirmed) ClanSystem::BreakAlly(clanId);
                                     }},
              _("확정"));
}

void ClanGroup::BeenSuggestedAlly(const Messages::AllySlot& slot) {
    AskToAnswer(slot, _("다른 부족으로부터 동맹 제안이 왔습니다.\n수락하시겠습니까?"),
                _("{0} 이내에 응답하지 않으면 거절한 것으로 결정됩니다.",
                  Duration(OptionSystem::GetAllySuggestionExpireTime())));
}

void ClanGroup::BeenBreakSuggestedAlly(const Messages::AllySlot& slot) {
    AskToAnswer(slot, _("다른 부족으로부터 동맹 파기 제안이 왔습니다.\n수락하시겠습니까?"),
                _("{0} 이내에 응답하지 않으면 동맹 파기를 거절한 것으로 결정됩니다.",
                  Duration(OptionSystem::GetAllySuggestionExpireTime())));
}

} // namespace Tarvish::UI
