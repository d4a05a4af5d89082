// Plays a movie over everything else, in silence. A tap shows a caption, and holding on then skips the movie.
#pragma once

#include "ui/framework/screens/UIBase.h"
#include "ui/toolkit/tweens/Tween.h"

#include <optional>
#include <string>

namespace Tarvish {

class MoviePlayer;
class UILabel;

class FullScreenMovieGroupBase : public UIBase {
    COMPONENT(FullScreenMovieGroupBase, UIBase)

public:
    /// Calls back when the movie has ended, failed or been skipped; at once in a scene without this screen. With
    /// `once`, the player's memory is given up afterwards.
    static void Play(const std::string& address, bool once, Callback<> onFinished = {});

    using UIBase::Open;
    void Open(const std::string& address, bool once, Callback<> onFinished);
    void Stop();

protected:
    void OnStart() override;
    virtual void OnPressBack(Node* area, bool pressed);
    /// Refuses while a movie plays.
    bool TryClose() override;

private:
    void OnUpdate() override;
    void PlayLabelTween();
    void TweenLabel(float from, float to, TweenStyle style);
    Routine CoFinish();

    Link<UILabel> _skipLabel;
    Link<TweenAlpha> _skipLabelTweener;
    /// It takes as long as the hold must last.
    Link<Tween> _skipHoldGauge;
    Link<Node> _loadingIcon;
    Link<MoviePlayer> _mediaPlayer;
    Link<Node> _back;

    /// In game time.
    std::optional<double> _skipLabelFadeTime;
    Callback<> _onFinished;
    RoutineHandle _finishing;
    bool _holdingPress = false;
    bool _finished = false;
    bool _once = false;
};

/// The screen of the template.
class FullScreenMovieGroup : public FullScreenMovieGroupBase {
    COMPONENT(FullScreenMovieGroup, FullScreenMovieGroupBase)
};

} // namespace Tarvish
