// The progress of the downloads that the game needs before it can start: a bar and a count of files.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class ProgressBar;
class UILabel;

class PrerequisiteLoader : public Component {
    COMPONENT(PrerequisiteLoader, Component)

public:
    int TotalCount = 0;

    /// A file is begun, or tried again.
    void ProgressChanged(int count, int retryCount, const std::string& fileName);
    /// How much of that file has come, from 0 to 1.
    void DetailedProgressChanged(float progress);

private:
    Link<ProgressBar> _loadingSlider;
    Link<UILabel> _loadingProgress;
    std::string _lastFileName;
    int _lastCount = 0;
};

} // namespace Tarvish
