// One mail read inside the mail screen: title, body, expiry, who received its attachments, and the attachments; one
// button receives them or, once received, discards the mail. Showing a mail marks it read.
#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

#include <memory>

namespace Tarvish {

namespace Logic::Mail {
class Mail;
}

class MailAttachedItemWidget;
class MailGroup;
class PlayerInfo;
class RectLayoutComponent;
class SelectableButton;
class UILabel;
class UIScrollView;
class UIWidget;

class MailContentsView : public Component {
    COMPONENT(MailContentsView, Component)

public:
    using MailPtr = std::shared_ptr<Logic::Mail::Mail>;

    void Init();
    void Set(MailPtr mail);
    void Show();
    void Hide();
    const MailPtr& Mail() const { return _mail; }
    /// "Taken by" the player who received the attachments.
    static std::string AcceptedText(const PlayerInfo& player);
    /// "From" the player who wrote the letter.
    static std::string SenderText(const PlayerInfo& player);
    /// When the mail was sent, in the device's time; nothing for a mail that does not say.
    static std::string SentText(double sentAt);

private:
    void FillAttachments();
    void ShowSender();
    void FitBody();
    void OnAction();

    Link<Node> _titleWidget;
    Link<UILabel> _titleLabel;
    Link<UILabel> _timeLabel;
    Link<UILabel> _senderLabel;
    Link<UILabel> _sentLabel;
    Link<SelectableButton> _actionButton;
    Link<Node> _acceptedPlayerWidget;
    Link<UILabel> _acceptedPlayerLabel;
    Link<UIWidget> _attachedListWidget;
    ListObjectPool<MailAttachedItemWidget> _attachedNodes;
    Link<Node> _separator;
    Link<Node> _textWidget;
    Link<UILabel> _textLabel;
    Link<UIScrollView> _scrollView;
    /// Stacks the attachments, the rule and the body, leaving out what is hidden.
    Link<RectLayoutComponent> _layout;
    bool _isWaiting = false;
    bool _isInit = false;
    Ref<MailGroup> _parent;
    MailPtr _mail;
};

} // namespace Tarvish
