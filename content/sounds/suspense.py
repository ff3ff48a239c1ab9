"""The music of an encounter. It is all in D, so that any sting fits over any fight loop.

The fight loops keep out of the deep bass, which is the heartbeat's, and have no sudden accents
that a player could take for a strike.
"""

from dataclasses import dataclass
from functools import partial

import dsp
from master import Kind, Sound
from score import Drum, Score
from score import Instrument as I


@dataclass(frozen=True)
class Style:
    tempo: int
    lead: I
    riff: str  # Two bars.
    alarm: str  # The lead's cry when the creature wakes.
    drum: Drum
    rhythm: str


STYLES = {
    "rattlesnake": Style(
        116,
        I.TWANG_GUITAR,
        "D3:.75 D3 F3:.5 D3:.75 D3 Ab3:.5 | D3:.75 D3 F3:.5 G3 F3 Eb3 C3",
        "D3:.1 Ab3 D4 F4:2",
        Drum.TOM,
        "x..o..x.x..o.oo.",
    ),
    "viper": Style(
        126,
        I.MARIMBA,
        "D4:.5 A3:.25 D4:.5 Eb4:.25 A3:.5 D4 F4 Eb4 A3 | "
        "D4:.5 A3:.25 D4:.5 Eb4:.25 A3:.5 Ab4 G4 Eb4 C4",
        "Ab5:.12 F5 Eb5 D5 Ab4+D4:1",
        Drum.CONGA,
        "x.oo.ox.x.oo.xo.",
    ),
    "mamba": Style(
        138,
        I.KALIMBA,
        "D4:.333 A4 F4 D4 Bb4 F4 D4 A4 F4 Eb4 G4 Bb4 | D4 A4 F4 D4 C5 F4 D4 Bb4 F4 Eb4 Ab4 Eb4",
        "D4:.14 Ab4 D5 Eb5+Ab5:1",
        Drum.LOW_CONGA,
        "x.oxo.x.oxoo",
    ),
    "cobra": Style(
        108,
        I.SITAR,
        "D4:.5 Eb4:.25 F#4 G4:.5 F#4:.25 Eb4 D4:1 A3:.5 C#4 | "
        "D4:.5 F#4:.25 G4 A4:.5 Bb4:.25 A4 G4:.5 F#4 Eb4:1",
        "A4:.12 G4 F#4 Eb4:2",
        Drum.SMALL_TAIKO,
        "x..ox.o.x.oox.o.",
    ),
    "elapid": Style(
        132,
        I.STEEL_GUITAR,
        "D3:.5 D3 A3 D3 C4 D3 Ab3 G3 | D3 D3 A3 D3 Eb4 D4 C4 Ab3",
        "D3:.06 A3 Eb4 Ab4:2",
        Drum.LOW_BLOCK,
        "x..x..o.x..x.o.o",
    ),
    "spider": Style(
        120,
        I.PIZZICATO,
        "D4:.25 Eb4 D4 r Ab4 r G4 r D4 Eb4 F4 Eb4 D4:.5 C#4 | "
        "D5:.25 C#5 C5 B4 r Ab4 r F4 Eb4:.5 Ab4:.25 A4 Eb4:1",
        "D6:.1 C#6 Ab5 G5 Eb5 D5 Ab4+D4:1",
        Drum.HIGH_BLOCK,
        "o.oo...oo.o...oo",
    ),
}


def fight(style):
    s = Score(style.tempo, chords="Dm Dm Dm Dm")
    s.melody(style.lead, f"{style.riff} | {style.riff}", -1, -0.25)
    s.melody(I.TREMOLO_STRINGS, "D5+A4:4 | Eb5+A4 | D5+Ab4 | Eb5+Bb4", -6, 0.3, hold=1)
    s.figure(I.STRINGS, "03 " * 8, "D2", -4, 0.1, hold=0.6)
    s.drum(style.drum, style.rhythm, -7, 0.3)
    s.drum(Drum.TAIKO, "x..o..o.", -9)
    return dsp.band(s.loop(1.4, 0.35), 110, 9000)


def wake_sting(style):
    s = Score(100)
    s.melody(style.lead, style.alarm, -1, -0.2, force=112)
    s.melody(I.TROMBONE, "D2+D3+Ab3:1", -3, 0.2, force=116)
    s.melody(I.TREMOLO_STRINGS, "D5+Eb5+Ab5:1.5", -5, force=110)
    s.drum(Drum.TAIKO, "X", -1)
    return s.once()


SOUNDS = [
    Sound(f"{family}_{make.__name__}", kind, partial(make, style))
    for family, style in STYLES.items()
    for make, kind in ((fight, Kind.FIGHT), (wake_sting, Kind.STING))
]
