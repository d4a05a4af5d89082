/*
 * Runs the communication button, which shows either an emoticon or, while drawing, the pen, and
 * wires the quick chat and keyboard buttons beside it. A click opens or closes the selector and a
 * long press plays the emoticon shown; while drawing, both only end that mode. SetEmoticonButton
 * keeps _playedLastEmoticon and the button's picture together, and EnableDrawMode changes between
 * pen and emoticon. The drawing flag itself lives in InputSystem, so the handlers ask there
 * instead of keeping a copy.
 */
#include "ui/screens/hud/BottomMenuWidget.h"

#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "logic/input/InputSystem.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "ui/framework/controls/badges/NotificationControl.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatInputGroup.h"
#include "ui/screens/chat/ChattingGroup.h"
#include "ui/screens/chat/QuickChatSelector.h"
#include "ui/screens/emotions/EmoticonWidget.h"
#include "ui/screens/emotions/EmotionSelector.h"
#include "ui/screens/hud/CommunicationButtonBase.h"
#include "ui/screens/map/MapContext.h"
#include "ui/screens/map/MapPositionParser.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(BottomMenuWidgetBase, _communicationButton, _emotionNewSprite, _quickChatButton, _chatNewCount);
DEFINE_COMPONENT(BottomMenuWidget, _keyboardButton);

namespace {

/// Above the button's top edge.
constexpr Vector2 SelectorOffset{0, 12};
/// The pen's picture on the button while the drawing mode is on.
constexpr std::string_view PenSprite = "button_hud_pen";
/// The comment stands this far above its button.
constexpr float CommentGap = 10;

Logic::Social::Emotional& Collection() {
    return SocialSystem::Instance()->Emotional();
}

} // namespace

// Null while there is no popup group, so callers test the result before they use it.
EmotionSelector* BottomMenuWidgetBase::Selector() const {
    PopupGroup* holder = UIManager::Popup();
    return holder ? holder->FindTooltip<EmotionSelector>() : nullptr;
}

bool BottomMenuWidgetBase::IsEmotionSelectorVisible() const {
    // One not made yet has never shown.
    const PopupGroup* holder = UIManager::Popup();
    const EmotionSelector* selector = holder ? holder->FindMadeTooltip<EmotionSelector>() : nullptr;
    return selector && selector->IsVisible();
}

// Null when there is no selector or when it has no cell for the key.
Node* BottomMenuWidgetBase::FindEmoticonWidget(std::string_view emoticonKey) const {
    EmotionSelector* selector = Selector();
    EmoticonWidget* cell = selector ? selector->FindNode(std::string(emoticonKey)) : nullptr;
    return cell ? cell->GetNode() : nullptr;
}

void BottomMenuWidgetBase::OnStart() {
    auto& collection = Collection();
    collection.EmoticonNotification.Changed.Add(this, &BottomMenuWidgetBase::RefreshNewMark);
    collection.MotionNotification.Changed.Add(this, &BottomMenuWidgetBase::RefreshNewMark);
    collection.Changed.Add(this, [this] {
        // _playedLastEmoticon stays null when no emoticon was available; a change of the
        // collection is then the chance to try again. A chosen emoticon is left alone, and so is
        // the pen while drawing.
        if (!_playedLastEmoticon && !InputSystem::Instance()->DrawMode()) SetEmoticonButton(nullptr, false);
    });
    // The events above tell of later changes only, so the present state is read once by hand.
    RefreshNewMark();
    _communicationButton->Initailize({this, &BottomMenuWidgetBase::OnClickCommunicationButton},
                                     {this, &BottomMenuWidgetBase::OnLongpressComuunicationButton});
    SetEmoticonButton(nullptr, false);
    // The selector plays the emoticon itself; the button only shows it.
    EmotionSelector::EmoticonClicked.Add(
        this, [this](Logic::Social::Emoticon* emoticon) { SetEmoticonButton(emoticon, false); });
    // The pen works as a switch: picked while drawing, it ends the mode. The selector closes
    // either way.
    EmotionSelector::PenClicked.Add(this, [this] {
        EnableDrawMode(!InputSystem::Instance()->DrawMode());
        if (EmotionSelector* selector = Selector()) selector->Hide();
    });
    if (_chatNewCount) _chatNewCount->SetNotification(&SocialSystem::Instance()->ConversationsNewCount);
}

void BottomMenuWidgetBase::OnDestroy() {
    // The test looks only at a selector already made, so there is one to hide when it passes.
    if (IsEmotionSelectorVisible()) Selector()->Hide();
}

void BottomMenuWidgetBase::OnClickCommunicationButton() {
    // Comes before the selector is looked at, so that the click which ends drawing does not open
    // it as well.
    if (InputSystem::Instance()->DrawMode()) return EnableDrawMode(false);
    EmotionSelector* selector = Selector();
    if (!selector) return;
    if (selector->IsVisible()) return selector->Hide();
    selector->Direction = TooltipBase::TooltipDirection::Vertical;
    selector->Sign = 1;
    selector->HideIgnoreParent = _communicationButton->GetNode();
    selector->Show(_communicationButton->GetNode(), SelectorOffset);
}

void BottomMenuWidgetBase::OnLongpressComuunicationButton() {
    if (InputSystem::Instance()->DrawMode()) return EnableDrawMode(false);
    // With nothing played yet this passes null, and the first available emoticon is played
    // instead.
    SetEmoticonButton(_playedLastEmoticon, true);
}

void BottomMenuWidgetBase::SetEmoticonButton(Logic::Social::Emoticon* emoticon, bool play) {
    // Null asks for the first available emoticon. If there is none either, the button and the
    // remembered emoticon stay as they were and nothing is played.
    if (!emoticon) emoticon = Collection().FirstAvailableEmoticon();
    if (!emoticon) return;
    // Stored after the fallback, so that a later long press plays the very emoticon the button
    // shows.
    _playedLastEmoticon = emoticon;
    if (play) SocialSystem::Instance()->PlayEmoticon(emoticon);
    _communicationButton->Set(emoticon->UIIcon);
}

void BottomMenuWidgetBase::RefreshNewMark() {
    _emotionNewSprite->SetActive(Collection().HasNewNotifiaction());
}

void BottomMenuWidgetBase::EnableDrawMode(bool on) {
    // Set before the fill starts below, whose condition reads this flag and would otherwise find
    // the mode already off.
    InputSystem::Instance()->SetDrawMode(on);
    if (!on) {
        // Back to the first emoticon, not to the one played last.
        _playedLastEmoticon = nullptr;
        SetEmoticonButton(nullptr, false);
        return;
    }
    _communicationButton->Set(PenSprite);
    _communicationButton->StartFillAmount(DrawTime, [] { return InputSystem::Instance()->DrawMode(); },
                                          {this, &BottomMenuWidgetBase::OnDrawModeEnded});
    // Given the same time as the fill, so the hint lasts no longer than a full turn of drawing.
    SetButtonComment(_communicationButton->Button().Widget(), L10N::T::_("그림채팅 모드"),
                     L10N::T::_("그림을 그리면 주위 사람들이 볼 수 있습니다."), DrawTime);
}

// When the button has already ended the mode, this repeats the same steps with the same result:
// flag off, first emoticon shown.
void BottomMenuWidgetBase::OnDrawModeEnded() {
    // However it ended, by time, by the button or by the corner hiding, the emoticon comes back.
    EnableDrawMode(false);
}

void BottomMenuWidgetBase::SetButtonComment(UIWidget* button, const std::string& title, const std::string& comment,
                                            float seconds) {
    // Either text alone is enough for a comment; only with both empty is nothing shown.
    if (!button || (title.empty() && comment.empty())) return;
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set(title, comment);
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    // Shown before it is placed, so that the position set at the end replaces whatever Show chose.
    tooltip->Show(button, {0, 20}, seconds);
    // Its bottom edge just above the button, left-aligned with it.
    UIWidget& box = tooltip->Widget();
    Node* node = box.GetNode();
    const Vector3 corner = button->WorldCorners()[1];
    // The corner is in world space but the node's position is relative to its parent, so it is
    // converted where there is one.
    const Vector3 at = node->Parent() ? node->Parent()->ToLocal(corner) : corner;
    const Box2 local = box.LocalBox();
    // Subtracting the box's minimum makes the result independent of its pivot. With the corner at
    // (100, 50) and a minimum of (-80, -20) the node goes to (180, 80), which puts the left edge
    // at 100 and the bottom edge at 60, CommentGap above the button.
    node->SetLocalPosition({at.x - local.Min.x, at.y + CommentGap - local.Min.y, node->LocalPosition().z});
}

void BottomMenuWidgetBase::ShowQuickChats() {
    auto* quickChat = UIManager::Popup() ? UIManager::Popup()->Tooltip<QuickChatSelector>() : nullptr;
    // The list is placed by the button, so without one it is not shown.
    if (!quickChat || !_quickChatButton) return;
    quickChat->ParentTarget = _quickChatButton->Widget();
    quickChat->HideIgnoreParent = _quickChatButton->GetNode();
    quickChat->Show();
}

void BottomMenuWidgetBase::OnClickQuickChat(std::string_view phrase) {
    // Each phrase is given the player's position as its argument; where no map context exists, the
    // argument is an empty text.
    const std::string position = MapContext::HasInstance()
                                     ? MapPositionParser::ToString(MapContext::Instance()->HumanePosition())
                                     : std::string();
    SocialSystem::Instance()->QuickSay(L10N::T::_(phrase, position), false);
}

void BottomMenuWidget::OnStart() {
    BottomMenuWidgetBase::OnStart();
    // The button is optional in the layout, and without it neither the chat window nor the quick
    // phrases are wired here.
    if (_quickChatButton) {
        _quickChatButton->Clicked.Add(this, [] {
            // Opens a chat window that can be found; when there is none, the click does nothing.
            if (auto* chat = UIManager::FindScript<ChattingGroup>()) chat->Open();
        });
        _quickChatButton->LongPressed.Add(this, &BottomMenuWidget::ShowQuickChats);
        QuickChatSelector::QuickChatClicked.Add(this, &BottomMenuWidget::OnClickQuickChat);
    }
    if (_keyboardButton) {
        // The keyboard's own line; a PC types into the chat window.
        _keyboardButton->GetNode()->SetActive(Platform::Instance().IsMobile());
        _keyboardButton->Clicked.Add(this, [] { UIManager::Open<ChatInputGroup>(); });
    }
}

} // namespace Tarvish
