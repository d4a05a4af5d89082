// Holds a scene's loading curtains, shows one of them at a time, and tells the game how far it has come.
#pragma once

#include "ui/screens/curtains/LoadingCurtainBase.h"

#include <vector>

namespace Tarvish {

/// It covers its scene from the start, and raises the arrival curtain unless another has been asked for by then.
class LoadingCurtainGroup : public Component {
    COMPONENT(LoadingCurtainGroup, Component)

public:
    /// Makes the next arrival use the prologue's curtain.
    static inline bool IsFirstPlayAfterCreatePlayer = false;
    /// How many curtains have closed since the program started.
    static int LoadingCount();

    /// Each entry runs once, when the shown curtain next reports Open, Closing or Closed.
    std::vector<Callback<>> LoadingStarted;
    std::vector<Callback<>> FadeOutStarted;
    std::vector<Callback<>> FadeOutFinished;

    /// Takes the place of the curtain that is up, even of the same one. Without such a curtain the loading counts as
    /// finished, and the result is null.
    template <class T>
    T* Show() {
        T* curtain = GetCurtain<T>();
        ShowCurtain(curtain);
        return curtain;
    }

    template <class T>
    T* GetCurtain() const {
        return GetNode()->GetInChildren<T>(Inactive::Include);
    }

    bool IsVisible() const { return GetNode()->IsActiveSelf(); }
    void SetVisible(bool visible) { GetNode()->SetActive(visible); }
    bool IsFadeoutStarted() const { return _isFadeoutStarted; }
    std::vector<Callback<>>& CallbacksOf(LoadingState state);

private:
    void OnAwake() override;
    void OnStart() override;
    void ShowCurtain(LoadingCurtainBase* curtain);
    void OnLoadingStateChanged(LoadingState state);

    /// Covers the scene until its first curtain is up.
    Link<Node> _bg;
    bool _hasShownCurtain = false;
    bool _isFadeoutStarted = false;
};

} // namespace Tarvish
