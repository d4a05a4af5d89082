// The mails of the chosen tab, with a bar whose button receives the attachments of all of them.
#pragma once

#include "engine/base/Event.h"
#include "ui/framework/controls/scrolling/VirtualScrollView.h"

#include <memory>
#include <vector>

namespace Tarvish {

namespace Logic::Mail {
class Mail;
}

class MailNodeWidget;
class QInfiniteScrollView;
class SelectableButton;

class MailBottomBar : public Component {
    COMPONENT(MailBottomBar, Component)

public:
    Event<> AcceptAllClicked;
    void Init();
    /// Greys the button while the list holds no mail to take.
    void SetAnyMail(bool any);

private:
    Link<SelectableButton> _acceptAllButton;
};

class MailListView : public Component {
    COMPONENT(MailListView, Component)

public:
    using MailPtr = std::shared_ptr<Logic::Mail::Mail>;

    Event<MailNodeWidget&> MailClicked;

    void Init();
    /// With `reset` the list starts at its top.
    void SetMails(std::vector<MailPtr> mails, bool reset);
    void Show();
    void Hide();
    /// Binds every visible row again.
    void Redraw();
    /// The mails that receiving all of them would take: those not taken yet, letters with nothing attached too, and
    /// read first where they must be.
    static std::vector<MailPtr> Receivable(const std::vector<MailPtr>& mails);

private:
    void OnAcceptAll();

    Link<Node> _noData;
    Link<QInfiniteScrollView> _scrollView;
    Link<MailBottomBar> _bottomBar;
    bool _isWaiting = false;
    bool _isInit = false;
    std::vector<MailPtr> _mails;
    VirtualScrollView::View<MailPtr, MailNodeWidget>* _view = nullptr;
};

} // namespace Tarvish
