// An effect tied to a moment of a clip. Its parameters are generic; the named views say what each kind makes of them.
#pragma once

#include "engine/math/Vector.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"

#include <compare>
#include <memory>
#include <string>

namespace Tarvish {

namespace TrailBaker {
struct TrailData;
}

ENUM(AnimEventCmd, LegacyParticle, Sound, Vibrate, CustomCmd, TrailOn, TrailOff, WeaponVisible, WeaponInvisible,
     SceneTimeScale, CameraShake, CameraZoom, ChangeEquip, LocateProp, UnlocateProp, LandingEffect = 15,
     IntegratedEffect, SoundEvent, SoundEventString, NewParticle, All);

struct AnimationEventInfo {
    static constexpr float FramesPerSecond = 30;

    enum class Position { Default, ToGround, ToCamera, ToBoneLocal };
    enum class Rotation { Default, FaceWithCharacter, FaceToCamera, FaceToBoneLocal };
    enum class Emission { Default, PulledTowardCamera, Attach, ChasePosition };
    enum class LandingEffectSize { Small, Medium, Large };
    enum class SoundEventSwitch { None, VoiceType, Footstep };

    int frame = 0;
    AnimEventCmd animEventCmd = AnimEventCmd::SoundEvent;
    /// Fires once a motion, however often the clip loops.
    bool isOnce = false;
    /// Fires when the motion ends if the clip never got to it.
    bool isFinally = false;
    /// Its particle or sound stops when the motion ends.
    bool removeEnded = false;
    std::string paramStr;
    std::string paramStr2;
    std::string paramStr3;
    Vector3 paramVector;
    Vector3 paramVector2;
    float paramFloat = 0;
    int paramInt = 0;
    int paramInt2 = 0;
    int enumID = 0;
    bool paramBool = false;
    bool paramBool2 = false;
    /// Whether it came from the shared resource.
    bool shared = false;
    /// An asset path or the name of a sound event.
    std::string gameObjectPath;
    /// `BakedTrailData`, once it has been parsed.
    mutable std::shared_ptr<const TrailBaker::TrailData> TrailData;

    FIELDS(frame, animEventCmd, isOnce, isFinally, removeEnded, paramStr, paramStr2, paramStr3, paramVector,
           paramVector2, paramFloat, paramInt, paramInt2, enumID, paramBool, paramBool2, gameObjectPath)

    float GetEventTime() const { return static_cast<float>(frame) / FramesPerSecond; }

    /// Ignores the baked trail.
    bool operator==(const AnimationEventInfo& other) const;
    /// The order within a clip: by frame, kind and texts.
    std::strong_ordering CompareTo(const AnimationEventInfo& other) const;

    // Particles, trails and props
    const std::string& BoneName() const { return paramStr; }
    Vector3 EmitPosition() const { return paramVector; }
    Vector3 EmitRotation() const { return paramVector2; }
    float EmitUniformScale() const { return paramFloat; }
    Position PositionBasis() const { return static_cast<Position>(paramInt); }
    Rotation RotationBasis() const { return static_cast<Rotation>(paramInt2); }
    Emission EmissionType() const { return static_cast<Emission>(paramInt); }
    bool IsFollowingTarget() const { return paramBool; }
    bool AdjustHeightToGround() const { return paramBool && EmissionType() != Emission::Attach; }
    bool IsLocalPlayerOnlyEffectSound() const { return paramBool2; }
    LandingEffectSize AnimLandingEffectSize() const { return static_cast<LandingEffectSize>(paramInt); }
    const std::string& TrailTipBoneName() const { return paramStr2; }
    const std::string& BakedTrailData() const { return paramStr3; }
    float TrailPushBase() const { return paramFloat; }
    int TrailFixOption() const { return paramInt; }
    bool TrailTipOverrideRequired() const { return paramBool; }
    bool UseAutoUnLocateProp() const { return paramBool; }

    // Commands
    const std::string& CustomCmd() const { return paramStr; }
    const std::string& CustomCmdParams() const { return paramStr2; }

    // Sounds and vibration
    const std::string& SoundEventName() const { return paramStr; }
    float FadeOutDuration() const { return paramFloat; }
    bool IsSoundChaseTarget() const { return paramInt != 0; }
    SoundEventSwitch AnimSoundEventSwitch() const { return static_cast<SoundEventSwitch>(paramInt2); }
    bool Use2dSound() const { return paramBool; }
    float VibrationRange() const { return paramFloat; }

    // Time and camera
    float SceneTimeScaleRatio() const { return paramVector.x; }
    float SceneTimeScaleDuration() const { return paramVector.y; }
    float CameraShakeAmplitudeU() const { return paramVector.x; }
    float CameraShakeAmplitudeV() const { return paramVector.y; }
    float CameraShakeInterval() const { return paramVector.z; }
    float CameraShakeMinDist() const { return paramVector2.x; }
    float CameraShakeMaxDist() const { return paramVector2.y; }
    float CameraZoomRatio() const { return paramVector.x; }
    float CameraZoomTime() const { return paramVector.y; }
    float CameraZoomDuration() const { return paramVector2.x; }
    float CameraZoomOutTime() const { return paramVector2.y; }
    bool IsLocalPlayerOnlyCameraEffect() const { return paramBool; }
};

} // namespace Tarvish
