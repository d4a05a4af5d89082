// A letter from the game's operators as a personal letter with its attachments, and a second page on which the player
// writes back beside the own figure; the reply goes to the operators.
#pragma once

#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <memory>

namespace Tarvish {

namespace Logic::Mail {
class Mail;
}

class MailAttachedItemWidget;
class SelectableButton;
class UIInput;
class UILabel;
class UIModelViewer;
class UIScrollView;
class UIWidget;

class SunsetMailPopup : public TooltipBase {
    COMPONENT(SunsetMailPopup, TooltipBase)

public:
    void Set(std::shared_ptr<Logic::Mail::Mail> mail) { _mail = std::move(mail); }
    void ShowReplyPage();
    /// The letter and its closing line: the body split at its last line break.
    static std::pair<std::string, std::string> SplitLetter(const std::string& body);

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void FillData() override;
    /// Each letter opens at its top, whatever was scrolled in the one read before.
    void UpdateLayout() override;
    void OnVisibleUpdate() override;

private:
    void FillAttachments();
    void SendReply();

    Link<Node> _viewerWidget;
    Link<UILabel> _titleLabel;
    Link<UIScrollView> _mainScrollView;
    Link<UILabel> _mainLabel;
    Link<UIWidget> _attachedListWidget;
    ListObjectPool<MailAttachedItemWidget> _attachedNodes;
    Link<SelectableButton> _replyButton;
    Link<UILabel> _endLabel;
    Link<Node> _replyWidget;
    Link<UILabel> _replyTitleLabel;
    Link<UIModelViewer> _playerModelViewer;
    Link<UIInput> _replyTextInput;
    Link<UILabel> _replayEndLabel;
    Link<SelectableButton> _sendButton;
    /// The layout comes before the popup is shown, when the page cannot scroll yet.
    bool _scrollToTop = false;
    std::shared_ptr<Logic::Mail::Mail> _mail;
    bool _isSending = false;
};

} // namespace Tarvish
