// K on his bike, in the first steps of a new character: he rides up to the player lying by the crashed bike,
// brings the player round, stands by while the guide goes on, and at last rides off. The play guide drives him.
#pragma once

#include "actors/animation/events/IAnimationCommandReceiver.h"
#include "audio/SoundTypes.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>

namespace Tarvish {

class AnimalBehavior;
class NightLight;

class NpcAI_KBike : public Component, public IAnimationCommandReceiver {
    COMPONENT(NpcAI_KBike, Component)

public:
    static constexpr auto PlayerArrivalMotion = "Bike_Begin";
    static constexpr auto PlayerCPRMotion = "Bike_CPR";

    float bikeSceneZoomBeginTime = 3;
    float bikeSceneZoomRatio = 10;
    float bikeSceneZoomingTime = 15;

    Node* Head();
    Node* Pelvis();
    /// Beside the player's chest, on the ground, at the intro's heading.
    void RepositionToIntro();
    void BeginCPR() { StartRoutine(CoCPR()); }
    void EventRun() { StartRoutine(CoRun()); }
    /// Before K starts: he shows up standing by, without arriving.
    void RestoreStandingKCutScene() { _isRestoringStandingKCutScene = true; }
    /// Called by K's clips when he sets off.
    void OnPlayLeaveSound();
    void OnAnimationCommand(std::string_view name, const std::string& argument) override;
    AnimalBehavior* Body() const { return _animalBehavior.Get(); }

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine CoOpening();
    Routine CoCPR();
    Routine CoRun();
    void PlayFollowing(const SoundEventType& sound);
    void ShowRenderers(bool show);
    float CurrentClipLength() const;

    std::string _beginMotion = "K_Bike_Begin";
    std::string _cprLoopMotion = "K_Bike_CPR";
    std::string _getUpMotion = "K_Bike_Getup";
    std::string _duringMotion = "K_Bike_During";
    std::string _endMotion = "K_Bike_End";
    SoundEventType _bikeAppearAudio;
    SoundEventType _bikeLeaveAudio;
    Ref<Node> _cameraTarget;
    float _cameraChaseBeginDelay = 1;
    float _cprDuration = 5;
    Ref<Node> _bikeLight;
    Ref<NightLight> _nightLight;
    Vector3 _introPosFromPlayer{0.0f};
    float _introYaw = 0;
    Ref<Node> _playerTarget;
    Ref<AnimalBehavior> _animalBehavior;
    Ref<Node> _head;
    Ref<Node> _pelvis;
    bool _isRestoringStandingKCutScene = false;
};

} // namespace Tarvish
