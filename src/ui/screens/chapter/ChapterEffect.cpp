/*
 * Queues title cards and plays them one at a time: Set only appends a request, Play takes the
 * oldest, and the card ends through OnFinish or goes back to the queue through Stop.
 */
#include "ui/screens/chapter/ChapterEffect.h"

#include "audio/SoundManager.h"
#include "engine/base/Time.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ChapterEffect, _tweeners, _titleLabel, _subtitleLabel, _sound);

void ChapterEffect::Set(std::string title, std::string subtitle, Callback<> finished) {
    // The time of the request becomes its At, which NextAt reports for the oldest one waiting.
    _queue.Waiting.push_back({{Time::Now()}, std::move(title), std::move(subtitle), std::move(finished)});
}

void ChapterEffect::Play() {
    if (!_queue.TakeNext()) return;
    _titleLabel->SetText(_queue.Current->Title);
    if (_subtitleLabel) _subtitleLabel->SetText(_queue.Current->SubTitle);
    if (!_sound.empty()) SoundManager::PlayEvent(_sound);
    ShowCard(HideKey);
    _tweeners->Play(true, {this, &ChapterEffect::OnFinish});
}

void ChapterEffect::Stop() {
    _tweeners->Stop();
    _queue.PutBack();
    HideCard(HideKey);
}

// The request's callback runs inside Finish, before the card is hidden.
void ChapterEffect::OnFinish() {
    if (_queue.Finish()) HideCard(HideKey);
}

} // namespace Tarvish
