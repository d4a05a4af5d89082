#include "ui/framework/controls/gauges/PrerequisiteLoader.h"

#include "app/GameManager.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "ui/toolkit/scrolling/ProgressBar.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(PrerequisiteLoader, _loadingSlider, _loadingProgress);

void PrerequisiteLoader::ProgressChanged(int count, int retryCount, const std::string&) {
    constexpr int MostDots = 5;
    // A file's own name says nothing to a player: the line counts the files, and dots show a file tried again.
    _retryDots = retryCount > 0 ? std::string(retryCount % MostDots + 1, '.') : std::string();
    _lastCount = count;
    _loadingSlider->SetValue(TotalCount < 1 ? 1 : static_cast<float>(count) / TotalCount);
    DetailedProgressChanged(0);
}

void PrerequisiteLoader::DetailedProgressChanged(float progress) {
    // A visitor fetches what the host's island is made of.
    std::string text = GameManager::VisitsHost
                           ? L10N::T::_("친구 섬의 파일을 받는 중: {0} / {1}", _lastCount, TotalCount)
                           : L10N::T::_("다운로드 중: {0} / {1}", _lastCount, TotalCount);
    if (Debug::IsDebugBuild()) text += L10N::T::Format(" ({0:0.0}%)", progress * 100);
    _loadingProgress->SetText(text + _retryDots);
}

} // namespace Tarvish
