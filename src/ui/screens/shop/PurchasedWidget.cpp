/*
 * Turns one purchase result into a card, choosing between an item, an emotion and a plain id by
 * the type of the content. Set decides which parts are visible and Paint gives the colours and the
 * glitter. The two animation calls come after Set, as the payback one depends on what Set left
 * visible.
 */
#include "ui/screens/shop/PurchasedWidget.h"

#include "core/text/LocalizeUtil.h"
#include "data/economy/CurrencyText.h"
#include "logic/items/ItemData.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotion.h"
#include "logic/social/emotions/Emotional.h"
#include "net/messages/shop/Shop.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/effects/highlights/Glitter.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(PurchasedWidget, _bgSprite, _textLabel, _newObject, _iconSprite, _itemTexture, _levelLabel,
                 _tweenerPlayer, _mileageLabel, _mileageTweener, _colorNormal, _colorRare);

void PurchasedWidget::Paint(bool rare) {
    const WidgetColor& colors = rare ? _colorRare : _colorNormal;
    _bgSprite->SetColor(colors.Background);
    _iconSprite->SetColor(colors.Icon);
    // Switched off explicitly too, because a card taken again from the pool may have glittered for
    // its previous result.
    if (rare)
        Glitter::On(_iconSprite.Get());
    else
        Glitter::Off(_iconSprite.Get());
}

void PurchasedWidget::Set(const Messages::Purchase& result) {
    // Cards are reused, so all optional parts are hidden first and each branch turns on just what
    // it needs.
    _mileageLabel->GetNode()->SetActive(false);
    _levelLabel->GetNode()->SetActive(false);
    _newObject->SetActive(false);
    _itemTexture->GetNode()->SetActive(false);
    _iconSprite->GetNode()->SetActive(false);
    if (const auto* item = result.Content.As<Messages::ItemPurchaseContent>()) {
        const ItemData data(item->Item);
        _textLabel->SetText(data.Name);
        _itemTexture->GetNode()->SetActive(true);
        _itemTexture->SetIcon(data);
        _levelLabel->GetNode()->SetActive(true);
        _levelLabel->SetText(LocalizeUtil::FormatLevel(data.Level));
        _newObject->SetActive(true);
        Paint(false);
        return;
    }
    const auto* emotion = result.Content.As<Messages::EmotionPurchaseContent>();
    // The motion stays null when the content is no emotion, when the social system does not exist,
    // or when the lookup finds nothing; the tests on motion below cover all three.
    const auto* motion = emotion && SocialSystem::HasInstance()
                             ? SocialSystem::Instance()->Emotional().GetMotion(emotion->Emotion)
                             : nullptr;
    if (!emotion) {
        // Content of any other type leaves just the purchase's id on a card in normal colours.
        _textLabel->SetText(result.Id);
        Paint(false);
        return;
    }
    // A motion that the catalogue does not hold shows its key, like a common one.
    _textLabel->SetText(motion ? motion->Name : emotion->Emotion);
    _iconSprite->GetNode()->SetActive(true);
    _iconSprite->SetSpriteName("icon_emotionbook");
    // An unknown motion counts as not owned, so it gets the new marker and no payback.
    const bool owned = motion && motion->Available();
    _newObject->SetActive(!owned);
    // The payback shows for an owned motion worth at least 1; an owned motion with 0 has neither
    // marker nor mileage.
    if (owned && motion->PaybackMileage >= 1) {
        _mileageLabel->GetNode()->SetActive(true);
        _mileageLabel->SetText(
            CurrencyText::CurrencyFormat(motion->PaybackMileage, Shared::Economy::Currency::CashshopMileage));
    }
    Paint(motion && motion->IsRare());
}

void PurchasedWidget::PlayAnimation(float delay) {
    // Rewound before the delayed start, so that a reused card does not wait in the end state of
    // its last run.
    _tweenerPlayer->ResetToFirst();
    _tweenerPlayer->Play(delay);
}

void PurchasedWidget::PlayPaybackAnimation(float delay) {
    // The label's own active flag, set by Set, tells whether there is a payback, so the list can
    // call this for each card without checking.
    if (!_mileageLabel->GetNode()->IsActiveSelf()) return;
    _mileageTweener->ResetToFirst();
    _mileageTweener->Play(delay);
}

} // namespace Tarvish
