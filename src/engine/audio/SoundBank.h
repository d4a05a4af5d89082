// What a sound bank says: named events, each a few layers of WAV files that react to switches, states and parameters.
//
//     <Bank><events>
//       <Item key="step" range="2500"><layers>
//         <Item when="Material=Sand" files="sounds/sand_1.wav sounds/sand_2.wav" pitch="0.9 1.1"/>
//       </layers></Item>
//     </events><gains><Item key="sfx" value="0 0, 100 1"/></gains></Bank>
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Fields.h"

#include <string>

namespace Tarvish {

struct SoundLayer {
    /// One of them is chosen at random.
    std::vector<std::string> Files;
    /// Instead of files, the General MIDI program that plays the notes posted on the event; 128 and up are the
    /// percussion kits. Such a layer sounds only for `Audio::PostMidi`, and does not loop.
    int Program = -1;
    /// "group=value" conditions, on the emitter's switch or else the global state, that must all hold. A value may
    /// offer alternatives with "|", and start or end with "*". A looping layer fades in and out as they change.
    std::vector<std::string> When;
    float Volume = 1;
    /// The range from which the pitch is chosen.
    Vector2 Pitch{1};
    bool Loop = false;
    /// Factors on the volume, by the name of a real-time parameter.
    OrderedMap<std::string, Curve> Gains;
    FIELDS(Files, Program, When, Volume, Pitch, Loop, Gains)
};

struct SoundEvent {
    std::vector<SoundLayer> Layers;
    /// The distance from the listener at which it has faded away; zero for a sound without a place.
    float Range = 0;
    /// Seconds over which looping layers come and go.
    float Fade = 1;
    /// Events on the same emitter that this one fades out.
    std::vector<std::string> Stops;
    FIELDS(Layers, Range, Fade, Stops)
};

struct SoundBank {
    OrderedMap<std::string, SoundEvent> Events;
    /// Factors on the volume of all its events, by the name of a real-time parameter.
    OrderedMap<std::string, Curve> Gains;
    /// The same by "group=value" of a global state.
    OrderedMap<std::string, float> StateGains;
    FIELDS(Events, Gains, StateGains)
};

} // namespace Tarvish
