"""What the outcome boxes show. Every creature of a kind shares its box, and every continent the
box of a lost level, so these show what is left of an encounter or a trail, such as the venom, the
jar or the marks of the fangs, and never a species."""

import numpy as np

import hud
from canvas import BRASS, IRON, SILVER, Canvas, fade, ramp
from illustrations import DUSK, EMBERS, NIGHT, WIDTH, landscape, radiate
from svg import at, circle, clipped, ellipse, gradient, line, path, rect, spline

# A catch's box leaves the right of its picture in view, and the others the top.
CAUGHT_X = 292
SKIN = ("#f2c8a0", "#d89a70", "#8a5236")
SLEEVE = "#7a6a48"
VENOM = hud.VENOM
SILK = "#e8eef4"


def _glass(scene, outline, liquid_top, bottom, liquid, bevel=5, darkness=0.85):
    """A vessel of clear glass, with a liquid in it from y = `liquid_top` to its `bottom`."""
    scene.paint(path(outline, fill="#2a3c40", stroke="#0c0a08", stroke_width=1.6, opacity=darkness))
    level = rect(0, liquid_top, WIDTH, bottom - liquid_top, fill="url(#liquid)")
    glass = path(outline, fill="#7da2a8", opacity=0.45)
    glass += gradient("liquid", *liquid) + clipped("glass", path(outline), level)
    scene.solid(glass, bevel, gloss=0.55, shadow=0)
    # The surface of the liquid, and a window's reflection down the glass.
    inside = scene.mask(path(outline))
    scene.lay("#fff6c0", 0.7 * inside * fade(np.abs(scene.y - liquid_top - 1), 1.6, 0))
    left = np.min(np.where(inside.any(0))[0]) / scene.density
    streak = fade(np.abs(scene.x - left - 7), 2.5, 0.5) * fade(scene.y, liquid_top - 30, bottom - 6)
    scene.lay("white", 0.35 * inside * streak)


def _drop(x, y, size, colour):
    return at(x, y, path("M0-10C3-5 6-1 6 3A6 6 0 0 1-6 3C-6-1-3-5 0-10Z"), scale=size / 10,
              fill=colour)


def snake_caught():
    """The jar that a snake was milked into: venom under a drumskin, and two drops on it."""
    scene = landscape(EMBERS, 168)
    radiate(scene, CAUGHT_X, 92, 58, "#ffc45a")
    x, top, bottom = CAUGHT_X, 70, 166
    body = (f"M{x - 24} {top + 12}Q{x - 30} {top + 20} {x - 30} {top + 32}V{bottom - 8}"
            f"Q{x - 30} {bottom} {x - 22} {bottom}H{x + 22}Q{x + 30} {bottom} {x + 30} {bottom - 8}"
            f"V{top + 32}Q{x + 30} {top + 20} {x + 24} {top + 12}Z")
    scene.shadow(path(body), 4)
    _glass(scene, body, 112, bottom, VENOM, 8)
    scene.glow(x, 136, 26, "#ffd24a", 0.5)
    scene.metal(rect(x - 27, top, 54, 14, 3), BRASS, 2, shadow=1.2)
    threads = "".join(f"M{x - 25} {top + 4 + 4 * i}H{x + 25}" for i in range(3))
    scene.paint(line(threads, 0.7, "#2a1a08", opacity=0.6))
    # The skin stretched over the mouth, with the fangs' two drops of venom on it.
    scene.solid(ellipse(x, top, 25, 5.5, fill="#d8c08a"), 3, 0.2, 0.6, rough=0.15)
    for dx in (-7, 7):
        scene.paint(circle(x + dx, top - 0.5, 1.6, fill="#3a2008"))
        scene.solid(_drop(x + dx, top + 9, 5, VENOM[1]), 2, 0.6, 0.4)
    scene.place(hud.bottle(), x + 28, 158, 1.2, turn=6)
    return scene


def web(cx, cy, radius, spokes=14, turns=9, torn=None):
    """An orb web as a line drawing; `torn` is the angle, in degrees, of a gap left by a spider."""
    angles = np.radians(np.arange(spokes) * 360 / spokes + 7)
    threads = []
    for angle in angles:
        if torn is None or abs((np.degrees(angle) - torn + 180) % 360 - 180) > 40:
            threads.append(f"M{cx} {cy}L{cx + radius * np.cos(angle):.1f} "
                           f"{cy + radius * np.sin(angle):.1f}")
    for turn in range(1, turns + 1):
        r = radius * turn / (turns + 0.5)
        corners = [(cx + r * np.cos(a), cy + r * np.sin(a)) for a in np.r_[angles, angles[0]]]
        for (x0, y0), (x1, y1), angle in zip(corners, corners[1:], angles):
            if torn is None or abs((np.degrees(angle) - torn + 180) % 360 - 180) > 50:
                threads.append(f"M{x0:.1f} {y0:.1f}L{x1:.1f} {y1:.1f}")
    return "".join(threads)


def spider_caught():
    """A phial of spider's venom, stoppered, hung from a silk line before the web it came from."""
    scene = landscape(EMBERS, 168)
    radiate(scene, CAUGHT_X, 96, 56, "#ffc45a")
    scene.paint(line(web(CAUGHT_X + 8, 88, 80), 0.6, SILK, opacity=0.35))
    x, top, bottom = CAUGHT_X, 84, 160
    phial = (f"M{x - 6} {top}V{top + 14}Q{x - 18} {top + 22} {x - 18} {top + 40}V{bottom - 10}"
             f"Q{x - 18} {bottom} {x - 8} {bottom}H{x + 8}Q{x + 18} {bottom} {x + 18} {bottom - 10}"
             f"V{top + 40}Q{x + 18} {top + 22} {x + 6} {top + 14}V{top}Z")
    scene.paint(line(f"M{x} {top - 6}Q{x + 3} 40 {x - 4} 8", 0.9, SILK, opacity=0.9))
    scene.shadow(path(phial), 3)
    _glass(scene, phial, 118, bottom, VENOM, 6)
    scene.glow(x, 140, 18, "#ffd24a", 0.5)
    scene.solid(rect(x - 5, top - 9, 10, 11, 2, fill="#b98546"), 2, 0.05, 0.6, rough=0.1)
    scene.metal(rect(x - 7.5, top + 1, 15, 4.5, 1.5), BRASS, 1, shadow=0.6)
    for dx, y, size in ((-20, 172, 3.2), (16, 176, 2.6)):
        scene.solid(_drop(x + dx, y, size, VENOM[1]), 1.2, 0.6, 0.3)
    return scene


def forearm(scene, glow):
    """A bare forearm across the top of the box, from a rolled sleeve at the left."""
    scene.glow(*glow, 0.55)
    arm = "M-10 26C80 18 200 26 360 46V104C200 86 80 90-10 96Z"
    mask = scene.mask(path(arm))
    scene.shadow(mask, 5)
    # Round: lit along the top, in shadow underneath, with the skin's own mottling.
    across = np.clip((scene.y - 22) / 78, 0, 1)
    tone = 0.2 + 0.6 * across + 0.012 * scene.noise(2, 2) + 0.025 * scene.noise(24, 2)
    skin = ramp(("#ffe4c6", SKIN[0], SKIN[1], SKIN[2], "#3a1a10"), tone)
    scene.lay(skin * (1 - 0.25 * fade(np.abs(across - 0.45), 0.2, 0.6))[..., None], mask)
    sleeve = "M-10 18C20 14 44 16 66 22C74 46 74 78 66 100C40 104 16 104-10 102Z"
    scene.solid(path(sleeve, fill=SLEEVE), 7, 0.05, 3, rough=0.02)
    # The weave of cotton drill, and the creases of the roll.
    weave = 0.06 * np.sin(scene.x * 5 + scene.y * 5) * np.sin(scene.x * 5 - scene.y * 5)
    scene.shade(1 + weave * scene.mask(path(sleeve)))
    folds = "M24 17C32 42 32 78 26 103M46 19C53 44 53 78 47 102M62 24C68 48 68 76 62 98"
    scene.paint(at(1.2, 0, line(folds, 1.6, "#b8a47a", opacity=0.35)))
    scene.paint(line(folds, 1.2, "#3e3420", opacity=0.6))


def wound(scene, x, y, spacing, size):
    """The marks of two fangs, `spacing` apart, in swollen skin, each with a trickle of blood."""
    scene.glow(x, y, 2 * spacing + 8, "#b02818", 0.5)
    scene.glow(x, y, spacing + 5, "#d83a24", 0.45)
    for dx in (-spacing / 2, spacing / 2):
        scene.glow(x + dx, y, 2.2 * size, "#7a1008", 0.6)
        scene.paint(ellipse(x + dx, y, 1.1 * size, 0.8 * size, fill="#3a0604"))
        trickle = f"M{x + dx} {y}q{0.6 * size} {4 * size} {-0.4 * size} {9 * size}"
        scene.solid(line(trickle, 0.9 * size, "#9a0c08"), 0.8, 0.7, 0)
        scene.solid(_drop(x + dx - 0.3 * size, y + 10 * size, 1.4 * size, "#9a0c08"), 1, 0.7, 0)


def snake_bitten():
    scene = landscape(DUSK, 150)
    forearm(scene, (200, 50, 130, "#d03010"))
    wound(scene, 200, 54, 20, 2.4)
    scene.place(hud.bottle(None), 300, 132, 1.5, turn=98)
    return scene


def spider_bitten():
    scene = landscape(DUSK, 150)
    forearm(scene, (200, 50, 130, "#d03010"))
    wound(scene, 204, 56, 5, 1.3)
    # The line that the spider dropped on.
    scene.paint(line("M222 -4Q220 30 210 56", 0.8, SILK, opacity=0.8))
    scene.place(hud.bottle(None), 300, 132, 1.5, turn=98)
    return scene


def tuft(x, y, height):
    blades = "".join(f"M{x + dx} {y}Q{x + dx + lean / 2} {y - height / 2} {x + dx + lean} "
                     f"{y - height * (1 - abs(dx) / 12)}L{x + dx + 1.2} {y}Z"
                     for dx, lean in ((-6, -7), (-3, -3), (0, 1), (3, 4), (6, 8)))
    return path(blades)


def snake_escaped():
    """A furrow in the dust that leaves the trail for the grass, and a hook that held nothing."""
    scene = landscape(NIGHT, 100)
    scene.glow(60, 40, 40, "#a8c4d8", 0.3)
    course = spline([(340, 156), (300, 138), (258, 142), (226, 126), (240, 112), (218, 104)], 160)
    furrow = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in course)
    # Sunk into the dust, with a ridge on either side; it fades where it meets the grass.
    fading = fade(scene.y, 102, 124)
    scene.lay("#7a5c3e", 0.55 * fading * scene.blur(scene.mask(line(furrow, 8)), 1.2))
    scene.lay("#1a0f07", 0.6 * fading * scene.blur(scene.mask(line(furrow, 3.4)), 0.8))
    scene.lay("#4a3420", 0.5 * fading * scene.blur(scene.mask(at(0.9, 1, line(furrow, 1.6))), 0.5))
    grass = "".join(tuft(x, 106 + 3 * np.sin(x), 14 + 6 * np.cos(1.7 * x))
                    for x in np.arange(176, 300, 9))
    scene.paint(at(0, 0, grass, fill="#141c10"))
    hook = "M70 144L150 108M150 108C156 104 162 100 160 94C158 88 150 90 149 95"
    scene.paint(at(1.5, 2, line(hook, 3, "#050302", opacity=0.7)))
    scene.metal(line(hook, 2.6), IRON[:3] + SILVER[2:], 1.2, shadow=0)
    scene.solid(line("M52 152L74 142", 5, "#6a4a2a"), 2, 0.1, 0.8)
    return scene


def spider_escaped():
    """The web between two twigs, torn and empty."""
    scene = landscape(NIGHT, 130)
    scene.glow(200, 60, 70, "#a8c4d8", 0.25)
    twigs = "M120 -4C126 40 120 90 132 140M300 -4C292 30 300 80 290 134"
    scene.solid(line(twigs, 5, "#3a2a1a"), 2.5, 0.05, 1.2, rough=0.6)
    scene.paint(line(web(212, 66, 62, torn=-30), 0.7, SILK, opacity=0.75))
    anchors = "M150 66L123 60M212 4L210 -4M192 126L130 136M262 110L292 124M240 10L298 6"
    loose = "M260 34Q272 52 262 80M270 48Q282 64 276 92M254 30Q250 44 258 58"
    scene.paint(line(anchors, 0.8, SILK, opacity=0.7) + line(loose, 0.7, SILK, opacity=0.6))
    return scene


def campfire(scene, x, y):
    """A fire gone out: a ring of stones, charred logs, the last embers and a wisp of smoke."""
    smoke = spline([(x + 2, y - 8), (x - 8, y - 32), (x + 6, y - 56), (x - 4, y - 80),
                    (x + 12, y - 104)], 80)
    course = "M" + "L".join(f"{a:.1f} {b:.1f}" for a, b in smoke)
    scene.lay("#9a8c90", 0.4 * scene.blur(scene.mask(line(course, 6)), 2.5)
              * fade(scene.y, y - 112, y - 40))
    scene.paint(ellipse(x, y + 3, 32, 7, fill="#0a0504", opacity=0.7))
    scene.glow(x, y, 18, "#c8401a", 0.45)
    logs = f"M{x - 24} {y + 4}L{x + 14} {y - 8}M{x - 14} {y - 7}L{x + 24} {y + 3}"
    scene.solid(line(logs, 6.5, "#5a4030"), 3, 0.05, 1, rough=0.6)
    scene.paint(line(logs, 2, "#1a0e08", opacity=0.5))
    scene.paint(line(f"M{x - 9} {y - 2}L{x + 3} {y - 5}M{x + 2} {y - 1}L{x + 12} {y - 2}", 1.6,
                     "#ff7a2a", opacity=0.75))
    scene.glow(x, y - 2, 8, "#ff8a3a", 0.6)
    for dx, dy, size in ((-31, 3, 5.5), (-22, 8, 6), (-8, 10, 6.5), (8, 10, 6.5), (22, 8, 6),
                         (31, 3, 5.5), (-26, -3, 4.5), (26, -3, 4.5)):
        scene.solid(ellipse(x + dx, y + dy, size, 0.62 * size, fill="#6a625a"), 2, 0.1, 1.2,
                    rough=0.5)


def fallen_jar():
    """The catch's jar, empty, the skin over its mouth torn open, drawn upright to be laid down."""
    jar = Canvas(70, 110, density=5, oversampling=1)
    x, top, bottom = 35, 12, 106
    body = (f"M{x - 24} {top + 12}Q{x - 30} {top + 20} {x - 30} {top + 32}V{bottom - 8}"
            f"Q{x - 30} {bottom} {x - 22} {bottom}H{x + 22}Q{x + 30} {bottom} {x + 30} {bottom - 8}"
            f"V{top + 32}Q{x + 30} {top + 20} {x + 24} {top + 12}Z")
    _glass(jar, body, bottom, bottom, VENOM, 8, darkness=0.5)
    jar.metal(rect(x - 27, top, 54, 14, 3), BRASS, 2, shadow=1.2)
    threads = "".join(f"M{x - 25} {top + 4 + 4 * i}H{x + 25}" for i in range(3))
    jar.paint(line(threads, 0.7, "#2a1a08", opacity=0.6))
    # The skin split across the mouth, one ragged flap folded back over the rim.
    jar.solid(ellipse(x, top, 25, 5.5, fill="#d8c08a"), 3, 0.2, 0.6, rough=0.15)
    jar.paint(path(f"M{x - 15} {top - 1}Q{x - 4} {top - 4} {x + 3} {top + 1}L{x + 12} {top - 2}"
                   f"Q{x + 4} {top + 4} {x - 6} {top + 3}Z", fill="#140a04"))
    jar.solid(path(f"M{x + 3} {top + 1}L{x + 12} {top - 2}Q{x + 16} {top - 10} {x + 9} {top - 11}"
                   f"Q{x + 5} {top - 6} {x + 3} {top + 1}Z", fill="#c8ae78"), 1.5, 0.2, 0.6,
               rough=0.2)
    return jar


def level_lost():
    """The end of a trail: the serum spent and the empty jar knocked over by a fire gone cold."""
    scene = landscape(DUSK, 92)
    scene.glow(205, 62, 50, "#d8502a", 0.45)
    campfire(scene, 84, 99)
    jar = fallen_jar()
    scene.shadow(ellipse(168, 101, 38, 4), 3, 0.6)
    scene.place(jar, 168, 84, 0.62, turn=-87)
    scene.solid(ellipse(234, 103, 17, 3, fill="#1c8a84"), 2, shadow=0.5)
    scene.place(hud.bottle(None), 262, 93, 1.6, turn=97)
    scene.place(hud.bottle(None), 300, 85, 1.35)
    return scene

SCENES = {
    "snake_caught": snake_caught, "snake_bitten": snake_bitten, "snake_escaped": snake_escaped,
    "spider_caught": spider_caught, "spider_bitten": spider_bitten,
    "spider_escaped": spider_escaped,
}
