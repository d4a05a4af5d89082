/*
 * Binds one mail at a time to a list row and carries out the row's button. Set stores the mail and
 * Fill rewrites the labels, preview and button from it, so that a row used again keeps nothing of
 * the mail before. The button either raises Clicked, as a touch on the row does, or asks
 * MailSystem to accept or delete the mail. A waiting flag blocks the button until the answer
 * arrives or the row is disabled.
 */
#include "ui/screens/mail/MailNodeWidget.h"
#include "ui/screens/mail/MailContentsView.h"

#include "actors/player/PlayerInfo.h"
#include "core/colors/ColorExtensions.h"
#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/Vouchers.h"
#include "logic/mail/Mail.h"
#include "logic/mail/MailSystem.h"
#include "logic/social/PlayerInfoManager.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(MailNodeWidget, _button, _titleLabel, _timeLabel, _acceptedLabel, _attachedAreaWidget,
                 _attachedItemWidget, _emptyAttachedWidget, _spriteIcon, _itemIcon, _firstCountLabel,
                 _attachedCountAreaWidget, _attachedCountLabel, _actionButton, _newLabel);

using L10N::T::_;

namespace {

constexpr float AcceptedAlpha = 0.3f;
constexpr int CountBadgePadding = 10;

void SetAlpha(Node& node, float alpha) {
    if (auto* rect = node.Get<UIRect>()) rect->SetAlpha(alpha);
}

} // namespace

// Meant to run once for each row, as a second call would add both handlers again.
void MailNodeWidget::Init() {
    _actionButton->Clicked.Add(this, &MailNodeWidget::OnAction);
    _button->Clicked.Add(this, [this] { Clicked.Raise(*this); });
}

void MailNodeWidget::OnDisable() {
    Component::OnDisable();
    // The row may come back with another mail, whose button must not stay blocked by the earlier
    // request.
    _isWaiting = false;
}

/// A highlighted mail is read before it is taken.
bool MailNodeWidget::WaitsForReading() const {
    return _data->Highlighted && !_data->IsRead;
}

void MailNodeWidget::Set(MailPtr data) {
    _data = std::move(data);
    // With a null mail the row keeps its old look, but OnAction ignores presses.
    if (_data) Fill();
}

void MailNodeWidget::Fill() {
    const Logic::Mail::Mail& mail = *_data;
    _titleLabel->SetText(mail.Title());
    _newLabel->SetActive(!mail.IsRead);
    // Blank for a mail nobody took. Upright the row has no room for it beside the button, and its template hides it.
    _acceptedLabel->SetText("");
    if (!mail.AcceptedEntityId.empty()) {
        // Copied for the callback: by the time the player info arrives the row may show another
        // mail, and the name would land on the wrong one. The ids are compared there for that
        // reason.
        const std::string id = mail.Id;
        PlayerInfoManager::Instance()->RequestPlayerInfo(
            mail.AcceptedEntityId, {this, [this, id](const PlayerInfoManager::Info& info) {
                                        if (!_data || _data->Id != id || !info->Valid) return;
                                        _acceptedLabel->SetText(MailContentsView::AcceptedText(*info));
                                    }});
    }
    const int attachments = mail.AttachmentCount();
    _attachedItemWidget->SetActive(attachments > 0);
    _emptyAttachedWidget->SetActive(attachments == 0);
    // Only attachments that were taken are dimmed; a mail without any keeps full opacity.
    SetAlpha(*_attachedAreaWidget, attachments > 0 && mail.Accepted ? AcceptedAlpha : 1);
    _attachedCountAreaWidget->SetActive(attachments > 1);
    if (attachments > 1) {
        // The text goes in first because the badge takes its width from it: a label 24 wide makes
        // a badge of 34.
        _attachedCountLabel->SetText(L10N::T::Format("+{0}", attachments));
        if (auto* badge = _attachedCountAreaWidget->Get<UIWidget>())
            badge->SetDimensions(_attachedCountLabel->Width() + CountBadgePadding, badge->Height());
    }
    // FillPreview needs at least one attachment, since its last branch reads the first entry of
    // Money unchecked.
    if (attachments > 0) FillPreview();
    const bool waits = WaitsForReading();
    // A taken mail offers reading if it is a GM mail and discarding otherwise. One not taken
    // offers reading while it waits for that, and receiving afterwards. OnAction must branch the
    // same way, or the button would do something other than it says.
    if (mail.Accepted) {
        _actionButton->SetStyle(PresetButton::Style::Border);
        _actionButton->SetText(mail.IsGm() ? _("읽기") : _("버리기"));
    } else {
        _actionButton->SetStyle(PresetButton::Style::Solid);
        _actionButton->SetText(waits ? _("읽기") : _("받기"));
    }
    _timeLabel->SetText(mail.GetExpiresText());
}

// Shows one attachment, looked for among the items first, then the vouchers, then the money. The
// item icon and the sprite share the place, so one is switched off when the other is on.
void MailNodeWidget::FillPreview() {
    const Logic::Mail::Mail& mail = *_data;
    const bool item = !mail.AttachedItems.empty();
    _itemIcon->GetNode()->SetActive(item);
    _spriteIcon->GetNode()->SetActive(!item);
    if (item) {
        _itemIcon->SetIcon(mail.AttachedItems.front());
        _firstCountLabel->GetNode()->SetActive(false);
        return;
    }
    if (!mail.AttachedVouchers.empty()) {
        const auto& voucher = mail.AttachedVouchers.front();
        const Yaml::Voucher* row = Yaml::Vouchers::Get(voucher.VoucherId);
        // A voucher id without a data row gets an empty sprite name and white instead of a null
        // access.
        _spriteIcon->SetSpriteName(row ? row->Icon : std::string());
        _spriteIcon->SetColor(Strings::ToColor(row ? row->GetHexColor() : "FFFFFF", Colors::White));
        UIUtility::ResizeToSquare(*_spriteIcon);
        // A single voucher shows no figure, while an amount of money shows one even when it is 1.
        _firstCountLabel->GetNode()->SetActive(voucher.Count > 1);
        _firstCountLabel->SetText(std::to_string(voucher.Count));
        return;
    }
    const auto& [currency, amount] = *mail.Money.begin();
    _spriteIcon->SetSpriteName(CurrencyText::GetIcon(currency));
    _spriteIcon->SetColor(Colors::White);
    UIUtility::ResizeToSquare(*_spriteIcon);
    _firstCountLabel->GetNode()->SetActive(true);
    _firstCountLabel->SetText(std::to_string(amount));
}

void MailNodeWidget::OnAction() {
    if (_isWaiting || !_data) return;
    // These mails are opened rather than taken, by the same event as a touch on the row.
    if (_data->IsGm() || (!_data->Accepted && WaitsForReading())) return Clicked.Raise(*this);
    // Set before the request goes out, so that an answer arriving at once can still clear it.
    _isWaiting = true;
    const MailSystem::OnResult done{this, [this](bool) { _isWaiting = false; }};
    if (_data->Accepted)
        MailSystem::Instance()->DeleteMails({_data}, done);
    else
        MailSystem::Instance()->AcceptMails({_data}, done);
}

} // namespace Tarvish
