/*
 * Runs a frame as a fixed sequence of updates, routine resumptions and phase events. RunStarts is
 * repeated between the stages, so that what one stage makes can start before the next. Destruction
 * comes last, after Present.
 */
#include "engine/scene/Frame.h"

#include "engine/base/MainThread.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace Tarvish::Frame {
namespace {

void RunFixedSteps(Stage& stage) {
    // Time too short for a step carries over to the next frame: with a FixedDelta of 0.02, a Delta
    // of 0.05 runs two steps and leaves 0.01.
    static float owed = 0;
    for (owed += Time::Delta(); owed >= Time::FixedDelta; owed -= Time::FixedDelta) {
        stage.FixedUpdates.Run();
        On(Phase::FixedStep).Raise();
        Routines::Resume(Wait::Phase::FixedStep);
    }
}

} // namespace

Event<>& On(Phase phase) {
    static std::array<Event<>, static_cast<std::size_t>(Phase::Present) + 1> events;
    return events[static_cast<std::size_t>(phase)];
}

void Step(double seconds) {
    Stage& stage = Stage::Get();
    Time::Advance(seconds);
    Input::BeginFrame();
    MainThread::RunPosted();
    Scene::FinishLoading();
    stage.RunStarts();
    On(Phase::Input).Raise();
    RunFixedSteps(stage);
    stage.RunStarts();
    stage.Updates.Run();
    Routines::Resume(Wait::Phase::Update);
    stage.RunStarts(); // What the updates made is started before it is first drawn.
    On(Phase::Animation).Raise();
    stage.LateUpdates.Run();
    stage.RunStarts();
    for (const Phase phase : {Phase::Effects, Phase::Panels, Phase::Render}) On(phase).Raise();
    Routines::Resume(Wait::Phase::EndOfFrame);
    On(Phase::Present).Raise();
    stage.RunDestruction();
}

} // namespace Tarvish::Frame
