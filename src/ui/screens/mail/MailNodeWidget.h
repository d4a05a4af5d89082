// One row of the mail list: the title, the expiry, who received the attachments, a preview of the first attachment
// with their count, and a button that receives, reads or discards.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Tarvish {

namespace Logic::Mail {
class Mail;
}

class ItemIconTex;
class Selectable;
class SelectableButton;
class UILabel;
class UISprite;

class MailNodeWidget : public Component {
    COMPONENT(MailNodeWidget, Component)

public:
    using MailPtr = std::shared_ptr<Logic::Mail::Mail>;

    Event<MailNodeWidget&> Clicked;

    void Init();
    void Set(MailPtr data);
    const MailPtr& Data() const { return _data; }

protected:
    void OnDisable() override;

private:
    void Fill();
    void FillPreview();
    void OnAction();
    /// A mail that must be read before it can be received.
    bool WaitsForReading() const;

    Link<Selectable> _button;
    Link<UILabel> _titleLabel;
    Link<UILabel> _timeLabel;
    Link<UILabel> _acceptedLabel;
    Link<Node> _attachedAreaWidget;
    Link<Node> _attachedItemWidget;
    Link<Node> _emptyAttachedWidget;
    Link<UISprite> _spriteIcon;
    Link<ItemIconTex> _itemIcon;
    Link<UILabel> _firstCountLabel;
    Link<Node> _attachedCountAreaWidget;
    Link<UILabel> _attachedCountLabel;
    Link<SelectableButton> _actionButton;
    Link<Node> _newLabel;
    bool _isWaiting = false;
    MailPtr _data;
};

} // namespace Tarvish
