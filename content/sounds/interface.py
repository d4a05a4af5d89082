"""The interface's sounds: small wooden notes from one pentatonic scale, so that any two go together."""
from synth import glide, noise, note, seeded, sequence, shaped, struck, swell

BELL = ((1, 1), (2, 0.4), (3, 0.15), (5.4, 0.08))


def run(semitones, gap, decay, **timbre):
    return sequence([(index * gap, struck(note(step), decay, **timbre)) for index, step in enumerate(semitones)])


def swish(name, low, high):
    return 0.12 * shaped(noise(seeded(name), 0.3, low, high), 0.05, 0.05)


def sounds():
    return {
        "click": run([19], 0, 0.03),
        "tab": run([14], 0, 0.035),
        "toggle": run([16, 21], 0.03, 0.025),
        "confirm": run([12, 19], 0.07, 0.07),
        "cancel": run([9, 4], 0.06, 0.05),
        "open": sequence([(0, swish("open", 700, 2500)), (0.03, run([7, 12], 0.06, 0.06))]),
        "close": sequence([(0, swish("close", 400, 1500)), (0.02, run([12, 7], 0.05, 0.04))]),
        "pop": shaped(glide(0.12, 380, 820), 0.005, 0.035),
        # A word said nearby: two quick, soft notes, like a short breath of speech.
        "speech": run([16, 19], 0.045, 0.03),
        # A shutter: two short clicks of noise, the blades closing and opening.
        "shutter": sequence([(0, 0.5 * shaped(noise(seeded("shutter"), 0.03, 1500, 9000), 0.002, 0.02)),
                             (0.07, 0.4 * shaped(noise(seeded("shutter_open"), 0.04, 900, 6000), 0.002, 0.03))]),
        # Radio static: a crackle of band noise that breaks up, as a faction's message changes.
        "static": sequence([(0, 0.2 * shaped(noise(seeded("static"), 0.5, 1200, 5200), 0.01, 0.22)),
                            (0.09, 0.16 * shaped(noise(seeded("static_crackle"), 0.12, 2500, 8000), 0.002, 0.03)),
                            (0.24, 0.12 * shaped(noise(seeded("static_tail"), 0.1, 800, 3000), 0.002, 0.04))]),
        "ring": sequence([(0, swish("ring", 900, 3000)), (0.02, run([7, 14, 19], 0.04, 0.05))]),
        "ring_entry": run([24], 0, 0.02),
        "notify": run([19, 24], 0.11, 0.22, partials=BELL),
        # The PvP island's storm on its way: two low tolls of a warning bell over a far roll of thunder.
        "storm_warning": sequence([(0, 0.5 * shaped(noise(seeded("storm_warning"), 2.6, 30, 240), 0.4, 0.9)),
                                   (0.1, run([-5, -10], 0.45, 0.7, partials=BELL))]),
        "fanfare": run([0, 4, 7, 12, 16, 19, 24], 0.09, 0.35, partials=BELL),
        # What a higher level adds to the fanfare: a bright answer over its climb from level 10, and from level 30 a
        # deep bell chord under it.
        "fanfare_bloom": sequence([(0.36, run([19, 24, 28, 31, 36], 0.07, 0.5, partials=BELL))]),
        "fanfare_crown": run([-12, -5, 0], 0, 0.7, partials=BELL),
        # What a higher level adds to a reward's chime: a bright reply from level 10, and from level 30 a deep bell
        # under it; a failed reward's fall is echoed an octave below from level 10, over a low bell from level 30.
        "notify_bloom": sequence([(0.2, run([24, 28, 31], 0.05, 0.3, partials=BELL))]),
        "notify_crown": run([-5, 7], 0, 0.35, partials=BELL),
        "cancel_bloom": sequence([(0.05, run([-3, -8], 0.06, 0.12))]),
        "cancel_crown": run([-20], 0, 0.25, partials=BELL),
        "crafted": run([7, 12, 16, 19], 0.07, 0.18, partials=BELL),
        # A skill learned: a bright climb that settles on the octave.
        "learned": run([12, 16, 19, 24, 28], 0.06, 0.28, partials=BELL),
        # Two knocks of the mallet, then the chime of the finished work.
        # The warp accelerator: a phase that starts climbs, one that ends settles, a failure falls away.
        "accelerator_start": sequence([(0, swish("accelerator", 500, 4000)), (0.05, run([0, 7, 12, 19], 0.06, 0.2, partials=BELL))]),
        "accelerator_end": run([19, 16, 12], 0.08, 0.25, partials=BELL),
        "accelerator_fail": run([7, 3, 0, -5], 0.11, 0.3),
        "accelerator_finish": run([0, 7, 12, 16, 19, 24], 0.08, 0.35, partials=BELL),
        "accelerator_shine": sequence([(0, run([0, 7, 12, 16, 19, 24, 28, 31], 0.07, 0.4, partials=BELL)),
                                       (0.5, swish("shine", 3000, 9000))]),
        # Five seconds to the next phase: five ticks, the last one higher.
        "accelerator_countdown": sequence([(index, run([24 if index == 4 else 19], 0, 0.05)) for index in range(5)]),
        # A room that has come together: a soft, warm chord that opens upwards and lingers.
        "mood": sequence([(0, swish("mood", 1200, 5000)), (0.04, run([4, 9, 12, 16, 21], 0.1, 0.5, partials=BELL))]),
        # The dance floor: a run starts with a climb, a perfect hit rings, the result is a fanfare, leaving falls away.
        "dance_start": sequence([(0, swish("dance", 600, 3500)), (0.04, run([0, 4, 7, 12], 0.07, 0.12))]),
        "dance_note": run([24, 31], 0.03, 0.09, partials=BELL),
        "dance_result": run([0, 7, 12, 16, 19, 24], 0.1, 0.4, partials=BELL),
        "dance_end": run([12, 7, 0], 0.07, 0.06),
        # A stone dropped into the punching machine: a clink that rolls down the chute, then a small bell.
        "coin_in": sequence([(0, 0.5 * shaped(glide(0.05, 2600, 1900), 0.002, 0.04)),
                             (0.09, 0.35 * shaped(glide(0.04, 2300, 1700), 0.002, 0.03)),
                             (0.22, run([24], 0, 0.2, partials=BELL))]),
        # The machine ready for the punch: a quick arcade climb.
        "punch_ready": run([12, 19, 24, 31], 0.05, 0.12, partials=BELL),
        # The random box: it drops onto its dais, its tape rips as it is pulled, and it bursts open on a bright run.
        "box_land": sequence([(0, swish("box_fall", 300, 2200)),
                              (0.42, 0.7 * shaped(glide(0.16, 150, 60), 0.002, 0.06)),
                              (0.46, 0.5 * run([0, 7], 0.06, 0.18, partials=BELL))]),
        "box_tape": 0.35 * noise(seeded("box_tape"), 1.0, 1400, 6500)
                    * (0.55 + 0.45 * swell(1.0, 23, sharpness=3)),
        "box_tape_begin": 0.4 * shaped(noise(seeded("box_tape_begin"), 0.2, 1200, 7500), 0.003, 0.05),
        "box_burst": sequence([(0, 0.25 * shaped(noise(seeded("box_burst"), 0.6, 900, 9000), 0.004, 0.12)),
                               (0.05, run([0, 4, 7, 12, 16, 19, 24], 0.06, 0.4, partials=BELL))]),
        "built": sequence([(0, run([-5, -5], 0.11, 0.05)), (0.26, run([7, 12, 16, 19], 0.07, 0.3, partials=BELL))]),
        # A structure folded into its capsule: a rush drawn inwards, then a falling run that shuts with a soft click.
        "capsulated": sequence([(0, swish("capsule", 800, 5000)), (0.18, run([19, 12, 7, 0], 0.05, 0.18, partials=BELL)),
                                (0.42, 0.4 * shaped(glide(0.03, 1800, 1400), 0.002, 0.02))]),
    }
