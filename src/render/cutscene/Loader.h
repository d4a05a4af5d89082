// Plays one cut-scene at a time over the game: it loads the scene's object, opens its overlay, switches the world
// camera and the HUD off, and undoes all of it when the scene ends or is skipped.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Owner.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Fields.h"
#include "render/cutscene/CutsceneType.h"
#include "render/cutscene/SceneBase.h"
#include "ui/toolkit/ResourceSingleton.h"

#include <string>
#include <vector>

namespace Tarvish::Cutscene {

class Loader : public ResourceSingleton<Loader>, public Owner {
public:
    static constexpr auto ResourcePath = "cutscene_loader";
    /// The key under which the HUD is hidden.
    static constexpr auto HideKey = "Cutscene";

    /// Ignored while another cut-scene plays: its callback is then never called.
    static void LoadCutscene(Type type, Callback<> ended, SceneBase::Arguments arguments = {});
    /// Ends the cut-scene being played; the skip button runs it too.
    static void UnloadCutscene();
    static SceneBase* Current();
    static bool IsPlaying();

private:
    void OnArrived(Node* instance, Callback<> ended, Type type, SceneBase::Arguments arguments);
    void OnOverlayOpened(SceneBase::Arguments arguments);
    void OnOverlayClosed();

    /// The scene templates, by type.
    std::vector<std::string> _cutscenePath;
    Callback<> _cutsceneEnded;
    Ref<SceneBase> _current;
    bool _closing = false;

public:
    FIELDS(_cutscenePath)
};

} // namespace Tarvish::Cutscene
