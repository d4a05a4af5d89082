#include "ui/screens/chapter/ChapterEffect.h"

#include "audio/SoundManager.h"
#include "engine/base/Time.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ChapterEffect, _tweeners, _titleLabel, _subtitleLabel, _sound);

namespace {
constexpr float FadeSeconds = 0.3f;
} // namespace

void ChapterEffect::Set(std::string title, std::string subtitle, Callback<> finished) {
    _arguments.push_back({Time::Now(), std::move(title), std::move(subtitle), std::move(finished)});
}

std::optional<double> ChapterEffect::NextAt() const {
    if (_arguments.empty()) return std::nullopt;
    return _arguments.front().At;
}

void ChapterEffect::Play() {
    if (_arguments.empty()) return;
    _current = std::move(_arguments.front());
    _arguments.erase(_arguments.begin());
    _titleLabel->SetText(_current->Title);
    if (_subtitleLabel) _subtitleLabel->SetText(_current->SubTitle);
    if (!_sound.empty()) SoundManager::PlayEvent(_sound);
    OnShow();
    _tweeners->Play(true, {this, &ChapterEffect::OnFinish});
}

void ChapterEffect::Stop() {
    _tweeners->Stop();
    if (_current) _arguments.insert(_arguments.begin(), *std::exchange(_current, std::nullopt));
    OnStop();
}

void ChapterEffect::OnShow() {
    GetNode()->SetActive(true);
    if (UIBase* parent = Parent())
        parent->GetVisibleController().HideExceptForMe(true, std::string(HideKey), FadeSeconds);
}

void ChapterEffect::OnStop() {
    GetNode()->SetActive(false);
    if (UIBase* parent = Parent())
        parent->GetVisibleController().HideExceptForMe(false, std::string(HideKey), FadeSeconds);
}

void ChapterEffect::OnFinish() {
    if (!_current) return;
    const Callback<> finished = std::move(_current->OnFinish);
    _current.reset();
    finished();
    OnStop();
}

UIBase* ChapterEffect::Parent() {
    if (!_parent) _parent = GetNode()->GetInParents<UIBase>();
    return _parent.Get();
}

} // namespace Tarvish
