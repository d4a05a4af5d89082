/*
 * Shows the count of files on a bar and in a text, to which debug builds add the current file and
 * its percentage.
 */
#include "ui/framework/controls/gauges/PrerequisiteLoader.h"

#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "ui/toolkit/scrolling/ProgressBar.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(PrerequisiteLoader, _loadingSlider, _loadingProgress);

void PrerequisiteLoader::ProgressChanged(int count, int retryCount, const std::string& fileName) {
    constexpr int MostDots = 5;
    // Keeps what follows the last dollar sign; without one, rfind's npos plus 1 wraps to 0 and the
    // whole name stays.
    _lastFileName = fileName.substr(fileName.rfind('$') + 1);
    // The first retry adds two dots, the fourth five and the fifth one again.
    if (retryCount > 0) _lastFileName.append(retryCount % MostDots + 1, '.');
    _lastCount = count;
    _loadingSlider->SetValue(TotalCount < 1 ? 1 : static_cast<float>(count) / TotalCount);
    DetailedProgressChanged(0);
}

void PrerequisiteLoader::DetailedProgressChanged(float progress) {
    std::string text = L10N::T::_("다운로드 중: {0} / {1}", _lastCount, TotalCount);
    if (Debug::IsDebugBuild()) text += L10N::T::Format(" ({0} {1:0.0}%)", _lastFileName, progress * 100);
    _loadingProgress->SetText(text);
}

} // namespace Tarvish
