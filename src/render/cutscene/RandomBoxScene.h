// The opening of a bought random box: the box drops onto its stage, waits for the player to drag along its tape, and
// bursts open; then the shop shows what it held.
#pragma once

#include "render/cutscene/SceneBase.h"

#include "audio/SoundManager.h"
#include "engine/templates/Templates.h"

#include <string>
#include <vector>

namespace Tarvish {
class AnimatingModel;
class AnimationState;
class Camera;
} // namespace Tarvish

namespace Tarvish::Cutscene {

class CameraWiggle;

class RandomBoxScene : public SceneBase {
    COMPONENT(RandomBoxScene, SceneBase)

public:
    static constexpr auto BeginningAnimatioin = "begin";
    static constexpr auto UnboxingAnimation = "looping";
    static constexpr auto EndAnimation = "end";
    static constexpr auto CutsceneBeginning = "ui_random_box_start";
    static constexpr auto UnboxingSound = "ui_random_box_open_parameter";
    static constexpr auto UnboxingBeginningSound = "ui_random_box_open_begin";
    static constexpr auto UnboxingEndSound = "ui_random_box_open_end";
    static constexpr float SoundScale = 100;

    NESTED_ENUM(BoxType, X1 = 0, X10 = 1);

    /// Plays the cut-scene with that box; the callback runs once it has ended or was skipped.
    static void Load(Callback<> ended, BoxType box);
    /// Clamped to -100 .. 100, it drives the sound of the tape.
    static void SetUnboxingSoundSpeed(float speed);

    void Play(Callback<> ended, const Arguments& arguments) override;
    /// A drag over the overlay, in pixels: along the tape it opens the box, back it closes it again.
    void Unbox(float dx, float dy);
    void Blur(float size, float delay, float duration);

    float TapeLength() const { return _tapeLength; }
    AnimatingModel* Box() const { return _boxAnimatingProp; }

private:
    void OnAwake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void OnBoxArrived(Node* box, Callback<> ended);
    Routine CoMain(Callback<> ended);
    Routine CoPlayAnimation(Ref<AnimatingModel> target, std::string name, bool loop, float beginTime, float rate,
                            float exitPoint);
    Routine CoBlur(float size, float delay, float duration);
    void PlayCameraAnimation(const std::string& name);
    void CalculateTapeLength();
    void SlowdownUnboxingAnimationSpeed();
    void PlaySound(std::string_view name);
    AnimationState* UnboxingState() const;

    std::vector<std::string> _boxPath;
    float _blurInFrame = 0.2f;
    float _blurInDuration = 0.3f;
    float _blurOutFrame = 0.9f;
    float _blurOutDuration = 0.4f;
    float _endAnimaitionExitPoint = 0.8f;
    float _sensitivity = 1;
    float _slowdownValue = 0.08f;
    float _unboxingEndPoint = 0.7f;
    float _unboxingSoundSensitivity = 1;
    TemplateRef _stagePrefab;
    TemplateRef _cameraPrefab;
    TemplateRef _effectPrefab;

    Ref<AnimatingModel> _cameraAnimatingProp;
    Ref<AnimatingModel> _boxAnimatingProp;
    Ref<Camera> _cutsceneCamera;
    Ref<CameraWiggle> _cameraWiggle;
    /// The camera's vertical view on a landscape screen.
    float _landscapeFieldOfView = 30;
    float _tapeLength = 0;
    Ref<Node> _tapeBeginning;
    Ref<Node> _tapeEnd;
    std::vector<SoundManager::InstanceId> _instanceIdList;
};

} // namespace Tarvish::Cutscene
