// The mailbox screen: the player's mails in tabs by kind, their rows with a button each, receiving all at once, and
// reading one mail. It is made when first opened: arriving mails are announced by a hook beside it, and the system
// counts the unread ones for the menu.
#pragma once

#include "logic/mail/Mail.h"
#include "ui/framework/screens/UIBase.h"

#include <memory>
#include <vector>

namespace Tarvish {

class MailContentsView;
class MailListView;
class MailMenuTabs;
class MailNodeWidget;

class MailGroup : public UIBase {
    COMPONENT(MailGroup, UIBase)

public:
    using MailPtr = std::shared_ptr<Logic::Mail::Mail>;
    using CategoryType = Logic::Mail::CategoryType;
    NESTED_ENUM(State, ListView, ContentsView);

    std::string_view UriKey() const override { return "Mail"; }
    void OpenOn(CategoryType category);
    /// Tells of the mails that came while the player could not see them, or of one that comes; a touch opens the
    /// screen.
    static void ShowMailAlarms(const Owner& owner);
    static void ShowMailAlarm(const Owner& owner, const MailPtr& mail);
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
};

} // namespace Tarvish
