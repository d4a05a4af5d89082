/*
 * Plays the large banners from a list set up on the component. Show sizes the store of effects on
 * its first call, has Make clone a banner under this node the first time its type comes, hides the
 * other clones, writes the two labels and restarts the tween with its sound. An effect stands in
 * _effects at the index of its source in _effectList, and a clone once made is reused.
 */
#include "ui/screens/alarms/AlarmWar.h"

#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(AlarmWar, _effectList);

namespace {

using L10N::T::_;

struct Texts {
    const char* Subject;
    const char* Comment;
};

/// By type.
constexpr Texts TextsOf[] = {
    {"거점 점령", "거점을 점령했습니다!"},
    {"방어 실패", "거점을 빼앗겼습니다."},
    {"전쟁 시작", "보호기간이 종료되었습니다."},
    {"방어 성공", "성공적으로 거점을 방어했습니다."},
    {"전쟁 종료", "이 거점의 전쟁 기간이 종료되었습니다."},
    {"전쟁 종료", "<em>{0}</em> 부족이 거점 점령에 성공하였습니다."},
};

UILabel* LabelOf(Node& banner, std::string_view name) {
    Node* child = banner.FindDescendant(name);
    return child ? child->Get<UILabel>() : nullptr;
}

/// No text has more than the one placeholder. Its argument is a tribe's name, which players choose.
std::string Text(const char* source, const std::optional<std::vector<std::string>>& arguments) {
    const std::string text = _(source);
    return arguments && !arguments->empty() ? L10N::T::Format(text, EscapeMarkup(arguments->front())) : text;
}

// An empty text leaves the label with the words it already had.
void SetText(UILabel* label, const std::string& text) {
    if (label && !text.empty()) label->SetText(text);
}

} // namespace

void AlarmWar::Init() {
    if (std::exchange(_isInit, true)) return;
    // Sized only once, so that clones outlive later calls; Show tests its index against this size.
    _effects.assign(_effectList.size(), {});
}

void AlarmWar::Make(size_t index) {
    EffectObject& made = _effects[index];
    // Set even if no source follows, so that a type without one is not made again at each call;
    // Show then passes over it, sound included.
    made.Valid = true;
    made.Sound = _effectList[index].Sound;
    const TweenerPlayer* source = _effectList[index].Obj.Get();
    if (!source) return;
    Node* copy = source->GetNode()->Clone(GetNode());
    made.Object = copy->Get<TweenerPlayer>();
    made.Subject = LabelOf(*copy, "Label_Subject");
    made.Comment = LabelOf(*copy, "Label_Comment");
}

void AlarmWar::Show(BannerType type, std::optional<std::vector<std::string>> subjectArguments,
                    std::optional<std::vector<std::string>> commentArguments) {
    Init();
    const auto index = static_cast<size_t>(type);
    // Leaves before anything is hidden: with four banners in the list, index 5 changes nothing and
    // a running banner goes on.
    if (index >= _effects.size()) return;
    if (!_effects[index].Valid) Make(index);
    for (size_t other = 0; other < _effects.size(); ++other) {
        const EffectObject& effect = _effects[other];
        if (!effect.Valid || !effect.Object) continue;
        if (other != index) {
            effect.Object->GetNode()->SetActive(false);
            continue;
        }
        // The words first: the banner writes what it says to the chat as it starts.
        if (index < std::size(TextsOf)) {
            SetText(effect.Subject.Get(), Text(TextsOf[index].Subject, subjectArguments));
            SetText(effect.Comment.Get(), Text(TextsOf[index].Comment, commentArguments));
        }
        effect.Object->GetNode()->SetActive(true);
        // Rewound before it plays, so that a banner asked for again while it runs starts over.
        effect.Object->ResetToBeginning();
        effect.Object->Play();
        if (!std::string_view(effect.Sound).empty()) SoundManager::PlayEvent(effect.Sound, SoundPosition{});
    }
}

} // namespace Tarvish
