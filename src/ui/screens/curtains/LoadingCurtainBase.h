// The base of the covers that hide the world while something slow happens.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "ui/screens/curtains/LoadingState.h"

namespace Tarvish {

class UIWidget;

/// A curtain is a child of the LoadingCurtainGroup, which activates it. It reports Open as it comes up, and ends with
/// FadeOutAndClose.
class LoadingCurtainBase : public Component {
    COMPONENT(LoadingCurtainBase, Component)

public:
    using LoadingState = Tarvish::LoadingState;

    /// The last WaitForChunkLoading gave up. The game is on its way to the title, and the curtain must stay as it is.
    static inline bool IsChunkLoadFailed = false;

    Callback<void(LoadingState)> StateChanged;
    /// Of one fade, in seconds.
    float Duration = 0.5f;

    /// It carries the curtain's alpha.
    UIWidget* Widget() const;
    LoadingState State() const { return _state; }
    /// Shown and not yet closed: neither replaced by another curtain nor gone.
    bool IsUp() const { return IsActiveAndEnabled() && _state != LoadingState::Closed; }
    /// Another curtain has taken this one's place while it was up, which stopped its routines: whatever it held for
    /// its caller to run under it runs now, or its caller would wait for good.
    void Replaced() { OnReplaced(); }

protected:
    void SetState(LoadingState state);
    /// What a curtain that is replaced runs at once of what it held for its caller.
    virtual void OnReplaced() {}

    Routine Fadein() { return Fade(0, 1); }
    Routine Fadeout() { return Fade(1, 0); }
    /// Reports Closing, fades out, and reports Closed, which deactivates the curtain.
    Routine FadeOutAndClose();
    /// Waits for the land around the player, for at most a minute of real time, and a quarter of one without any
    /// progress.
    static Routine WaitForChunkLoading();
    /// Waits until `isIn` holds, as WaitForChunkLoading waits for the land, and tells whether it gave up instead.
    static Routine AwaitLand(bool (*isIn)(), bool* isMissing);
    /// For a curtain that fills the screen with an opaque picture: from its OnEnable, the world under it is not drawn
    /// while it is up and opaque, but in the frames that DrawWorldUnder asks for. Its OnDisable calls Uncover.
    void Cover();
    void Uncover();
    /// The next frame draws the world under the curtain: what the driver makes for its first drawing, programs above
    /// all, is made while the curtain still hides it.
    Routine DrawWorldUnder();
    /// Once the world has been drawn under the curtain as it lifts, whatever that drawing did not use is out of view:
    /// the sheets and grounds of the island's far parts, loaded ahead of view. Their decoded pixels are let go of then,
    /// rather than held through the island's first seconds beside all that its first frames and screens make; each is
    /// decoded again when first drawn, as one that waited long is. Nothing is let go of after a frame that drew
    /// nothing.
    void LetGoOfPicturesOutOfView() const;

private:
    Routine Fade(float from, float to);
    bool CoversScreen() const;

    LoadingState _state = LoadingState::Open;
    bool _drawsWorld = false;
    /// The last DrawWorldUnder's frame was drawn.
    bool _drewWorld = false;
};

} // namespace Tarvish
