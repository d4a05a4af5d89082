// A widget that shows a model, given by description. It fades in, and with a collider it turns when dragged.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Etc.h"
#include "engine/base/Callback.h"
#include "engine/math/Bounds.h"
#include "ui/toolkit/events/PointerHandler.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Tarvish {

namespace Messages {
struct ArtifactDisplay;
struct PlayerDisplay;
} // namespace Messages

class ModelComponent;
class UIModelRender;

/// It hides itself until it is first given a model, and drops the model whenever it is switched off. Of several
/// requests only the last one is ever shown.
class UIModelViewer : public UITexture, public virtual PointerHandler {
    COMPONENT(UIModelViewer, UITexture)

public:
    struct Arguments {
        /// The camera's pitch.
        float CameraAngle = 0;
        /// The model's yaw from the camera's: at 180 they face each other.
        float Rotation = 0;
        /// On the size that fits the view.
        std::optional<float> Scale;
        /// What is to fit, if not the model's largest part.
        std::optional<Tarvish::Bounds> Bounds;
        /// Where the view rests, from the model's feet (0) to its top (1).
        std::optional<float> YPivot;
        /// Called before the model is framed.
        Callback<void(Node* model)> Loaded;
    };

    /// Any template or model among the assets. One that is missing leaves the viewer empty.
    void SetPlainModel(std::string_view assetPath, Arguments arguments);
    void SetPlayerModel(bool isMale, const Messages::PlayerDisplay& display, const Arguments& arguments);
    /// What a structure looks like, as its record and its blueprint tell.
    struct ArtifactArguments {
        const Messages::ArtifactDisplay* Display = nullptr;
        Point2 Size{1, 1};
        int Stories = 0;
        bool HasRoof = true;
        Shared::Etc::Rotation Rotation = Shared::Etc::Rotation::None;
        bool IsModular = false;
    };
    /// Builds the structure's models afresh, framed by its footprint and storeys unless the arguments say otherwise. A
    /// structure does not turn by a drag: its front is the side the player built it to face.
    void SetArtifactModel(const ArtifactArguments& artifact, Arguments arguments);
    /// The box a structure is framed by when the arguments give none: its footprint and floors with a margin, centred
    /// on the origin.
    static Tarvish::Bounds ArtifactFrame(Point2 size, int stories);
    /// Takes the particle systems out of a structure on show and switches off its light masks and multiplied overlays.
    static void RemoveParticle(Node& model);
    /// The models of the structure shown; null for any other model.
    ModelComponent* ArtifactModels() const { return _artifactModels.get(); }
    /// Loops the first of these motions of an animal's framework that it has, such as "move_motion_sets", else
    /// "stand"; an aged animal shows its age.
    static void DefaultAnimalPlay(Node* model, std::initializer_list<std::string_view> keys, bool old = false);
    /// Plays an animal's first motion of `enter` once, such as "idle", then loops its first motion of `state`, such
    /// as "stand"; without an `enter` motion it loops `state` at once.
    static void DefaultAnimalPlay(Node* model, std::string_view enter, std::string_view state, bool old = false);
    /// The same for the animal shown, as it is.
    void SetAnimalAnimation(std::string_view enter, std::string_view state);
    /// Shows an animal lying dead, in the last frame of its "dead" motion, aged when it was.
    static void DefaultDeadAnimalPlay(Node* model, bool old = false);
    /// Puts a ridable pet's saddle on before it is shown.
    static void SetupSaddle(Node* model);
    void Clear();
    /// Keeps a viewer that has no model yet from hiding itself.
    void Init() { _isInit = true; }

    Node* ModelObject() const { return _modelObject; }
    UIModelRender* ModelRender() const;

    void OnDrag(Vector2 delta) override;
    bool KeepsDrags() const override { return ModelObject() != nullptr && !_artifactModels && TurnsByDrag; }

    /// A figure that must keep its pose, such as one lying dead, is not turned by a drag.
    bool TurnsByDrag = true;

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    /// A widget of a new shape, such as a panel on a turned phone, has its picture drawn afresh in that shape.
    void OnSizeChanged() override;

    void BeginRequest();
    void SetModelObject(Node* model, const Arguments& arguments);
    /// Puts the model on a stage and shows the stage's picture.
    void Frame(const Arguments& arguments);

    Ref<Node> _modelObject;
    std::unique_ptr<ModelComponent> _artifactModels;
    Ref<UIModelRender> _modelRender;
    /// A model given while the viewer was switched off waits, hidden, to be framed when it is switched on.
    std::optional<Arguments> _pending;
    bool _isInit = false;
    int _loadedFrame = 0;
    /// Counts the requests.
    int _version = 0;
};

/// Turns a model about its own upright axis, so that its near side follows a drag.
void TurnByDrag(Node& model, Vector2 delta);

} // namespace Tarvish
