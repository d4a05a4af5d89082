"""The prologue's train: its running on the rails, the roar of the tunnel, the thunder, and the tunnel's music."""
import numpy as np

from synth import glide, mixed, noise, note, seeded, sequence, shaped, struck, swell, timeline, with_echo

# The rails' joints pass twice a bar, each a pair of knocks: a wheel, then the next bogie's.
BAR = 1.6


def train(random):
    """A loop of a running train: a low rumble and the knocks of the joints."""
    rumble = 0.22 * noise(random, BAR * 2, 40, 220) * (0.85 + 0.15 * swell(BAR * 2, 4))
    knock = lambda: 0.5 * shaped(noise(random, 0.12, 120, 900), 0.002, 0.025)
    knocks = [(start + offset, knock()) for start in (0, BAR / 2, BAR, BAR * 1.5) for offset in (0, 0.14)]
    return mixed(BAR * 2, [(0, rumble), *knocks])


def tunnel(random):
    """The roar of a train entering a tunnel: the air closes in and booms."""
    roar = noise(random, 4, 60, 1800) * swell(4, 0.5) ** 0.6
    boom = 1.2 * shaped(noise(random, 2.5, 25, 140), 0.05, 0.8)
    return sequence([(0, 0.4 * roar), (0.3, boom)])


def thunder(random):
    """A crack overhead, and the rumble that rolls on after it."""
    crack = 0.7 * shaped(noise(random, 0.5, 1500, 7000), 0.003, 0.06)
    roll = noise(random, 3.5, 30, 260) * (0.6 + 0.4 * np.sin(timeline(3.5) * 9) ** 2)
    return sequence([(0, crack), (0.05, 1.1 * shaped(roll, 0.15, 1.2))])


def tunnel_music(random):
    """Sixteen bars of unease: a low drone, a heartbeat, and a falling minor figure that echoes."""
    seconds = 16.0
    drone = 0.16 * np.sin(2 * np.pi * note(-24) * timeline(seconds)) * (0.7 + 0.3 * swell(seconds, 4))
    drone += 0.05 * noise(random, seconds, 50, 160)
    beats = [(start + offset, 0.45 * struck(note(-27), 0.12, ((1, 1), (2.1, 0.2))))
             for start in np.arange(0, seconds, 1.0) for offset in (0, 0.22)]
    figure = [0, -1, -4, -5, -8, -5, -4, -1]
    tones = [(2 + index * 1.75, 0.18 * struck(note(3 + tone), 0.6, ((1, 1), (3, 0.15))))
             for index, tone in enumerate(figure)]
    return with_echo(mixed(seconds, [(0, drone), *beats, *tones]), 0.42, 0.35)


def sliding_door(random, knock):
    """A carriage door rolling along its rail, its glass rattling, and its frame meeting the stop."""
    roll = 0.5 * shaped(noise(random, 0.55, 110, 900), 0.08, 0.5)
    rattle = 0.12 * shaped(noise(random, 0.55, 2000, 5200), 0.05, 0.3)
    stop = knock * shaped(glide(0.15, 140, 60), 0.002, 0.05)
    return sequence([(0, roll), (0, rattle), (0.45, stop)])


def sounds():
    random = seeded("prologue")
    return {"train": train(random), "tunnel": tunnel(random), "thunder": thunder(random),
            "tunnel_music": tunnel_music(random), "door_open": sliding_door(random, 0.4),
            "door_shut": sliding_door(random, 0.9)}
