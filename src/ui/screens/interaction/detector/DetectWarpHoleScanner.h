// The results of a warp-hole search, swept out by the radar: one arrow a turn, nearest first, then a fade once the
// last has been shown for a few turns.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "net/messages/map/Exploration.h"
#include "ui/toolkit/ListObjectPool.h"

#include <vector>

namespace Tarvish {

class DetectWarpHoleArrow;
class DetectWarpHoleRadar;
class TweenAlpha;

class DetectWarpHoleScanner : public Component {
    COMPONENT(DetectWarpHoleScanner, Component)

public:
    /// Orders results by their whole distance from a point.
    struct SearchResultCompare {
        Vector3 Position{};
        int Compare(const Messages::SearchResult& x, const Messages::SearchResult& y) const;
        int GetDistance(const Messages::SearchResult& result) const;
    };

    /// Raised when the scanner hides.
    Event<> Finished;

    void Init();
    void Show(std::vector<Messages::SearchResult> results, Vector3 position);
    void Hide();
    void UpdatePosition(Vector3 position);
    bool IsShow() const { return _isShow; }

    void SetSearchResults(std::vector<Messages::SearchResult> results, Vector3 position);
    void UpdateArrows(Vector3 position);
    void ShowCurrentArrow(int index);
    void ShowPreviousArrows(int index);
    void BeginFadeOut();
    static int GetAdditionalCountBySkill();

    /// The arrows in use, nearest result first.
    const ListObjectPool<DetectWarpHoleArrow>& Arrows() const { return _detectWarpHoleArrows; }
    const DetectWarpHoleRadar& Radar() const { return *_detectWarpHoleRadar; }

private:
    void OnFadedOut();

    Link<DetectWarpHoleRadar> _detectWarpHoleRadar;
    Link<TweenAlpha> _tweenAlphaFadeOut;
    ListObjectPool<DetectWarpHoleArrow> _detectWarpHoleArrows;
    std::vector<Color> _arrowColors;
    int _preSpinCount = 1;
    int _postSpinCount = 2;
    int _additionalSpinCount = 0;
    bool _isShow = false;
    SearchResultCompare _compare;
};

} // namespace Tarvish
