/*
 * Runs the mailbox screen, which shows either a list filtered by the chosen tab or one opened
 * mail, and announces new mail in notices outside it. SetState switches between the two views, and
 * UpdateMails takes in a new list and brings the visible view in line with it. The badge and the
 * notices are registered by static initializers, so they work without the screen having been made.
 * Both the tabs and a tapped notice lead through SelectMailCategory.
 */
#include "ui/screens/mail/MailGroup.h"

#include "core/text/L10N.h"
#include "logic/mail/MailSystem.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/mail/MailContentsView.h"
#include "ui/screens/mail/MailListView.h"
#include "ui/screens/mail/MailMenuTabs.h"
#include "ui/screens/mail/MailNodeWidget.h"
#include "ui/screens/mail/SunsetMailPopup.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(MailGroup, _mailTabs, _mailListView, _mailContentsView);

namespace {

constexpr auto AlarmIcon = "alarm_mail";
constexpr float AlarmSeconds = 1.8f;
/// The notices of new mail share a key, so that the open mailbox, which lists what they tell of, can take them away.
constexpr auto AlarmKey = "Mail";

// A player's letter opens on the User tab; for all other mail the tab with everything is chosen.
MailGroup::CategoryType TabOf(const Logic::Mail::Mail& mail) {
    return mail.IsUserMail ? MailGroup::CategoryType::User : MailGroup::CategoryType::All;
}

// The constant exists for its initializer, which registers the badge at start-up. The check avoids
// asking for a mail system that is not there yet.
const bool badge = ScreenHooks::AddBadge("MailGroup", []() -> Notification* {
    return MailSystem::HasInstance() ? &MailSystem::Instance()->Unread : nullptr;
});

// Covers both cases: mail that arrives later through the event, and mail already waiting when the
// hook runs.
const bool hooked = ScreenHooks::Add("MailGroup", [](const Owner& owner) {
    MailSystem::Instance()->MailReceived.Add(
        &owner, [&owner](const MailGroup::MailPtr& mail) { MailGroup::ShowMailAlarm(owner, mail); });
    MailGroup::ShowMailAlarms(owner);
});

void OpenMailOn(MailGroup::CategoryType tab) {
    if (auto* screen = UIManager::FindScript<MailGroup>()) screen->OpenOn(tab);
}

} // namespace

// The child views are initialized before their events are connected, and all before the screen
// fills them in OnOpened.
void MailGroup::OnAwake() {
    UIBase::OnAwake();
    _mailTabs->Init();
    _mailListView->Init();
    _mailContentsView->Init();
    _mailTabs->Selected.Add(this, &MailGroup::SelectMailCategory);
    _mailListView->MailClicked.Add(this, &MailGroup::OnMailNodeClick);
    OnOpenSucceed.Add(this, &MailGroup::OnOpened);
    MailSystem::Instance()->MailListUpdated.Add(this, &MailGroup::OnMailListUpdated);
}

void MailGroup::ShowMailAlarms(const Owner& owner) {
    const auto& mails = MailSystem::Instance()->Mails();
    MailPtr last;
    int count = 0;
    // Counts the new mails and keeps the last one in list order, whose kind decides the tab of a
    // combined notice.
    for (const MailPtr& mail : mails) {
        if (!mail->IsNew) continue;
        ++count;
        last = mail;
    }
    if (count == 0) return;
    // One new mail gets a notice with its own title; three, for example, share one that gives the
    // number.
    if (count == 1) return ShowMailAlarm(owner, last);
    if (AlarmGroup* alarms = UIManager::Alarm())
        alarms->ShowNotify(L10N::T::_("메일이 {0}개 왔습니다", count), AlarmIcon, true, AlarmSeconds,
                           {&owner, [tab = TabOf(*last)] { OpenMailOn(tab); }}, AlarmKey);
}

void MailGroup::ShowMailAlarm(const Owner& owner, const MailPtr& mail) {
    // Cleared before the check for an open mailbox, so a mail that appears directly in the list
    // counts as announced too.
    mail->IsNew = false;
    // The open mailbox shows the new mail in its list; a notice would only cover its tabs.
    if (const auto* open = UIManager::FindMade<MailGroup>(); open && open->IsOpened()) return;
    if (AlarmGroup* alarms = UIManager::Alarm())
        alarms->ShowNotify(mail->Title(), AlarmIcon, true, AlarmSeconds,
                           {&owner, [tab = TabOf(*mail)] { OpenMailOn(tab); }}, AlarmKey);
}

void MailGroup::OnMailListUpdated() {
    // A closed mailbox skips the update, as OnOpened reads the whole list anyway. Passing false
    // asks the list view not to reset, since the player may be in the middle of it.
    if (IsOpened()) UpdateMails(MailSystem::Instance()->Mails(), false);
}

void MailGroup::OnScreenResized() {
    UIBase::OnScreenResized();
    _mailTabs->UpdatePortraitMode(IsPortrait());
}

void MailGroup::OnOpened() {
    // The list now shows what the notices told of, so they are taken away by their common key.
    if (AlarmGroup* alarms = UIManager::Alarm()) alarms->HideNotify(AlarmKey, true);
    _mailTabs->UpdatePortraitMode(IsPortrait());
    // Opening starts at the list, even if a mail was being read when the screen was last closed.
    SetState(State::ListView);
    UpdateMails(MailSystem::Instance()->Mails(), true);
}

// A mailbox that is already open only changes its tab, leaving any mail that was being read.
void MailGroup::OpenOn(CategoryType category) {
    if (!IsOpened()) Open();
    SelectMailCategory(category);
}

bool MailGroup::TryClose() {
    // While a mail is open, the first attempt only goes back to the list, and false reports that
    // the screen stays; the next one really closes it.
    if (_state == State::ContentsView) {
        SetState(State::ListView);
        return false;
    }
    return UIBase::TryClose();
}

void MailGroup::UpdateMails(const std::vector<MailPtr>& mails, bool reset) {
    // Keeps a copy of the list, so that changing tabs can filter it again without asking
    // MailSystem.
    _currentMails = mails;
    _mailTabs->UpdateMailCount();
    UpdateMailView(_mailTabs->SelectedCategory(), reset);
    if (_state != State::ContentsView) return;
    const MailPtr& reading = _mailContentsView->Mail();
    // Matched by Id, since an update may bring a different object for the same mail. If found, the
    // page is filled again, so a mail just received now offers to be discarded; if it is gone, the
    // list returns.
    const auto found =
        std::ranges::find_if(_currentMails, [&](const MailPtr& mail) { return reading && mail->Id == reading->Id; });
    if (found != _currentMails.end())
        _mailContentsView->Set(*found);
    else
        SetState(State::ListView);
}

// Rebuilds the filtered list from _currentMails, so UpdateMails has to store the new mails before
// calling this.
void MailGroup::UpdateMailView(CategoryType category, bool reset) {
    _filteredMails.clear();
    std::ranges::copy_if(_currentMails, std::back_inserter(_filteredMails),
                         [category](const MailPtr& mail) { return mail->IsCategory(category); });
    _mailListView->SetMails(_filteredMails, reset);
}

void MailGroup::SelectMailCategory(CategoryType category) {
    // Selects the tab here as well, because OpenOn gets here without a click on it. The enum's
    // value doubles as the tab index.
    _mailTabs->SelectTab(static_cast<int>(category));
    SetState(State::ListView);
    UpdateMailView(category, true);
}

// Exactly one of the two views is visible afterwards. Hiding the contents also lifts its block on
// the button.
void MailGroup::SetState(State state) {
    _state = state;
    if (state == State::ContentsView) {
        _mailListView->Hide();
        _mailContentsView->Show();
        return;
    }
    _mailListView->Show();
    _mailContentsView->Hide();
    // Redrawn only after being shown again, so the list displays what changed while it was hidden.
    _mailListView->Redraw();
}

void MailGroup::OnMailNodeClick(MailNodeWidget& node) {
    // A node without a mail ignores the click.
    if (!node.Data()) return;
    if (!node.Data()->IsGm()) return ShowMail(node.Data());
    // The operators' letters open as letters, with a page to write back.
    auto* letter = UIManager::Popup()->Tooltip<SunsetMailPopup>();
    letter->Set(node.Data());
    letter->Show();
}

void MailGroup::ShowMail(const MailPtr& mail) {
    // The page is made active before it is filled, because fitting the body skips one that is not
    // active.
    SetState(State::ContentsView);
    _mailContentsView->Set(mail);
}

} // namespace Tarvish
