"""The menu's theme and each continent's music."""

import numpy as np

import dsp
from master import Kind, Sound
from score import Drum, Score
from score import Instrument as I

THEME_OPENING = """D4:1.5 A4:.5 A4:1 G4:.5 F4 | G4:1.5 E4:.5 C4:2 | D4:.5 F4 Bb4:1.5 A4:.5 G4 F4 |
    A4:3 r:.5 A4 |"""
THEME_QUESTION = (
    THEME_OPENING
    + """Bb4:1.5 D5:.5 D5:1 C5:.5 Bb4 | A4:1.5 F4:.5 D4:1 E4:.5 F4 |
    G4:1 Bb4 A4:.5 G4 F4 G4 | E4:3 r:1"""
)
THEME_ANSWER = (
    THEME_OPENING
    + """Bb4:1.5 D5:.5 G5:1 F5:.5 E5 | F5:1.5 D5:.5 A4:1 Bb4:.5 C5 |
    D5:1 Bb4 C5 E5 | D5:3 r:1"""
)
THEME_BRIDGE = """F5:2 D5:1 F5 | C5:1.5 A4:.5 C5:2 | D5:1 G5 F5:1.5 D5:.5 | A4:3 D5:.5 E5 |
    F5:2 G5:1 Bb5 | A5:1.5 G5:.5 F5:1 C5 | G5:1.5 F5:.5 Eb5:1 G5 | E5:2 C#5:1 A4"""
THEME_COUNTER = """A3:2 D4 | E4:2 G4:1 E4 | F4:2 D4 | C4:1 F4:.5 G4 F4:1 C4 | D4:2 Bb3:1 D4 |
    D4:2 F4 | F4:2 G4 | F#4:3 r:1"""


def menu():
    """Drums set out, the horns ask, the strings answer, a flute looks round, and all march on."""
    question, answer = "Dm C Bb F Gm Dm Gm A ", "Dm C Bb F Gm Dm Bb,C D "
    s = Score(
        112, chords="Dm Bb,C " + question + answer + "Bb F Gm Dm Bb F Eb A " + answer + "Dm Bb,C"
    )
    marching, bridge = [*range(18), *range(26, 36)], range(18, 26)
    full = [*range(10, 18), *range(26, 34)]
    s.melody(I.HORNS, THEME_QUESTION, 0, -0.15, bar=2, force=104)
    s.melody(I.STRINGS, THEME_ANSWER, 0, -0.25, bar=10, octave=1, force=104)
    s.melody(I.HORNS, THEME_ANSWER, -4, 0.1, bar=10)
    s.melody(I.FLUTE, THEME_BRIDGE, -1, 0.1, bar=18)
    s.melody(I.TRUMPET, THEME_ANSWER, 0, 0.15, bar=26, force=100)
    s.melody(I.STRINGS, THEME_ANSWER, -2, -0.3, bar=26, octave=1, force=108)
    s.melody(I.HORNS, THEME_COUNTER, -4, -0.2, bar=26)
    s.melody(I.PAN_FLUTE, "r:1 A5:.25 C6 D6:1.5 C6:.5 A5 | F5:1.5 D5:.5 E5:2", -5, 0.4, bar=34)
    s.pad(I.SLOW_STRINGS, "G3", -9, 0.2, range(2, 34))
    s.pad(I.CHOIR, "C4", -10, -0.1, range(22, 34))
    s.figure(I.STRINGS, "0 . 0 0 2 . 0 0 3 . 0 0 2 . 0 2", "A2", -9, 0.35, full, hold=0.8)
    s.figure(I.MARIMBA, "0 2 3 0 2 4 3 2", "A3", -8, -0.4, marching)
    s.figure(I.HARP, "0 2 3 4 5 4 3 2", "F3", -6, -0.4, bridge, hold=3)
    s.figure(I.BASS, "0 . . 0 . . 2 .", "E1", -6, hold=2.5)
    s.figure(I.TIMPANI, "0 . . . . . 0 0", "F2", -9, bars=full, hold=2)
    s.drum(Drum.TAIKO, "X..x..x.", -9, bars=marching)
    s.drum(Drum.CONGA, "..x..o.x..x..oxo", -14, 0.45, marching)
    s.drum(Drum.SHAKER, "xoxoxoxo", -20, -0.5)
    s.drum(Drum.SNARE, "x.oox.o.x.ooxooo", -15, 0.1, range(25, 34))
    s.drum(Drum.CYMBALS, "X", -13, 0.2, [10, 18, 26, 33])
    return s.loop()


def north_america():
    """A trail ballad: picked guitar and hoofbeats, a harmonica, and a whistler far off."""
    s = Score(84, chords="Em Em  Em G D Em C G B Em  C G Am Em C G B B")
    verse = """B4:1.5 E5:.5 G5:2 | G5:.5 A5 B5:2 G5:1 | A5:1.5 F#5:.5 D5:1 F#5 | E5:3 r:1 |
        E5:1 G5 C6:1.5 B5:.5 | B5:1 G5 D5:2 | D#5:1 F#5 A5 F#5 | E5:3 r:1"""
    refrain = """G5:3 E5:.5 G5 | B5:2 D6:1 B5 | C6:1.5 B5:.5 A5:1 E5 | G5:3 r:1 |
        E5:1 G5 C6:2 | B5:1.5 A5:.5 G5:2 | F#5:2 A5:1 G5 | F#5:3 r:1"""
    s.melody(I.HARMONICA, verse, -2, 0.15, bar=2, octave=-1)
    s.melody(I.WHISTLE, refrain, -4, -0.15, bar=10)
    s.figure(I.STEEL_GUITAR, "0 3 2 4 0 5 2 4", "E2", -3, -0.35, hold=3)
    s.figure(I.TWANG_GUITAR, "2345 .", "E2", -9, 0.5, range(10, 18), hold=1.8, strum=0.06)
    s.figure(I.BASS, "0 . 2 .", "E1", -7, hold=1.7)
    s.pad(I.SLOW_STRINGS, "G3", -14, bars=range(6, 18))
    s.drum(Drum.HIGH_BLOCK, "x...x...", -23, 0.4)
    s.drum(Drum.LOW_BLOCK, "..xo..xo", -22, 0.4)
    return s.loop(2.6)


def south_america():
    """A huayno: pan pipes over a strummed charango and a deep drum."""
    s = Score(88, chords="Am Am  Am C G C F C E Am  F C G C F C E Am")
    verse = """A4:.5 C5:.25 D5 E5:1 E5:.25 G5:.5 E5:.25 D5:.5 C5 | E5:1.5 G5:.5 E5:2 |
        D5:.25 E5:.5 D5:.25 B4:.5 G4 D5:1 G5:.5 D5 | E5:3 r:1 | A5:1 G5:.5 A5 C6:1 A5 |
        G5:.25 A5:.5 G5:.25 E5:.5 D5 C5:2 | B4:.5 D5 E5:1 D5:.25 E5:.5 D5:.25 B4:1 | A4:3 r:1"""
    refrain = """C6:1.5 A5:.5 C6:.25 D6:.5 C6:.25 A5:1 | G5:1 E5:.5 G5 C6:2 | B5:1 G5:.5 A5 B5:1 D6 |
        C6:.5 G5 E5:2 r:1 | F5:.5 A5 C6:1 A5:.25 C6:.5 A5:.25 F5:1 | E5:1 G5 E5:.5 D5 C5:1 |
        E5:1.5 D5:.5 B4:1 G#4 | A4:3 r:1"""
    s.melody(I.PAN_FLUTE, verse, 0, 0.1, bar=2)
    s.melody(I.FLUTE, refrain, -3, -0.15, bar=10)
    s.melody(I.PAN_FLUTE, refrain, -4, 0.3, bar=10, octave=-1)
    s.figure(I.UKULELE, "0123 . 123 321 " * 4, "E4", -9, -0.45, hold=1.5, strum=0.02)
    s.figure(I.NYLON_GUITAR, "0 . 2 34 0 2 34 .", "E2", -5, 0.35, hold=2)
    s.drum(Drum.TAIKO, "X..ox.o.", -11)
    s.drum(Drum.SHAKER, "x.oo" * 4, -20, 0.5)
    return s.loop()


def africa():
    """Thumb piano and marimba interlock in twelve-eight; a flute calls and voices answer."""
    s = Score(282, beats=12, chords="F C " + "F Bb F C " * 2 + "Dm Bb F C Dm Bb C F " + "Bb C")
    call = """C5:3 F5:2 G5:1 A5:6 | G5:2 F5:1 D5:3 F5:4 r:2 | A5:2 C6:1 A5:3 G5:2 F5:1 A5:3 | G5:9 r:3 |
        C6:3 D6:2 C6:1 A5:6 | F5:2 G5:1 F5:3 D5:4 r:2 | C5:2 D5:1 F5:3 A5:2 G5:1 F5:3 | G5:9 r:3"""
    response = """F4+A4:5 F4+A4:1 A4+D5:6 | Bb4+D5:3 A4+C5 F4+Bb4:6 | F4+A4:5 F4+A4:1 A4+C5:3 F4+A4 |
        E4+G4:9 r:3 | F4+A4:5 A4+D5:1 D5+F5:6 | Bb4+D5:3 A4+C5 F4+Bb4:6 | E4+G4:3 G4+C5 F4+A4 E4+G4 |
        C4+F4:9 r:3"""
    s.melody(I.FLUTE, call, -2, 0.1, bar=2)
    s.melody(I.VOICES, response, -2, bar=10)
    s.figure(I.KALIMBA, "3 . 2 4 . 2 3 . 5 4 . 2", "F3", -4, -0.45, hold=3)
    s.figure(I.MARIMBA, "0 . . 2 . 3 . 1 . 2 3 .", "C3", -6, 0.45, hold=2)
    s.figure(I.BASS, "0 . . . . 0 2 . . 0 . .", "F1", -7, hold=2.5)
    s.drum(Drum.LOW_CONGA, "X.....x..o..", -12, -0.1)
    s.drum(Drum.CONGA, "..o.xo..o.xx", -15, 0.25, range(2, 20))
    s.drum(Drum.BELL, "x.o.ox.o.o.o", -24, -0.5, range(6, 18))
    s.drum(Drum.SHAKER, "x.o" * 4, -20, 0.5)
    return s.loop(1.8, 0.4)


def asia():
    """Bamboo flute and zither in the mist, on five notes, with a temple gong."""
    s = Score(66, chords="D4  D4 F2 G4 D4 C2 G4 D4  F2 C2 G4 F2 G4 D4")
    flute = """A4:2 C5:.25 D5:1.75 | F5:1.5 G5:.25 F5 C5:2 | D5:1 C5:.5 A4 G4:2 | A4:3 r:1 |
        G4:.25 A4:.75 C5:1 D5 G5 | F5:.25 G5:1.25 F5:.5 D5:1 C5 | D5:3 r:1"""
    zither = """A5:1 G5:.5 F5 G5:.25 G5 G5 G5 C6:1 | D6:1 C6:.5 A5 G5:2 | G5:.5 A5 G5 F5 D5:2 |
        C5:.25 D5 F5 G5 A5:1 C6 A5 | G5:1 F5:.5 D5 C5:1 F5 | D5:.25 D5 D5 D5 D5:3"""
    s.melody(I.SHAKUHACHI, flute, 0, 0.1, bar=1)
    s.melody(I.KOTO, zither, -1, 0.25, bar=8, hold=2)
    s.figure(I.KOTO, "0 2 3 . 4 . 5 3", "C3", -6, -0.4, hold=4)
    s.pad(I.SLOW_STRINGS, "F3", -12)
    s.figure(I.CELLO, "0", "C2", -14, 0.2)
    s.drum(Drum.TAIKO, "x......o", -14, bars=range(4, 14))
    s.drum(Drum.HIGH_BLOCK, "....x.o.", -24, 0.5, range(1, 14, 2))
    for bar in (0, 8):
        gong = dsp.ring(9, 146.8, (1, 1.006, 2, 2.76, 2.775, 4.05, 5.4, 6.8))
        s.add(gong, -9, -0.2, start=bar * s.beats * s.beat)
    return s.loop(3.2, 0.6)


def didgeridoo(seconds, beat):
    """A drone on D whose vowel moves in rhythm. It ends as it begins."""
    pitch = round(73.42 * seconds) / seconds
    lips = dsp.voice(dsp.curve(seconds, pitch, pitch), 0.8, 0.015) + 0.03 * dsp.noise(
        seconds, 300, 2500
    )
    rhythm = [0, 0.9, 0.3, 0, 1, 0.2, 0.7, 0.4, 0, 0.6, 1, 0.2, 0.8, 0.1, 1, 0.5, 0]
    place = dsp.clock(seconds) / (4 * beat) % 1
    mouth = np.interp(place, np.linspace(0, 1, len(rhythm)), rhythm) * (
        0.8 + 0.2 * dsp.wander(seconds, 0.3)
    )
    vowels = np.linspace(0, 1, 6)
    shaped = sum(
        np.maximum(1 - np.abs(mouth - v) / vowels[1], 0)
        * dsp.formants(lips, 320 + 380 * v, 800 + 1300 * v, q=7)
        for v in vowels
    )
    return (0.2 * dsp.band(lips, 50, 240) + shaped) * (0.75 + 0.25 * mouth)


def australia():
    """Didgeridoo and clapsticks under a slide guitar as wide as the horizon."""
    s = Score(80, chords="D2 D2  D C2 G D D C2 G D  Bm G D A4 G C2 D")
    verse = """A4:1.5 D5:.5 F#5:2 | E5:1 G5 D5:2 | B4:1.5 D5:.5 E5:1 D5:.5 B4 | A4:3 r:1 |
        F#5:1.5 A5:.5 A5:2 | G5:1 E5 C5:1.5 D5:.5 | B4:1 G4 B4 E5 | D5:3 r:1"""
    refrain = """F#4:2 B4:1 D5 | D5:1.5 B4:.5 G4:2 | A4:1 D5 F#5:1.5 E5:.5 | E5:3 r:1 |
        D5:1.5 E5:.5 G5:2 | E5:1 D5 C5 G4 | A4:3 r:1"""
    s.melody(I.SLIDE_GUITAR, verse, -1, 0.2, bar=2, hold=1.05)
    s.melody(I.HORNS, refrain, -3, -0.1, bar=10, octave=-1, force=76)
    s.melody(I.SLIDE_GUITAR, refrain, -4, 0.3, bar=10, hold=1.05)
    s.figure(I.STEEL_GUITAR, "0 2 3 . 4 3 2 .", "G2", -8, -0.45, range(2, 17), hold=3)
    s.pad(I.SLOW_STRINGS, "A3", -13, bars=range(6, 17))
    s.add(didgeridoo(s.seconds, s.beat), -5)
    s.drum(Drum.CLAVES, "x..ox.o.", -17, 0.4)
    s.drum(Drum.TAIKO, "x....o..", -14, bars=range(2, 17))
    return s.loop(2.6)


SOUNDS = [Sound("menu_music", Kind.MENU_MUSIC, menu)] + [
    Sound(f"{piece.__name__}_music", Kind.MUSIC, piece)
    for piece in (north_america, south_america, africa, asia, australia)
]
