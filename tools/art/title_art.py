"""The title picture (800 x 600, opaque) and the battle-opening swoop (864 x 600)."""
import math
from svgkit import *

OUT = "#120c18"


def ridge(rng, x0, x1, base, amp, step, jitter):
    """A mountain ridge as a closed polygon down to the bottom of the picture."""
    p = [(x0, 600)]
    x = x0
    phase = rng.uniform(0, 6.28)
    while x <= x1:
        y = base - amp * (0.55 + 0.45 * math.sin(x / 97.0 + phase)) * (0.6 + 0.4 * math.sin(x / 31.0 + phase * 2))
        y += rng.uniform(-jitter, jitter)
        p.append((x, y))
        x += step
    p.append((x1, 600))
    return p


# Centre lines of the title lettering, in a 0..100 (x-height 0..60) box per letter.
LETTERS = {
    "Q": (88, ["M44,-42 C12,-42 2,-12 2,10 C2,40 20,60 44,60 C70,60 86,38 86,10 C86,-16 72,-42 44,-42 Z",
               "M52,40 L66,56 Q74,66 90,64"]),
    "u": (52, ["M6,4 V36 Q6,58 26,58 Q44,58 46,38", "M46,4 V60"]),
    "e": (50, ["M6,30 H44 Q44,4 25,4 Q4,4 4,32 Q4,58 26,58 Q38,58 45,50"]),
    "l": (22, ["M10,-44 V60", "M2,-44 H12"]),
    "m": (78, ["M6,4 V60", "M6,18 Q10,4 22,4 Q36,4 36,20 V60", "M36,20 Q40,4 52,4 Q68,4 68,20 V60"]),
    "o": (54, ["M27,4 Q4,4 4,31 Q4,58 27,58 Q50,58 50,31 Q50,4 27,4 Z"]),
    "r": (40, ["M6,4 V60", "M6,26 Q10,4 32,6"]),
}


def lettering(word, x, y, scale):
    outline, dark, fill, shine = [], [], [], []
    cx = x
    for ch in word:
        w, strokes = LETTERS[ch]
        t = f"translate({f(cx)},{f(y)}) scale({scale})"
        for d in strokes:
            outline.append(f'<path d="{d}" transform="{t}"/>')
        cx += (w + 10) * scale
    group = "".join(outline)
    sw = 15
    return (f'<g fill="none" stroke-linecap="round" stroke-linejoin="round">'
            f'<g stroke="#000000" stroke-opacity="0.45" stroke-width="{sw + 10}" transform="translate(5,7)">{group}</g>'
            f'<g stroke="{OUT}" stroke-width="{sw + 9}">{group}</g>'
            f'<g stroke="#7a4a10" stroke-width="{sw + 4}">{group}</g>'
            f'<g stroke="url(#letter)" stroke-width="{sw}">{group}</g>'
            f'<g stroke="#fffbe0" stroke-width="3" stroke-opacity="0.55" transform="translate(-2,-3)">{group}</g>'
            f'</g>'), cx - 10 * scale - x


def title():
    rng = Rand(1207)
    defs = (lingrad("sky", 0, 0, 0, 420, [(0, "#1c2a5c"), (0.45, "#5a5c9c"), (0.75, "#e89a78"), (1, "#ffd890")]) +
            lingrad("lake", 0, 420, 0, 600, [(0, "#f0b888"), (0.25, "#6a78b0"), (1, "#1c2a5c")]) +
            lingrad("far", 0, 250, 0, 430, [(0, "#8a7cb8"), (1, "#c89ab0")]) +
            lingrad("mid", 0, 280, 0, 460, [(0, "#4c4c88"), (1, "#6a5c90")]) +
            lingrad("near", 0, 330, 0, 600, [(0, "#2c5a48"), (1, "#16302c")]) +
            lingrad("letter", 0, -44, 0, 62, [(0, "#fff8d0"), (0.3, "#ffd860"), (0.62, "#f0a830"), (1, "#b86818")]) +
            '<filter id="soft" x="-20%" y="-50%" width="140%" height="200%"><feGaussianBlur stdDeviation="18"/></filter>' +
            radgrad("sun", 560, 392, 150, [(0, "#fff8e0"), (0.18, "#ffe8a8"), (0.4, "#ffc878"), (1, "#ffc87800")]) +
            lingrad("band", 0, 0, 0, 1, [(0, "#000000"), (1, "#000000")]))
    p = [rect(0, 0, 800, 600, "url(#sky)")]
    # stars in the high sky
    for _ in range(70):
        x, y = rng.uniform(0, 800), rng.uniform(0, 200)
        r = rng.uniform(0.6, 1.6)
        p.append(circle(x, y, r, "#fff8e8", extra=f'opacity="{f(1 - y / 240)}"'))
    p.append(circle(560, 392, 150, "url(#sun)"))
    p.append(circle(560, 400, 34, "#fff4d0"))
    # clouds lit from below
    for cx, cy, s in [(130, 250, 1.0), (660, 215, 1.3), (380, 290, 0.8), (760, 300, 0.7)]:
        for k in range(5):
            dx = (k - 2) * 26 * s
            p.append(ellipse(cx + dx, cy - (10 if k in (1, 2, 3) else 0) * s, 30 * s, 12 * s, "#f4b0a0",
                             extra='opacity="0.55"'))
        p.append(ellipse(cx, cy + 6 * s, 70 * s, 6 * s, "#ffd8b0", extra='opacity="0.5"'))
    p.append(poly(ridge(rng, 0, 800, 395, 120, 18, 10), "url(#far)"))
    p.append(poly(ridge(rng, 0, 800, 425, 90, 14, 8), "url(#mid)"))
    # the castle on its crag, left of the sun
    crag = [(150, 430), (190, 360), (230, 330), (300, 322), (340, 350), (380, 430)]
    p.append(poly(crag, "#2a2c58"))
    castle = []
    for x, w, h in [(214, 22, 86), (246, 40, 60), (292, 20, 100), (318, 18, 70)]:
        castle.append(rect(x, 330 - h, w, h + 4, "#242650"))
        for k in range(int(w // 6)):
            castle.append(rect(x + k * 6, 324 - h, 4, 7, "#242650"))
        castle.append(poly([(x - 2, 330 - h), (x + w / 2, 330 - h - 26), (x + w + 2, 330 - h)], "#3a2c60"))
        castle.append(rect(x + w / 2 - 2, 340 - h + 20, 4, 7, "#ffd070"))
    castle.append(path("M302,204 V186 L316,191 L302,196", fill="#e04858", stroke="#242650", sw=1))
    p += castle
    # the lake with the sun's road of light
    p.append(rect(0, 430, 800, 170, "url(#lake)"))
    for k in range(26):
        y = 436 + k * 6.2
        w = 20 + k * 5 + rng.uniform(-6, 6)
        p.append(rect(560 - w / 2 + rng.uniform(-8, 8), y, w, 1.6 + k * 0.06, "#fff0c0",
                      extra=f'opacity="{f(0.85 - k * 0.028)}"'))
    for k in range(40):
        x, y = rng.uniform(0, 800), rng.uniform(445, 600)
        p.append(rect(x, y, rng.uniform(10, 40), 1.2, "#c8d0ff", extra='opacity="0.35"'))
    # near shores with pines, left and right
    for side in (0, 1):
        pts_ = ([(0, 600), (0, 440), (60, 446), (130, 470), (190, 520), (230, 600)] if side == 0 else
                [(800, 600), (800, 450), (740, 452), (670, 480), (620, 540), (600, 600)])
        p.append(poly(pts_, "url(#near)"))
        for k in range(9):
            x = (rng.uniform(0, 180) if side == 0 else rng.uniform(630, 800))
            base = 470 + abs((x - (0 if side == 0 else 800))) * 0.25 + rng.uniform(0, 20)
            h = rng.uniform(50, 95)
            tree = []
            for t in range(4):
                wy = base - h * t / 4
                ww = (h / 3.2) * (1 - t / 5)
                tree.append(poly([(x - ww, wy), (x, wy - h / 2.6), (x + ww, wy)], "#14302a"))
            tree.append(rect(x - 2, base - 2, 4, 10, "#1a1410"))
            p += tree
    # the name
    word, width = lettering("Quelmoor", 0, 0, 1.0)
    scale = 1.0
    x0 = (800 - width) / 2
    word, _ = lettering("Quelmoor", x0, 118, scale)
    # a dark band behind the name keeps it readable over the sky
    p.append(ellipse(400, 128, 330, 70, "#0c1030", extra='opacity="0.5" filter="url(#soft)"'))
    p.append(word)
    # small sparkles around the name
    for sx, sy, r in [(x0 - 24, 70, 9), (x0 + width + 20, 60, 7), (560, 40, 6), (250, 205, 5)]:
        p.append(path(f"M{f(sx)},{f(sy - r)} L{f(sx + r * 0.25)},{f(sy - r * 0.25)} L{f(sx + r)},{f(sy)} "
                      f"L{f(sx + r * 0.25)},{f(sy + r * 0.25)} L{f(sx)},{f(sy + r)} L{f(sx - r * 0.25)},{f(sy + r * 0.25)} "
                      f"L{f(sx - r)},{f(sy)} L{f(sx - r * 0.25)},{f(sy - r * 0.25)} Z", fill="#fff8d0"))
    return doc(800, 600, "\n".join(p), defs)


def swoop():
    """A wall of storm cloud whose solid core rides on row 400 of the picture."""
    rng = Rand(90)
    defs = (lingrad("core", 0, 300, 0, 500, [(0, "#3a3c8c"), (0.5, "#1a1848"), (1, "#3a3c8c")]) +
            lingrad("streak", 0, 0, 864, 0, [(0, "#ffffff00"), (0.5, "#ffffffd0"), (1, "#ffffff00")]))
    p = []
    # ragged puffs along both edges, then the solid core
    for edge, sign in ((318, -1), (482, 1)):
        x = -20
        while x < 900:
            r = rng.uniform(26, 48)
            p.append(circle(x, edge + sign * rng.uniform(0, 14), r, "#5a5cb0", OUT, 3))
            x += r * 1.2
    p.append(rect(0, 318, 864, 164, "url(#core)"))
    for edge, sign in ((322, -1), (478, 1)):
        x = -10
        while x < 880:
            r = rng.uniform(18, 34)
            p.append(circle(x, edge + sign * rng.uniform(0, 10), r, "#7274c8"))
            x += r * 1.1
    p.append(path("M0,340 " + " ".join(f"Q{x + 27},{334 + (x // 54) % 3 * 4} {x + 54},340" for x in range(0, 864, 54)) +
                  " V460 " + " ".join(f"Q{x - 27},{466 - (x // 54) % 3 * 4} {x - 54},460" for x in range(864, 0, -54)) + " Z",
                  fill="url(#core)"))
    # speed streaks and sparks across the band
    for k in range(14):
        y = rng.uniform(346, 454)
        x = rng.uniform(-100, 600)
        p.append(rect(x, y, rng.uniform(120, 360), rng.uniform(1.5, 4), "url(#streak)"))
    for k in range(30):
        x, y = rng.uniform(0, 864), rng.uniform(300, 500)
        r = rng.uniform(1, 3)
        p.append(circle(x, y, r, "#fff8d0"))
    # a bright slash on the seam row
    p.append(path("M0,400 Q432,388 864,400 Q432,408 0,400 Z", fill="#fff4c0", extra='opacity="0.9"'))
    return doc(864, 600, "\n".join(p), defs)
