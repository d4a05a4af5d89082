// The mailbox screen: the player's mails in tabs by kind, their rows with a button each, receiving all at once, and
// reading one mail. It announces arriving mails, also while it is closed, and counts the unread ones for the menu.
#pragma once

#include "logic/mail/Mail.h"
#include "logic/notification/CountableNotification.h"
#include "ui/framework/controls/badges/NotificationControl.h"
#include "ui/framework/screens/UIBase.h"

#include <memory>
#include <vector>

namespace Tarvish {

class MailContentsView;
class MailListView;
class MailMenuTabs;
class MailNodeWidget;

class MailGroup : public UIBase, public INotificationable {
    COMPONENT(MailGroup, UIBase)

public:
    using MailPtr = std::shared_ptr<Logic::Mail::Mail>;
    using CategoryType = Logic::Mail::CategoryType;
    NESTED_ENUM(State, ListView, ContentsView);

    std::string_view UriKey() const override { return "Mail"; }
    Notification* GetNotification() override { return &_notification; }
    void OpenOn(CategoryType category);
    State CurrentState() const { return _state; }
    /// Reads the mail in the screen.
    void ShowMail(const MailPtr& mail);

protected:
    void OnAwake() override;
    bool TryClose() override;
    void OnScreenResized() override;

private:
    void OnOpened();
    void OnMailListUpdated();
    void ShowMailAlarms();
    void ShowMailAlarm(const MailPtr& mail);
    void UpdateMails(const std::vector<MailPtr>& mails, bool reset);
    void UpdateMailView(CategoryType category, bool reset);
    void SelectMailCategory(CategoryType category);
    void SetState(State state);
    void OnMailNodeClick(MailNodeWidget& node);

    Link<MailMenuTabs> _mailTabs;
    Link<MailListView> _mailListView;
    Link<MailContentsView> _mailContentsView;
    std::vector<MailPtr> _currentMails;
    std::vector<MailPtr> _filteredMails;
    State _state = State::ListView;
    Notification::Countable _notification{NotificationType::Important, Notification::View::Count};
};

} // namespace Tarvish
