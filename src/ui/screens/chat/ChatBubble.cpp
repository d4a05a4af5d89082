#include "ui/screens/chat/ChatBubble.h"

#include "actors/character/CharacterBehavior.h"
#include "actors/character/ChatableBase.h"
#include "engine/base/Time.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ChatBubble, _mainWidget, _nameLabel, _commentLabel, _sttIcon, _arrowWidget, _paddingTop,
                 _paddingBottom, _paddingLeft, _paddingRight, _betweenNameAndComment, _screenPadding, _arrowSize,
                 _worldOffset);

namespace {
constexpr auto DictationColor = "5E553E";
constexpr auto CommentColor = "000000";
} // namespace

void ChatBubble::Set(CharacterBehavior* speaker, const std::string& name, const std::string& comment,
                     bool isDictation) {
    _speaker = speaker;
    _id = speaker ? speaker->GetChatableBase().EntityId() : std::string();
    _nameLabel->GetNode()->SetActive(!name.empty());
    _nameLabel->SetText(name);
    _commentLabel->SetText("[" + std::string(isDictation ? DictationColor : CommentColor) + "]" + comment + "[-]");
    if (_sttIcon) _sttIcon->GetNode()->SetActive(isDictation);
    Resize();
}

void ChatBubble::Resize() {
    const bool named = _nameLabel->GetNode()->IsActiveSelf();
    const int nameHeight = named ? _nameLabel->Height() + _betweenNameAndComment : 0;
    const int height = nameHeight + _commentLabel->Height() + _paddingTop + _paddingBottom;
    const int width = std::max(named ? _nameLabel->Width() : 0, _commentLabel->Width()) + _paddingLeft + _paddingRight;
    _mainWidget->SetDimensions(width, height);
    const float top = height / 2.0f - _paddingTop;
    const float left = -width / 2.0f + _paddingLeft;
    _nameLabel->GetNode()->SetLocalPosition({left, top, 0});
    _commentLabel->GetNode()->SetLocalPosition({left, top - nameHeight, 0});
    _maxXPos = UIManager::SafeWidth() / 2 - width / 2 - 2 * _screenPadding;
    _maxYPos = UIManager::SafeHeight() / 2 - height / 2 - 2 * _screenPadding;
}

void ChatBubble::Show(float duration) {
    GetNode()->SetActive(true);
    CalcPosition();
    _hideAt = duration > 0 ? Time::Now() + duration : 0;
}

void ChatBubble::Hide() {
    GetNode()->SetActive(false);
}

ChatableBase* ChatBubble::Chatter() const {
    return _speaker ? &_speaker->GetChatableBase() : nullptr;
}

void ChatBubble::OnLateUpdate() {
    if (_hideAt > 0 && Time::Now() >= _hideAt) return Hide();
    if (_id.empty()) return;
    if (!_speaker) return Hide();
    CalcPosition();
}

void ChatBubble::CalcPosition() {
    const ChatableBase* chatter = Chatter();
    if (!chatter) return;
    // The bubble stands above its speaker, its arrow pointing down at them.
    const Vector3 target = MainCamera::WorldToTesselPos(chatter->ChatterPosition() + _worldOffset, GetNode()->Parent());
    Vector3 center = target + Vector3{0, _mainWidget->Height() / 2.0f + _arrowSize, 0};
    if (AlwaysInScreen) {
        center.x =
            std::clamp(center.x, -static_cast<float>(std::max(_maxXPos, 0)), static_cast<float>(std::max(_maxXPos, 0)));
        center.y =
            std::clamp(center.y, -static_cast<float>(std::max(_maxYPos, 0)), static_cast<float>(std::max(_maxYPos, 0)));
    }
    GetNode()->SetLocalPosition({center.x, center.y, 0});
    const float dx = target.x - center.x;
    const bool arrowFits = std::abs(dx) < _mainWidget->Width() / 2.0f - _arrowSize && target.y < center.y;
    _arrowWidget->SetActive(arrowFits);
    if (arrowFits) _arrowWidget->SetLocalPosition({dx, -(_mainWidget->Height() / 2.0f - 2), 0});
}

void ChatBubble::OnDisable() {
    _hideAt = 0;
    Disabled.Raise(this);
}

} // namespace Tarvish
