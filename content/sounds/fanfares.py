"""What the orchestra has to say about each outcome and reward. All of it is in the theme's D."""

from functools import partial

import creatures
import props
from dsp import burst, grains, knock, layer, swell, thump, whoosh
from master import Kind, Sound
from score import Drum, Score
from score import Instrument as I

CATCHES = ("A4:.25 D5 F#5 A5:1.25", "D5:.25 A4 D5 F#5:1.25", "F#5:.25 E5 A5 D6:1.25")


def arrive(s, beat, beats):
    """The whole band lands on D major."""
    s.melody(I.HORNS, f"r:{beat} D4+F#4+A4:{beats}", -3, -0.25, force=108)
    s.melody(I.STRINGS, f"r:{beat} D2+D3+A4+F#5+D6:{beats}", -4, 0.25, force=104)
    s.melody(I.TIMPANI, f"r:{beat} D3:2", -4, force=112)
    s.melody(I.ORCHESTRA_KIT, f"r:{beat} A3:3", -11, 0.2)  # The cymbals.


def caught(tune):
    s = Score(140)
    s.add(props.bottled(), -4)
    s.melody(I.MARIMBA, tune, -3, -0.3, force=112)
    s.melody(I.TRUMPET, tune, -1, 0.1, octave=-1, force=104)
    s.melody(I.GLOCKENSPIEL, tune, -10, 0.4)
    s.melody(I.HORNS, "r:.75 D4+F#4+A4:1.25", -3, -0.1, force=104)
    s.melody(I.PIZZICATO, "A2:.75 D2+D3:1", -5)
    return s.once(1.3)


def bitten():
    s = Score(90)
    crunch = grains(0.14, 2500, 700, 5000) * swell(0.14, 0.1)
    s.add(
        layer((0, 0.45, thump(0.4, 260, 70)), (0, 1, burst(0.12, 500, 6000)), (0.02, 1, crunch)), 0
    )
    s.melody(I.TROMBONE, "r:.15 D3+Ab3:.5 C#3+G3 C3+F#3:1.3", -2, force=112)
    s.melody(I.TREMOLO_STRINGS, "r:.15 Ab5+A5:.5 G5+Ab5 F#5+G5:1.5", -7, 0.3)
    s.melody(I.TIMPANI, "D2:2", -7, force=116)
    return s.once()


def escaped():
    s = Score(120)
    s.add(creatures.slither(1.1), -6, 0.4)
    s.melody(I.CLARINET, "A4:.33 G4 F4 E4:.5 Eb4 D4:1", 0, -0.1, hold=0.8)
    s.melody(I.PIZZICATO, "D3+F3:1 A2+G3 D2+D3", -3, 0.2)
    return s.once(1.2)


def fled():
    s = Score(150)
    s.add(whoosh(0.3, 2200, 500, peak=0.25), -5)
    s.melody(I.PIZZICATO, "A4:.25 F4 D4 Ab3:.5", -1, -0.2, force=108)
    s.melody(I.BASSOON, "r:.75 Ab2:.6", -2, 0.2, force=104)
    return s.once(0.9, 0.3)


def level_won():
    """The theme's opening, turned to the major."""
    s = Score(132)
    tune = "D4:.75 A4:.25 A4:1 G4:.333 F#4 G4 A4:1 Bb4:.667 D5:.333 C5:.667 E5:.333 D5:3"
    s.melody(I.TRUMPET, tune, 0, 0.15, force=110)
    s.melody(I.STRINGS, tune, -5, -0.3, octave=1, force=110)
    s.melody(I.HORNS, "D3+A3+F#4:2 G3+B3+D4:1 A3+D4+F#4 Bb3+D4+F4 C4+E4+G4", -3, -0.25, force=104)
    s.melody(I.TIMPANI, "D3:1.5 A2:.5 G2:1 A2 Bb2 C3:.333 C3 C3", -6, force=104)
    s.drum(Drum.SNARE, "X.oox.o.x.ooxoxx", -13)
    arrive(s, 6, 3)
    return s.once(2)


def level_lost():
    """The theme's opening, failing."""
    s = Score(84)
    s.melody(I.HORNS, "D4:.75 A4:.25 G4:.5 F4 Eb4:1 C#4 D4:2", 0, -0.1)
    s.melody(I.STRINGS, "D2+A3+F3:2 G2+Bb3+G3:1 A2+A3+E3 D2+A3+F3:2.2", -2, 0.2, force=80)
    s.melody(I.TIMPANI, "D2:3 A2:1 D2:2", -6)
    return s.once(2.2)


def map_found():
    s = Score(110)
    s.add(props.parchment(0.7), -4)
    s.melody(I.HARP, "r:.4 D4:.15 E4 G#4 A4 C#5 E5 G#5 A5:1", -2, -0.3, hold=5)
    s.melody(I.CELESTA, "r:1.5 F#5:.5 G#5 C#6:.5 A5+E6:1.5", -1, 0.25, hold=1.5)
    s.melody(I.SLOW_STRINGS, "r:.4 D3+A3+E4+F#4:3.6", -6)
    return s.once(2)


def treasure_found():
    s = Score(132)
    s.add(layer((0, 1, props.spade()), (0.08, 1.2, knock(0.3, 210))), -2)
    s.add(props.pour(30, 1.2), -9, start=0.7)
    s.melody(I.HARP, "r:.4 D4:.12 F#4 A4 D5 F#5 A5 D6 F#6 A6", -4, -0.3, hold=6)
    s.melody(I.TRUMPET, "r:.75 A4:.25 A4 A4 D5:.75 E5:.25 F#5:2", 0, 0.1, force=108)
    arrive(s, 1.5, 3)
    return s.once()


def treasure_elsewhere():
    s = Score(110)
    s.add(
        layer((0, 1, props.spade()), (0.3, 0.4, grains(0.5, 500, 400, 3000) * swell(0.5, 0.2))), 0
    )
    s.melody(I.BASSOON, "r:.8 A3:.5 Ab3 G3:1.2", -1, hold=0.85)
    s.melody(I.PIZZICATO, "r:.8 D3:.5 C#3 C3+E4", -5, 0.3)
    return s.once(1.1, 0.3)


def achievement_ribbon():
    """Rises for the second that the ribbon takes to slide in, up to the fanfare."""
    s = Score(60)
    s.add(whoosh(1.1, 500, 1200, 5000, peak=0.8), -8)
    s.melody(I.HARP, "A3:.08 C#4 E4 G4 A4 C#5 E5 G5 A5 C#6 E6 G6", 0, -0.2, hold=3)
    s.melody(I.TREMOLO_STRINGS, "A3+E4+G4+C#5:.95", -4, 0.3)
    return s.once(1.2)


def achievement_fanfare():
    s = Score(126)
    s.melody(I.TRUMPET, "F#4+D5:.75 F#4+A4:.25 A4+D5:.333 A4+E5 D5+F#5 F#5+A5:2", 0, 0.1, force=110)
    s.melody(I.GLOCKENSPIEL, "D6:.75 A5:.25 D6:.333 E6 F#6 A6:2", -10, 0.4)
    arrive(s, 0, 4)
    return s.once(2)


def rating_stars():
    """A harp leads for a second to the chime on which the first new star appears."""
    s = Score(60)
    s.melody(I.HARP, "G3:.125 B3 D4 G4 A4 C#5 E5 A5", -2, -0.3, hold=4)
    s.melody(I.CELESTA, "r:1 D5+D6:.25 F#5+F#6 A5+A6 D6+D7:1", 0, 0.25, hold=3)
    s.melody(I.STRINGS, "G3+D4+B4:.5 A3+E4+C#5 D3+A3+F#4+D5:1.4", -4)
    s.melody(I.HORNS, "r:1 D4+A4:1.3", -6)
    return s.once(2)


SOUNDS = [
    *(
        Sound(f"outcome_caught_{number}", Kind.OUTCOME, partial(caught, tune))
        for number, tune in enumerate(CATCHES, 1)
    ),
    *(Sound(f"outcome_{make.__name__}", Kind.OUTCOME, make) for make in (bitten, escaped, fled)),
    *(
        Sound(make.__name__, Kind.OUTCOME, make)
        for make in (level_lost, map_found, treasure_elsewhere, achievement_ribbon)
    ),
    *(
        Sound(make.__name__, Kind.FANFARE, make)
        for make in (level_won, treasure_found, achievement_fanfare, rating_stars)
    ),
]
