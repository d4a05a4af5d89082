"""Writes the island's music as Standard MIDI Files: each piece a chord progression that a few General MIDI instruments
play, a melody made from a seeded motif that answers itself, a bass and, where it fits, drums."""
import struct
import zlib
from dataclasses import dataclass, field

import numpy as np

PERCUSSION = 9
# Semitones of the scales above their key.
MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)
DORIAN = (0, 2, 3, 5, 7, 9, 10)
PHRYGIAN = (0, 1, 3, 5, 7, 8, 10)
KICK, SNARE, HAT, TOM, CRASH, SHAKER = 36, 38, 42, 45, 49, 70


@dataclass
class Piece:
    """`chords` are scale degrees from 1; `parts` name what each instrument does: melody, arpeggio, pad, bass, pluck or
    hits. `drums` is a pattern of sixteenths a bar: K kick, S snare, H hat, T tom, . rest."""
    name: str
    tempo: int
    key: int  # MIDI key of the tonic
    scale: tuple
    chords: list
    parts: dict
    drums: str = ""
    bars_per_chord: int = 1
    repeats: int = 4
    beats_per_bar: int = 4
    velocity: dict = field(default_factory=dict)
    # A loop has no closing chord, and its length is that of its bars, so that its end runs on into its start.
    loop: bool = False


DIVISION = 480


class Track:
    def __init__(self, channel, program):
        self.channel, self.events = channel, []
        if channel != PERCUSSION:
            self.events.append((0, 0, bytes([0xC0 | channel, program])))

    def note(self, start, length, key, velocity):
        start, end = round(start * DIVISION), round((start + length) * DIVISION) - 1
        key, velocity = int(np.clip(key, 0, 127)), int(np.clip(velocity, 1, 127))
        self.events.append((start, 1, bytes([0x90 | self.channel, key, velocity])))
        self.events.append((max(end, start + 1), 0, bytes([0x80 | self.channel, key, 0])))


def quantity(value):
    groups = [value & 0x7F]
    while value > 0x7F:
        value >>= 7
        groups.append(0x80 | (value & 0x7F))
    return bytes(reversed(groups))


def midi_file(tempo, tracks):
    def chunk(events):
        body, now = b"", 0
        for tick, _, data in sorted(events, key=lambda event: (event[0], event[1])):
            body += quantity(tick - now) + data
            now = tick
        body += quantity(1) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + body

    tempo_event = [(0, 0, b"\xFF\x51\x03" + struct.pack(">I", 60_000_000 // tempo)[1:])]
    chunks = [chunk(tempo_event)] + [chunk(track.events) for track in tracks]
    return b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), DIVISION) + b"".join(chunks)


def degree(piece, step, octave=0):
    """The MIDI key of a scale step counted from 0, any octave away."""
    scale = piece.scale
    return piece.key + 12 * (octave + step // len(scale)) + scale[step % len(scale)]


def chord_tones(piece, chord):
    root = chord - 1
    return [root, root + 2, root + 4]


def motif(random, beats):
    """Rhythm and contour of one bar: (beat, length, step from the chord's root)."""
    rhythms = [[1, 1, 1, 1], [1.5, 0.5, 1, 1], [2, 1, 1], [1, 0.5, 0.5, 2], [0.5, 0.5, 1, 2], [3, 1], [1, 1, 2]]
    rhythm = rhythms[random.integers(len(rhythms))]
    notes, beat, step = [], 0.0, int(random.choice([0, 2, 4]))
    for length in rhythm:
        if beat >= beats:
            break
        notes.append((beat, min(length, beats - beat), step))
        step += int(random.choice([-2, -1, 1, 1, 2, 0, 3, -3]))
        step = int(np.clip(step, -2, 7))
        beat += length
    return notes


def compose(piece):
    random = np.random.default_rng(zlib.crc32(piece.name.encode()))
    beats = piece.beats_per_bar
    progression = [chord for chord in piece.chords for _ in range(piece.bars_per_chord)]
    phrase_a = [motif(random, beats) for _ in progression]
    phrase_b = [motif(random, beats) for _ in progression]
    form = [phrase_a, phrase_a, phrase_b, phrase_a][: piece.repeats]
    tracks = {}
    channel = 0
    for role, program in piece.parts.items():
        if channel == PERCUSSION:
            channel += 1
        tracks[role] = Track(channel, program)
        channel += 1
    drums = Track(PERCUSSION, 0) if piece.drums else None
    loud = {"melody": 96, "arpeggio": 62, "pad": 50, "bass": 84, "pluck": 70, "hits": 88} | piece.velocity

    bar = 0
    for section, phrase in enumerate(form):
        for index, (chord, melody) in enumerate(zip(progression, phrase)):
            start = bar * beats
            tones = chord_tones(piece, chord)
            last_bar = section == len(form) - 1 and index == len(progression) - 1
            for role, track in tracks.items():
                velocity = loud[role.split(":")[0]]
                kind = role.split(":")[0]
                if kind == "melody" and section > 0:
                    for beat, length, step in melody:
                        swing = random.integers(-6, 7)
                        track.note(start + beat, length * 0.95, degree(piece, chord - 1 + step, 1), velocity + swing)
                elif kind == "arpeggio":
                    pattern = [0, 1, 2, 1] if beats == 4 else [0, 1, 2]
                    for eighth in range(beats * 2):
                        tone = tones[pattern[eighth % len(pattern)]]
                        track.note(start + eighth * 0.5, 0.6, degree(piece, tone), velocity)
                elif kind == "pad":
                    for tone in tones:
                        track.note(start, beats, degree(piece, tone), velocity)
                elif kind == "bass":
                    track.note(start, beats / 2, degree(piece, tones[0], -2), velocity)
                    track.note(start + beats / 2, beats / 2, degree(piece, tones[2 if bar % 2 else 0], -2), velocity - 8)
                elif kind == "pluck":
                    for beat in range(beats):
                        track.note(start + beat + 0.5 * (beat % 2), 0.4, degree(piece, tones[beat % 3], 1), velocity)
                elif kind == "hits":
                    track.note(start, 0.5, degree(piece, tones[0], -1), velocity)
                    if beats == 4:
                        track.note(start + 2.5, 0.5, degree(piece, tones[0], -1), velocity - 12)
            if drums and section > 0 or drums and piece.drums.startswith("!"):
                pattern = piece.drums.lstrip("!")
                for sixteenth, hit in enumerate(pattern):
                    key = {"K": KICK, "S": SNARE, "H": HAT, "T": TOM, "C": CRASH, "s": SHAKER}.get(hit)
                    if key:
                        drums.note(start + sixteenth / 4, 0.25, key, 100 if hit in "KS" else 70)
            if last_bar and not piece.loop:
                for track in tracks.values():
                    track.note(start + beats, beats, degree(piece, progression[0] - 1, 0), 60)
            bar += 1
    all_tracks = list(tracks.values()) + ([drums] if drums else [])
    seconds = (bar if piece.loop else bar + 2) * beats * 60 / piece.tempo
    return midi_file(piece.tempo, all_tracks), seconds
