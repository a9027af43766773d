"""Placed objects of bzl.wad (entries 377-392, 40 x 40): statues, chest, door,
flames, shrine, crossing, and the four-frame animations. Writes data/art/objects/."""
import math
from svgkit import *

OUT = "#1c1420"
STONE = ("#c4c2ca", "#9896a2", "#686672")


def pedestal():
    return (ellipse(20, 37, 15, 3, "#00000050") + rect(7, 28, 26, 9, STONE[1], rx=1, stroke=OUT, sw=1) +
            rect(7, 28, 26, 2, STONE[0]) + rect(5, 26, 30, 4, STONE[0], rx=1, stroke=OUT, sw=1))


FIGURES = {
    # statue figures in stone, standing on the pedestal
    "owl": ellipse(20, 17, 9, 10, STONE[1], OUT, 1) + circle(16.5, 13, 3, STONE[0], OUT, 0.8) + circle(23.5, 13, 3, STONE[0], OUT, 0.8) +
           circle(16.5, 13, 1, OUT) + circle(23.5, 13, 1, OUT) + poly([(19, 16), (21, 16), (20, 19)], STONE[2]) +
           poly([(11, 9), (14, 4), (16, 9)], STONE[1], OUT, 0.8) + poly([(24, 9), (26, 4), (29, 9)], STONE[1], OUT, 0.8),
    "lion": ellipse(22, 20, 10, 6, STONE[1], OUT, 1) + circle(13, 14, 7, STONE[2], OUT, 1) + circle(13, 14, 4.5, STONE[0]) +
            circle(11.5, 13, 0.8, OUT) + rect(14, 22, 3, 5, STONE[1], stroke=OUT, sw=0.8) + rect(27, 22, 3, 5, STONE[1], stroke=OUT, sw=0.8) +
            path("M31,18 Q36,14 34,9", stroke=OUT, sw=2),
    "knight": rect(15, 12, 10, 14, STONE[1], rx=2, stroke=OUT, sw=1) + path("M14.5,12 Q14,3 20,3 Q26,3 25.5,12 Z", fill=STONE[0], stroke=OUT, sw=1) +
              rect(16, 8, 8, 1.5, OUT) + path("M28,26 V4", stroke=STONE[2], sw=2) + poly([(26, 6), (28, 1), (30, 6)], STONE[0], OUT, 0.8) +
              path("M11,14 H16 V22 Q13.5,25 11,22 Z", fill=STONE[0], stroke=OUT, sw=0.8),
    "serpent": path("M12,26 Q8,20 14,18 Q24,16 22,10 Q20,4 26,4 Q31,5 29,10", stroke=OUT, sw=6) +
               path("M12,26 Q8,20 14,18 Q24,16 22,10 Q20,4 26,4 Q31,5 29,10", stroke=STONE[1], sw=4) + circle(26.5, 6, 0.9, OUT),
    "dragon": path("M10,26 Q10,14 18,12 L16,4 L22,10 Q28,8 30,14 L34,12 L30,20 Q28,26 22,26 Z", fill=STONE[1], stroke=OUT, sw=1) +
              path("M18,14 Q12,8 8,12 Q12,14 14,18", fill=STONE[0], stroke=OUT, sw=0.8) + circle(26, 14, 0.9, OUT),
    "maiden": path("M14,26 L17,12 H23 L26,26 Z", fill=STONE[1], stroke=OUT, sw=1) + circle(20, 9, 4.5, STONE[0], OUT, 1) +
              path("M15.5,8 Q16,3 20,3.5 Q24,3 24.5,8 L25,15 H23 Q23,7 20,7 Q17,7 17,15 H15 Z", fill=STONE[1], stroke=OUT, sw=0.6) +
              path("M14,16 Q20,19 26,16", stroke=STONE[2], sw=1),
}


def statue(fig_param):
    frames = []
    for k in range(2):
        glint = path("M9,27 h4", stroke="#ffffff", sw=1) if k else ""
        frames.append(pedestal() + "".join(f'<g display="{{{{{n}}}}}">{b}</g>' for n, b in FIGURES.items()) + glint)
    return strip(40, 40, frames)


def remains():
    cracked = pedestal() + rect(13, 10, 14, 16, STONE[1], rx=3, stroke=OUT, sw=1) + \
        path("M20,10 L18,16 L22,19 L19,26", stroke=OUT, sw=1.2) + path("M15,12 L17,14", stroke=OUT, sw=0.8)
    rubble = ellipse(20, 34, 16, 4, "#00000040") + "".join(
        path(f"M{x - r},{y + r * 0.6} L{x - r * 0.6},{y - r * 0.7} L{x + r * 0.5},{y - r} L{x + r},{y + r * 0.6} Z", fill=c, stroke=OUT, sw=0.8)
        for x, y, r, c in [(12, 32, 5, STONE[1]), (22, 34, 6, STONE[0]), (30, 30, 4, STONE[2]), (18, 26, 3, STONE[1]), (28, 36, 3, STONE[0])])
    return strip(40, 40, [cracked, rubble])


def chest():
    base = ellipse(20, 35, 14, 3, "#00000050") + rect(6, 18, 28, 16, "#a0602a", rx=1.5, stroke=OUT, sw=1.2) + \
        rect(6, 25, 28, 2.5, "#f0c850") + rect(11, 18, 2.5, 16, "#f0c850") + rect(26.5, 18, 2.5, 16, "#f0c850")
    closed = base + path("M6,19 V14 Q6,8 20,8 Q34,8 34,14 V19 Z", fill="#c07838", stroke=OUT, sw=1.2) + \
        rect(11, 9.5, 2.5, 9, "#f0c850") + rect(26.5, 9.5, 2.5, 9, "#f0c850") + rect(17, 16, 6, 7, "#f0c850", rx=1, stroke=OUT, sw=0.8) + \
        rect(19.3, 18.5, 1.4, 2.5, OUT) + path("M9,12 Q14,10 20,10", stroke="#e8a868", sw=1.2)
    opened = base + rect(7, 16, 26, 4, "#2a1808") + path("M6,17 L8,6 Q20,2 32,6 L34,17 Z", fill="#8a5020", stroke=OUT, sw=1.2) + \
        path("M8,16 L9.5,8 Q20,5 30.5,8 L32,16 Z", fill="#5c3414") + circle(15, 17, 2, "#f0c850") + circle(21, 16.5, 2, "#ffe070") + \
        circle(26, 17.2, 1.6, "#f0c850")
    return strip(40, 40, [closed, opened])


def door():
    frame = rect(4, 2, 32, 38, "#5c5a68", stroke=OUT, sw=1) + rect(4, 2, 32, 3, "#9896a2")
    shut = frame + rect(8, 6, 24, 34, "#8a5428", stroke=OUT, sw=1) + "".join(rect(x, 6, 1, 34, "#5c3414") for x in (14, 20, 26)) + \
        rect(8, 12, 24, 2.5, "#3a3840") + rect(8, 30, 24, 2.5, "#3a3840") + rect(17, 19, 6, 7, "#f0c850", rx=1, stroke=OUT, sw=0.8) + \
        circle(20, 21.5, 1, OUT) + rect(19.5, 22, 1, 2.5, OUT)
    opened = frame + rect(8, 6, 24, 34, "#0c0810") + path("M8,6 L13,8 V38 L8,40 Z", fill="#8a5428", stroke=OUT, sw=1) + \
        rect(8, 12, 5, 2, "#3a3840") + rect(8, 30, 5, 2, "#3a3840")
    return strip(40, 40, [shut, opened])


def flame():
    frames = []
    for k in range(2):
        s = 1 if k == 0 else -1
        logs = rect(8, 32, 24, 4, "#6e4420", rx=2, stroke=OUT, sw=0.8) + path("M10,36 L30,31", stroke="#8a5428", sw=3.5)
        outer = f"M12,33 Q{8 + 2 * s},20 {16 + 2 * s},14 Q{18 - s},{22} 20,{8 + 2 * k} Q{24 + s},18 {26 - s},14 Q{32 - 2 * s},22 28,33 Z"
        inner = f"M15,33 Q{13 + s},25 {18 + s},20 Q20,25 {21 - s},17 Q{27 - s},24 25,33 Z"
        frames.append(ellipse(20, 30, 14, 8, "#f08020", extra='opacity="0.25"') + logs +
                      path(outer, fill="#f05018", stroke="#8a2008", sw=1) + path(inner, fill="#ffb020") +
                      ellipse(20, 30, 3, 2.5, "#fff4b0"))
    return strip(40, 40, frames)


def sparkle(n, phase_count):
    frames = []
    for k in range(phase_count):
        p = []
        for j in range(n):
            a = j * 2 * math.pi / n + k * 0.6
            x, y = 20 + 11 * math.cos(a), 20 + 11 * math.sin(a)
            r = 3 + 2.5 * ((k + j) % 2)
            p.append(path(f"M{f(x)},{f(y - r)} L{f(x + r / 4)},{f(y - r / 4)} L{f(x + r)},{f(y)} L{f(x + r / 4)},{f(y + r / 4)} "
                          f"L{f(x)},{f(y + r)} L{f(x - r / 4)},{f(y + r / 4)} L{f(x - r)},{f(y)} L{f(x - r / 4)},{f(y - r / 4)} Z",
                          fill="#fff8c0", stroke="#c8a030", sw=0.6))
        p.append(circle(20, 20, 3 + k % 2, "#ffffff", "#f0c850", 1))
        frames.append("".join(p))
    return strip(40, 40, frames)


def crossing():
    water_hole = ""
    posts = "".join(rect(x, y, 4, 6, "#5c3414", stroke=OUT, sw=0.8) for x, y in [(2, 4), (2, 30), (34, 4), (34, 30)])
    closed = posts + path("M0,9 H10 L7,14 L10,20 L6,26 L10,31 H0 Z", fill="#8a5428", stroke=OUT, sw=1) + \
        path("M40,9 H30 L33,15 L29,21 L33,27 L30,31 H40 Z", fill="#8a5428", stroke=OUT, sw=1) + \
        path("M14,22 l6,3 5,-2", stroke="#c08048", sw=2) + water_hole
    opened = posts + rect(0, 8, 40, 24, "#8a5428") + "".join(rect(x + 0.5, 9, 7, 22, "#c08048", stroke="#5c3414", sw=0.8) for x in range(0, 40, 8)) + \
        rect(0, 7, 40, 2.5, "#5c3414") + rect(0, 30.5, 40, 2.5, "#5c3414") + path("M2,12 H38", stroke="#e0a868", sw=0.8)
    return strip(40, 40, [closed, opened])


def shrine():
    frames = []
    for k in range(2):
        glow = "#8af0ff" if k == 0 else "#6a6a80"
        core = "#e8ffff" if k == 0 else "#9a9ab0"
        p = [ellipse(20, 22, 17, 13, "#3a3850", OUT, 1.2), ellipse(20, 22, 14, 10.5, glow, extra=f'opacity="{0.55 if k == 0 else 0.4}"'),
             ellipse(20, 22, 14, 10.5, "none", core, 1.2)]
        for j in range(6):
            a = j * math.pi / 3
            p.append(circle(20 + 11 * math.cos(a), 22 + 8 * math.sin(a), 1.6, core))
        p.append(path("M20,14 L25,22 L20,30 L15,22 Z", fill=core, stroke=OUT, sw=0.8))
        if k == 0:
            p.append(path("M20,4 V11 M13,7 L15,12 M27,7 L25,12", stroke="#e8ffff", sw=1.2))
        frames.append("".join(p))
    return strip(40, 40, frames)


def fountain():
    frames = []
    for k in range(4):
        p = [ellipse(20, 32, 16, 6, "#9896a2", OUT, 1), ellipse(20, 31, 13, 4, "#4a8ae0"), rect(18, 16, 4, 14, "#c4c2ca", stroke=OUT, sw=0.8),
             ellipse(20, 16, 7, 2.5, "#9896a2", OUT, 0.8)]
        h = 10 + (k % 2) * 2
        for side in (-1, 1):
            p.append(path(f"M20,15 Q{20 + side * 6},{15 - h} {20 + side * (9 + k)},{26}", stroke="#a8d8ff", sw=1.8))
        for j in range(3):
            p.append(circle(20 + (j - 1) * 7 + (k - 1.5), 30 + (j + k) % 2, 1, "#ffffff"))
        frames.append("".join(p))
    return strip(40, 40, frames)


def torch():
    frames = []
    for k in range(4):
        sway = [0, 1.5, 0, -1.5][k]
        h = [0, 1.5, 2.5, 1][k]
        p = [rect(18, 18, 4, 18, "#6e4420", stroke=OUT, sw=0.8), rect(16, 16, 8, 4, "#5c5a68", stroke=OUT, sw=0.8),
             ellipse(20, 12, 9, 9, "#f08020", extra='opacity="0.2"'),
             path(f"M15,16 Q{14 + sway},{8 - h} {20 + sway},{2 - h} Q{26 + sway},{8 - h} 25,16 Z", fill="#f05018", stroke="#8a2008", sw=0.8),
             path(f"M17.5,16 Q{17 + sway},{11 - h} {20 + sway},{7 - h} Q{23 + sway},{11 - h} 22.5,16 Z", fill="#ffd040")]
        frames.append("".join(p))
    return strip(40, 40, frames)


def butterfly():
    frames = []
    for k in range(4):
        w = [1, 0.6, 0.2, 0.6][k]
        y = 18 + [0, -1.5, -2.5, -1][k]
        p = []
        for side in (-1, 1):
            p.append(g(ellipse(side * 6, -3, 6, 5, "#f0a020", OUT, 0.8) + ellipse(side * 4.5, 4, 4, 3.5, "#f06890", OUT, 0.8) +
                       circle(side * 6, -3, 1.5, "#fff4f0"), f"translate(20,{y}) scale({w},1)"))
        p.append(rect(19, y - 6, 2, 12, OUT, rx=1))
        p.append(path(f"M20,{y - 6} l-3,-4 M20,{y - 6} l3,-4", stroke=OUT, sw=0.6))
        frames.append("".join(p))
    return strip(40, 40, frames)


m = Manifest("objects/objects.manifest", "Placed objects of bzl.wad: two- and four-frame pictures, 40 x 40")
write("objects/statue.svg", statue(None))
write("objects/statue_remains.svg", remains())
write("objects/chest.svg", chest())
write("objects/door.svg", door())
write("objects/flame.svg", flame())
write("objects/sparkle.svg", sparkle(4, 2))
write("objects/crossing.svg", crossing())
write("objects/shrine.svg", shrine())
write("objects/fountain.svg", fountain())
write("objects/torch.svg", torch())
write("objects/butterfly.svg", butterfly())
off = {n: "none" for n in FIGURES}


def fig(name):
    d = dict(off)
    d[name] = "inline"
    return d


m.comment("statues of the statue hall (frame 1 is the same statue catching the light)")
for entry, name in [(377, "lion"), (378, "serpent"), (379, "maiden"), (382, "knight"), (387, "dragon"), (389, "owl")]:
    m.add("bzl", entry, "alpha", 40, 40, 2, "objects/statue.svg", **fig(name))
m.add("bzl", 380, "alpha", 40, 40, 2, "objects/chest.svg")
m.add("bzl", 381, "alpha", 40, 40, 2, "objects/door.svg")
m.add("bzl", 383, "alpha", 40, 40, 2, "objects/flame.svg")
m.add("bzl", 384, "alpha", 40, 40, 2, "objects/sparkle.svg")
m.add("bzl", 385, "alpha", 40, 40, 2, "objects/statue_remains.svg")
m.add("bzl", 386, "alpha", 40, 40, 2, "objects/crossing.svg")
m.add("bzl", 388, "alpha", 40, 40, 2, "objects/shrine.svg")
m.comment("four-frame animations")
m.add("bzl", 390, "alpha", 40, 40, 4, "objects/fountain.svg")
m.add("bzl", 391, "alpha", 40, 40, 4, "objects/torch.svg")
m.add("bzl", 392, "alpha", 40, 40, 4, "objects/butterfly.svg")
m.save()
