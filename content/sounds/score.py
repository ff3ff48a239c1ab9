"""A small notation for music, played by FluidSynth.

Each part is rendered alone and set to a loudness, so that the balance written in a score holds
however loud the sound font's instruments are.
"""

import re
import subprocess
import tempfile
from enum import Enum
from pathlib import Path

import mido
import numpy as np
from numpy.random import uniform

import dsp
from master import at_loudness

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_SECOND = 2000
RELEASE_SECONDS = 4
DRUM_BANK, DRUM_CHANNEL = 128, 9


class Instrument(Enum):
    """Bank and program in the sound font."""

    CELESTA = (0, 8)
    GLOCKENSPIEL = (0, 9)
    MARIMBA = (0, 12)
    NYLON_GUITAR = (0, 24)
    HARMONICA = (0, 22)
    STEEL_GUITAR = (0, 25)
    TWANG_GUITAR = (0, 27)
    BASS = (0, 32)
    CELLO = (0, 42)
    TREMOLO_STRINGS = (0, 44)
    PIZZICATO = (0, 45)
    HARP = (0, 46)
    TIMPANI = (0, 47)
    STRINGS = (0, 48)
    SLOW_STRINGS = (0, 49)
    CHOIR = (0, 52)
    VOICES = (0, 53)
    TRUMPET = (0, 56)
    TROMBONE = (0, 57)
    HORNS = (0, 60)
    BRASS = (0, 61)
    BASSOON = (0, 70)
    CLARINET = (0, 71)
    FLUTE = (0, 73)
    PAN_FLUTE = (0, 75)
    SHAKUHACHI = (0, 77)
    WHISTLE = (0, 78)
    SITAR = (0, 104)
    KOTO = (0, 107)
    KALIMBA = (0, 108)
    TAIKO = (0, 116)
    UKULELE = (8, 24)
    SLIDE_GUITAR = (8, 26)
    KIT = (DRUM_BANK, 0)
    ORCHESTRA_KIT = (DRUM_BANK, 48)


class Drum(Enum):
    """An instrument and its key."""

    BASS = (Instrument.ORCHESTRA_KIT, 36)
    SNARE = (Instrument.ORCHESTRA_KIT, 38)
    CYMBALS = (Instrument.ORCHESTRA_KIT, 57)
    TAIKO = (Instrument.TAIKO, 45)
    SMALL_TAIKO = (Instrument.TAIKO, 57)
    TOM = (Instrument.KIT, 41)
    CONGA = (Instrument.KIT, 63)
    LOW_CONGA = (Instrument.KIT, 64)
    BELL = (Instrument.KIT, 68)
    CLAVES = (Instrument.KIT, 75)
    HIGH_BLOCK = (Instrument.KIT, 76)
    LOW_BLOCK = (Instrument.KIT, 77)
    SHAKER = (Instrument.KIT, 82)


def pitch_class(name):
    return "C.D.EF.G.A.B".index(name[0]) + name.count("#") - name.count("b")


def key(name):
    """The MIDI key of a note such as C#4."""
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def chord_keys(symbol, lowest):
    """Root, third, fifth, octave and so on, from the first root at or above `lowest`.

    A chord is major (D), minor (Dm), or has a second (D2) or a fourth (D4) for its third.
    """
    root, quality = re.fullmatch(r"([A-G][#b]?)([m24]?)", symbol).groups()
    base = lowest + (pitch_class(root) - lowest) % 12
    third = {"": 4, "m": 3, "2": 2, "4": 5}[quality]
    return [base + octave + step for octave in (0, 12, 24) for step in (0, third, 7)]


class Score:
    """Parts are added with a level in decibels against each other and a place from -1 to 1."""

    def __init__(self, tempo, beats=4, chords=""):
        """`chords` has a word for each bar; a comma divides a bar evenly between chords."""
        self.beat, self.beats = 60 / tempo, beats
        self.chords = [bar.split(",") for bar in chords.split()]
        self.stems = []

    @property
    def seconds(self):
        return len(self.chords) * self.beats * self.beat

    def melody(self, instrument, text, level=0, place=0, bar=0, octave=0, hold=0.97, force=92):
        """Plays notes such as `D4:1.5 F4+A4 r:1 |`: keys or a rest, and beats if they change."""
        notes, length = [], 1
        measures = text.split("|")
        for number, measure in enumerate(measures, bar):
            at = number * self.beats
            for word in measure.split():
                names, _, beats = word.partition(":")
                length = float(beats or length)
                if names != "r":
                    notes += [
                        (at, length * hold, key(n) + 12 * octave, force) for n in names.split("+")
                    ]
                at += length
            if len(measures) > 1 and abs(at - (number + 1) * self.beats) > 0.02:
                raise ValueError(f"This bar does not have {self.beats} beats: {measure}")
        self._play(instrument, notes, level, place)

    def figure(self, instrument, pattern, lowest, level, place=0, bars=None, hold=1.0, strum=0.0):
        """Plays the chords in a pattern of even steps, each a rest or digits from `chord_keys`."""
        steps, notes = pattern.split(), []
        for at, length, step in self._steps(steps, bars):
            chords = self.chords[int(at / self.beats + 1e-6)]
            chord = chord_keys(chords[int((at / self.beats + 1e-6) % 1 * len(chords))], key(lowest))
            force = 88 if abs(at - round(at)) < 1e-6 else 76
            notes += [
                (at + i * strum, length * hold, chord[int(d)], force) for i, d in enumerate(step)
            ]
        self._play(instrument, notes, level, place)

    def pad(self, instrument, lowest, level, place=0, bars=None):
        """Holds each chord within the octave above `lowest`, so that the voices move by steps."""
        notes, floor = [], key(lowest)
        for bar in bars or range(len(self.chords)):
            length = self.beats / len(self.chords[bar])
            for i, symbol in enumerate(self.chords[bar]):
                keys = [floor + (k - floor) % 12 for k in chord_keys(symbol, floor)[:3]]
                notes += [(bar * self.beats + i * length, length * 0.98, k, 72) for k in keys]
        self._play(instrument, notes, level, place)

    def drum(self, drum, pattern, level, place=0, bars=None):
        """Plays a bar of even steps: X is hard, x is firm, o is soft and a dot is a rest."""
        instrument, note = drum.value
        forces = {"X": 112, "x": 88, "o": 64}
        notes = [(at, 2, note, forces[step]) for at, _, step in self._steps(pattern, bars)]
        self._play(instrument, notes, level, place)

    def add(self, x, level, place=0, start=0):
        """Adds a signal as a part, from `start` seconds."""
        self.stems.append((start, 1, at_loudness(dsp.pan(x, place), level - 20, sustained=True)))

    def once(self, hall=1.6, wet=0.4):
        return dsp.reverb(dsp.layer(*self.stems), hall, wet)

    def loop(self, hall=2.2, wet=0.5):
        return dsp.wrap(self.once(hall, wet), self.seconds)

    def _steps(self, steps, bars):
        length = self.beats / len(steps)
        for bar in bars or range(max(len(self.chords), 1)):
            for i, step in enumerate(steps):
                if step != ".":
                    yield bar * self.beats + i * length, length, step

    def _play(self, instrument, notes, level, place):
        # Nobody plays exactly on the beat, or twice with the same force.
        played = [
            (
                at * self.beat + uniform(0, 0.008),
                length * self.beat,
                note,
                int(force + uniform(-6, 6)),
            )
            for at, length, note, force in notes
        ]
        self.add(render(midi_file(instrument, played)), level, place)


def midi_file(instrument, notes):
    """`notes` are (start, length, key, velocity), in seconds."""
    bank, program = instrument.value
    channel = DRUM_CHANNEL if bank == DRUM_BANK else 0
    events, next_start = [], {}
    for start, length, note, velocity in sorted(notes, reverse=True):
        # A key is let go before it is struck again, or its release would cut the new note short.
        end = min(start + length, next_start.get(note, np.inf) - 0.002)
        next_start[note] = start
        events += [(start, note, velocity), (end, note, 0)]
    track = mido.MidiTrack(
        [
            mido.MetaMessage("set_tempo", tempo=1_000_000),
            mido.Message("control_change", channel=channel, control=0, value=bank % DRUM_BANK),
            mido.Message("program_change", channel=channel, program=program),
        ]
    )
    now = 0
    for seconds, note, velocity in sorted(events):
        tick = round(seconds * TICKS_PER_SECOND)
        track.append(
            mido.Message("note_on", channel=channel, note=note, velocity=velocity, time=tick - now)
        )
        now = tick
    track.append(mido.MetaMessage("end_of_track", time=RELEASE_SECONDS * TICKS_PER_SECOND))
    return mido.MidiFile(ticks_per_beat=TICKS_PER_SECOND, tracks=[track])


def render(midi):
    with tempfile.TemporaryDirectory() as folder:
        source, output = Path(folder, "part.mid"), Path(folder, "part.raw")
        midi.save(source)
        command = ["fluidsynth", "-niq", "--reverb=0", "--chorus=0", f"--sample-rate={dsp.RATE}"]
        command += ["-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont="]
        command += ["-T", "raw", "-O", "float", "-F", output, SOUND_FONT, source]
        subprocess.run(command, check=True, capture_output=True)
        return np.fromfile(output, np.float32).reshape(-1, 2).astype(float)
