"""Map tiles of bzl.wad (entries 208-307, 40 x 40, opaque): writes data/art/tiles/.

Every tile of one kind tiles seamlessly with itself: scattered detail is drawn
wrapped around the edges.
"""
import math
from svgkit import *

OUT = "#1c1420"
T = 40


def wrap(body):
    return "".join(f'<g transform="translate({dx},{dy})">{body}</g>' for dx in (-40, 0, 40) for dy in (-40, 0, 40))


def fill(c):
    return rect(0, 0, T, T, c)


def scatter(seed, n, fn, margin=0):
    r = Rand(seed)
    return wrap("".join(fn(r, r.uniform(margin, T - margin), r.uniform(margin, T - margin)) for _ in range(n)))


# ---- ground textures
def grass(seed=1, base="#5cab3e"):
    def tuft(r, x, y):
        c = "#3f8c2e" if r.next() % 3 else "#86cc52"
        return path(f"M{f(x - 2)},{f(y + 1)} L{f(x - 1)},{f(y - 2)} M{f(x + 1)},{f(y + 1)} L{f(x + 1.5)},{f(y - 2.5)}",
                    stroke=c, sw=1)
    return fill(base) + scatter(seed, 12, tuft)


def flowers(seed=7):
    def fl(r, x, y):
        c = ["#fff4f0", "#ffd040", "#f06890", "#a8c8ff"][r.next() % 4]
        return circle(x, y, 1.6, c) + circle(x, y, 0.6, "#f8a020")
    return grass(seed) + scatter(seed + 1, 7, fl)


def sand(seed=3, base="#ecd592"):
    def dot(r, x, y):
        return circle(x, y, r.uniform(0.5, 1.1), "#d2b46c" if r.next() % 2 else "#fbecc0")
    return fill(base) + scatter(seed, 22, dot)


def dirt(seed=4, base="#b68c56"):
    def peb(r, x, y):
        return ellipse(x, y, r.uniform(0.8, 1.8), r.uniform(0.6, 1.2), "#8e6a3e" if r.next() % 2 else "#d0aa74")
    return fill(base) + scatter(seed, 14, peb)


def snow(seed=5):
    def s(r, x, y):
        return circle(x, y, r.uniform(0.5, 1.2), "#c8d8f0")
    return fill("#f2f6ff") + scatter(seed, 14, s)


def water(seed=9, base="#2f6fd0", hi="#7ab4f4", lo="#24549e"):
    def wave(r, x, y):
        c = hi if r.next() % 3 else lo
        return path(f"M{f(x - 4)},{f(y)} Q{f(x - 2)},{f(y - 2)} {f(x)},{f(y)} Q{f(x + 2)},{f(y - 2)} {f(x + 4)},{f(y)}",
                    stroke=c, sw=1.2)
    return fill(base) + scatter(seed, 7, wave, 2)


def cave_floor(seed=13, base="#6e5e54"):
    def s(r, x, y):
        return ellipse(x, y, r.uniform(1, 2.4), r.uniform(0.7, 1.5), "#54463e" if r.next() % 2 else "#8a7a6c")
    return fill(base) + scatter(seed, 12, s)


def flagstones(base="#a4a2aa", mortar="#6c6a76", light="#c4c2ca"):
    p = [fill(mortar)]
    for (x, y, w, h) in [(0, 0, 19, 19), (20, 0, 19, 9), (20, 10, 19, 9), (0, 20, 9, 19), (10, 20, 19, 19),
                         (30, 20, 9, 19)]:
        p.append(rect(x + 0.5, y + 0.5, w, h, base, rx=1))
        p.append(path(f"M{x + 1.5},{y + h} V{y + 1.5} H{x + w}", stroke=light, sw=1))
    return "".join(p)


def planks(base="#b47a42", seam="#6e4420", light="#cc955c"):
    p = [fill(base)]
    for k in range(4):
        y = k * 10
        p.append(rect(0, y + 9, T, 1, seam))
        p.append(rect(0, y, T, 1, light))
        jx = (k * 17) % 40
        p.append(rect(jx, y, 1, 9, seam))
        p.append(path(f"M{(jx + 8) % 40},{y + 4} h5", stroke="#a06a36", sw=0.8))
    return "".join(p)


def cobbles(base="#9a9484", mortar="#5e5a50"):
    p = [fill(mortar)]
    r = Rand(21)
    for row in range(4):
        off = 5 if row % 2 else 0
        for col in range(-1, 5):
            x = col * 10 + off
            c = ["#a8a290", "#948e7c", "#b4ae9a"][r.next() % 3]
            p.append(rect(x + 0.7, row * 10 + 0.7, 8.6, 8.6, c, rx=3))
            p.append(path(f"M{x + 2},{row * 10 + 6} Q{x + 2},{row * 10 + 2} {x + 6},{row * 10 + 2}", stroke="#c8c2ae", sw=0.8))
    return "".join(p)


def checker(a="#e8e0c8", b="#7a5a8c"):
    p = [fill(a)]
    for y in range(0, 40, 10):
        for x in range(0, 40, 10):
            if (x + y) // 10 % 2:
                p.append(rect(x, y, 10, 10, b))
    return "".join(p)


# ---- walls and solid things
def bricks(base="#9896a2", mortar="#5c5a68", light="#bab8c4", dark="#787684", h=10, w=20):
    p = [fill(mortar)]
    for row in range(T // h):
        off = w // 2 if row % 2 else 0
        for col in range(-1, T // w + 1):
            x = col * w + off
            p.append(rect(x + 0.5, row * h + 0.5, w - 1, h - 1, base))
            p.append(rect(x + 0.5, row * h + 0.5, w - 1, 1.2, light))
            p.append(rect(x + 0.5, row * h + h - 1.7, w - 1, 1.2, dark))
    return "".join(p)


def rock_wall(seed=31, base="#6a5c58", light="#8e7e76", dark="#463a38"):
    p = [fill(dark)]
    r = Rand(seed)
    cells = [(0, 0, 22, 14), (22, 0, 18, 14), (0, 14, 14, 14), (14, 14, 26, 14), (0, 28, 24, 12), (24, 28, 16, 12)]
    for x, y, w, h in cells:
        jig = r.uniform(-1, 1)
        p.append(rect(x + 1, y + 1, w - 2, h - 2, base, rx=4))
        p.append(path(f"M{x + 2},{y + h - 3} Q{x + 2},{y + 2} {x + w / 2 + jig},{y + 2}", stroke=light, sw=1.4))
    return "".join(p)


def plaster_wall(beam="#6e4420"):
    return (fill("#eadfc4") + rect(0, 0, T, 4, beam) + rect(0, 36, T, 4, beam) + rect(18, 0, 4, 40, beam) +
            path("M2,8 L16,32", stroke=beam, sw=3) + path("M24,32 L38,8", stroke=beam, sw=3) +
            rect(0, 4, T, 1, "#c8b898"))


def roof(base="#c0443a", dark="#7c2420", light="#e07060"):
    p = [fill(dark)]
    for row in range(5):
        off = 5 if row % 2 else 0
        for col in range(-1, 5):
            x = col * 10 + off
            y = row * 8
            p.append(path(f"M{x},{y} h10 v4 a5,4 0 0 1 -10,0 Z", fill=base))
            p.append(path(f"M{x + 2},{y + 2} h5", stroke=light, sw=1))
    return "".join(p)


def thatch():
    p = [fill("#b08a3c")]
    r = Rand(41)
    for row in range(5):
        for k in range(14):
            x = k * 3 + r.uniform(-1, 1)
            p.append(path(f"M{f(x)},{row * 8} l{f(r.uniform(-1, 1))},9", stroke="#e0c060" if k % 3 else "#7c5c20", sw=1.2))
        p.append(rect(0, row * 8 + 7, T, 1.2, "#7c5c20"))
    return "".join(p)


# ---- pieces drawn over a ground
def tree(cx=20, cy=17, r=13, leaf="#2f8a36", light="#56b64a", dark="#1c5a26"):
    return (ellipse(cx, cy + r + 4, r * 0.8, 3, "#00000040") + rect(cx - 3, cy + r - 6, 6, 12, "#6e4420", stroke=OUT, sw=1) +
            circle(cx, cy, r, leaf, OUT, 1.2) + circle(cx - r * 0.3, cy - r * 0.3, r * 0.55, light) +
            circle(cx + r * 0.35, cy + r * 0.3, r * 0.4, dark) + circle(cx - r * 0.4, cy - r * 0.4, r * 0.2, "#8ad86a"))


def pine(cx=20, base=36, h=30, leaf="#1e6a3c", light="#3e9a56"):
    p = [ellipse(cx, base + 1, 8, 2.5, "#00000040"), rect(cx - 2, base - 6, 4, 7, "#5c3414")]
    for k in range(3):
        wy = base - 5 - k * h / 4
        ww = 12 - k * 3
        p.append(poly([(cx - ww, wy), (cx, wy - h / 2.4), (cx + ww, wy)], leaf, OUT, 1))
        p.append(poly([(cx - ww + 3, wy - 1), (cx, wy - h / 2.4 + 2), (cx - 1, wy - 1)], light))
    return "".join(p)


def boulder(cx=20, cy=22, r=14, base="#8c8a90", light="#b8b6bc", dark="#5c5a64"):
    return (ellipse(cx, cy + r * 0.7, r, 4, "#00000040") +
            path(f"M{cx - r},{cy + r * 0.5} Q{cx - r},{cy - r} {cx},{cy - r} Q{cx + r},{cy - r} {cx + r},{cy + r * 0.5} Z",
                 fill=base, stroke=OUT, sw=1.2) +
            path(f"M{cx - r + 3},{cy} Q{cx - r + 4},{cy - r + 4} {cx},{cy - r + 3}", stroke=light, sw=2) +
            path(f"M{cx + 2},{cy + r * 0.5 - 1} Q{cx + r - 2},{cy + r * 0.4} {cx + r - 3},{cy - 2}", stroke=dark, sw=2))


def door(x=10, y=8, w=20, h=32, wood="#8a5428", frame="#4a2c14", knob="#f0c850", arch=True):
    top = f"M{x},{y + h} V{y + 8} Q{x},{y} {x + w / 2},{y} Q{x + w},{y} {x + w},{y + 8} V{y + h} Z" if arch else \
        f"M{x},{y + h} V{y} H{x + w} V{y + h} Z"
    p = [path(top, fill=frame), ]
    inner = f"M{x + 2},{y + h} V{y + 9} Q{x + 2},{y + 2} {x + w / 2},{y + 2} Q{x + w - 2},{y + 2} {x + w - 2},{y + 9} V{y + h} Z" if arch else \
        f"M{x + 2},{y + h} V{y + 2} H{x + w - 2} V{y + h} Z"
    p.append(path(inner, fill=wood))
    for k in range(1, 3):
        p.append(rect(x + 2 + k * (w - 4) / 3 - 0.5, y + 3, 1, h - 3, frame))
    p.append(circle(x + w - 5, y + h * 0.6, 1.5, knob))
    return "".join(p)


def opening(x=10, y=8, w=20, h=32, inside="#0c0810", frame="#4a2c14"):
    return (path(f"M{x},{y + h} V{y + 8} Q{x},{y} {x + w / 2},{y} Q{x + w},{y} {x + w},{y + 8} V{y + h} Z", fill=frame) +
            path(f"M{x + 2},{y + h} V{y + 9} Q{x + 2},{y + 2} {x + w / 2},{y + 2} Q{x + w - 2},{y + 2} {x + w - 2},{y + 9} V{y + h} Z",
                 fill=inside))


def stairs(down=True, wall="#5c5a68", step="#a4a2aa", edge="#6c6a76"):
    p = [fill(wall)]
    for k in range(5):
        y = 4 + k * 7
        inset = (k * 2) if down else ((4 - k) * 2)
        c = step if not down else ["#c4c2ca", "#a4a2aa", "#84828c", "#64626c", "#44424c"][k]
        if not down:
            c = ["#64626c", "#84828c", "#a4a2aa", "#c4c2ca", "#d4d2da"][k]
        p.append(rect(4 + inset, y, 32 - 2 * inset, 7, c, stroke=edge, sw=0.8))
    return "".join(p)


def fence_on(ground):
    p = [ground, rect(0, 16, T, 3, "#8a5428", stroke=OUT, sw=0.8), rect(0, 26, T, 3, "#8a5428", stroke=OUT, sw=0.8)]
    for x in (6, 26):
        p.append(path(f"M{x},36 V12 L{x + 4},8 L{x + 8},12 V36 Z", fill="#c08048", stroke=OUT, sw=1))
    return "".join(p)


def hedge_on(ground):
    p = [ground, rect(0, 10, T, 26, "#2a7a30")]
    for x in range(-4, 44, 8):
        p.append(circle(x, 12, 6, "#3a9a3e", OUT, 0.8))
        p.append(circle(x + 4, 24, 6, "#2e8a34"))
        p.append(circle(x - 1, 10, 2, "#6acc5a"))
    p.append(rect(0, 34, T, 3, "#1a4a20"))
    return "".join(p)


def window_wall():
    return (plaster_wall_plain() + rect(9, 8, 22, 20, "#4a2c14") + rect(11, 10, 18, 16, "#9ad0f0") +
            rect(19.2, 10, 1.6, 16, "#4a2c14") + rect(11, 17.2, 18, 1.6, "#4a2c14") +
            path("M12,12 l5,0 M12,12 l0,4", stroke="#ffffff", sw=1.2) + rect(7, 28, 26, 3, "#8a5428"))


def plaster_wall_plain():
    return fill("#eadfc4") + rect(0, 0, T, 3, "#6e4420") + rect(0, 37, T, 3, "#6e4420") + rect(0, 3, T, 1, "#c8b898")


def counter(top="#c08048", front="#8a5428", floor=None):
    base = floor or planks()
    return (base + rect(0, 8, T, 10, top, stroke=OUT, sw=1) + rect(0, 18, T, 16, front, stroke=OUT, sw=1) +
            rect(0, 9, T, 2, "#e0a868") + "".join(rect(x, 21, 1.5, 11, "#5c3414") for x in (9, 19.5, 30)))


# ---- the palette: entry, palette position (None = not in the palette), name, picture
TILES = []


def tile(entry, pos, name, desc, body):
    TILES.append((entry, pos, name, desc, body))


G = grass()
# floors (flags 0)
tile(259, 0, "grass", "grass: town and farm ground, fields", G)
tile(271, 4, "earth", "bare earth with old paving stones", dirt(4, "#a48454") +
     "".join(rect(x, y, 9, 7, "#9a927e", rx=1.5, stroke="#6e6650", sw=0.8) for x, y in [(3, 4), (24, 10), (10, 27), (29, 30)]))
tile(251, 5, "sand", "sand: beaches and dunes", sand())
tile(235, 6, "path", "dirt path", dirt())
tile(265, 7, "meadow", "grass with flowers", flowers())
tile(305, 8, "street", "cobbled street", cobbles())
tile(253, 10, "planks", "wooden floor", planks())
tile(241, 12, "flagstones", "stone floor of castles and temples", flagstones())
tile(230, 13, "cave_floor", "cave floor", cave_floor())
tile(297, 38, "carpet", "red carpet with gold border rows", fill("#b02838") + rect(0, 3, T, 2, "#f0c850") +
     rect(0, 35, T, 2, "#f0c850") + scatter(51, 4, lambda r, x, y: poly([(x, y - 3), (x + 3, y), (x, y + 3), (x - 3, y)], "#d84858"), 8))
tile(256, 40, "bridge", "wooden bridge over water (walk east-west)", water() + rect(0, 4, T, 32, "#8a5428") +
     "".join(rect(x + 0.5, 5, 7, 30, "#c08048", stroke="#5c3414", sw=0.8) for x in range(0, 40, 8)) +
     rect(0, 3, T, 2.5, "#5c3414") + rect(0, 34.5, T, 2.5, "#5c3414"))
tile(209, 41, "bed", "a bed (walk onto it to sleep)", planks() + rect(5, 2, 30, 36, OUT, rx=3) +
     rect(6, 3, 28, 34, "#8a5428", rx=2) + rect(8, 5, 24, 9, "#ffffff", rx=3) + rect(8, 14, 24, 21, "#3a6ac8", rx=1) +
     path("M8,18 H32", stroke="#6a9ae8", sw=2) + rect(8, 14, 24, 2, "#f0f0ff"))
tile(262, 42, "shop_floor", "chequered floor of shops", checker())
tile(252, 45, "void", "darkness round indoor rooms (walk into it to leave)", fill("#06040a") +
     scatter(55, 3, lambda r, x, y: circle(x, y, 0.6, "#2a2040")))
tile(260, 67, "warp_pad", "metal floor plate under the warp machines", fill("#4a5060") +
     circle(20, 20, 15, "#2a2e3a", "#8a94aa", 1.5) + circle(20, 20, 10, "#3a8ab0", "#aee8ff", 1.2) +
     circle(20, 20, 4, "#c8f4ff") + "".join(circle(x, y, 1.2, "#8a94aa") for x, y in [(3, 3), (37, 3), (3, 37), (37, 37)]))
tile(217, 69, "mat", "straw mat floor", fill("#c8b070") +
     "".join(rect(0, y, T, 1, "#a89050") for y in range(2, 40, 4)) + rect(19.5, 0, 1, 40, "#8a7038") +
     rect(0, 0, T, 1.5, "#5a7a38") + rect(0, 38.5, T, 1.5, "#5a7a38"))

# water (flags 4)
tile(283, 9, "sea", "open sea", water(9, "#2a62c4", "#6aa6f0", "#1e4c9a"))
tile(272, 15, "shallows", "shallow water", water(15, "#3a86d8", "#9ccaf8", "#2a6ab8"))


def shore(side):
    # a beach band on one side of the tile; the water joins the sea tile
    body = water(9, "#2a62c4", "#6aa6f0", "#1e4c9a")
    band = {"n": "M0,0 H40 V9 Q30,13 20,10 Q10,7 0,11 Z", "s": "M0,40 H40 V29 Q30,33 20,30 Q10,27 0,31 Z",
            "w": "M0,0 V40 H11 Q7,30 10,20 Q13,10 9,0 Z", "e": "M40,0 V40 H29 Q33,30 30,20 Q27,10 31,0 Z"}[side]
    foam = {"n": "M0,13 Q10,9 20,12 Q30,15 40,11", "s": "M0,27 Q10,25 20,28 Q30,31 40,27",
            "w": "M13,0 Q9,10 12,20 Q15,30 11,40", "e": "M27,0 Q31,10 28,20 Q25,30 29,40"}[side]
    return body + path(foam, stroke="#e8f4ff", sw=2.5) + path(band, fill="#ecd592") + \
        g(scatter(3, 8, lambda r, x, y: circle(x, y, 0.8, "#d2b46c")), extra=f'clip-path="url(#clip{side})"')


def shore_tile(side):
    band = {"n": "M0,0 H40 V9 Q30,13 20,10 Q10,7 0,11 Z", "s": "M0,40 H40 V29 Q30,33 20,30 Q10,27 0,31 Z",
            "w": "M0,0 V40 H11 Q7,30 10,20 Q13,10 9,0 Z", "e": "M40,0 V40 H29 Q33,30 30,20 Q27,10 31,0 Z"}[side]
    return f'<clipPath id="clip{side}"><path d="{band}"/></clipPath>' + shore(side)


tile(239, 16, "shore_n", "sea with a beach along its north edge (land to the north)", shore_tile("n"))
tile(281, 17, "shore_s", "sea with a beach along its south edge (land to the south)", shore_tile("s"))
tile(242, 18, "shore_w", "sea with a beach along its west edge (land to the west)", shore_tile("w"))
tile(300, 19, "shore_e", "sea with a beach along its east edge (land to the east)", shore_tile("e"))
tile(249, 20, "reef", "sea with rocks breaking the surface", water(9, "#2a62c4", "#6aa6f0", "#1e4c9a") +
     boulder(14, 16, 7, "#7a7880", "#a8a6ae", "#4c4a54") + boulder(28, 29, 5, "#7a7880", "#a8a6ae", "#4c4a54") +
     path("M5,22 Q14,26 22,22 M21,33 Q28,36 35,33", stroke="#e8f4ff", sw=1.5))
tile(276, 21, "cave_pool", "dark underground water", water(21, "#1c3a6a", "#4a78b0", "#12284c"))
tile(248, 22, "marsh", "murky marsh water with reeds", water(22, "#3a6a5a", "#7aa890", "#2a4c40") +
     scatter(61, 3, lambda r, x, y: path(f"M{f(x)},{f(y + 5)} V{f(y - 4)} M{f(x + 2)},{f(y + 5)} V{f(y - 2)}", stroke="#8ab040", sw=1.2), 6))

# woods (flags 8), hill, mountains
def woods(seed, leaf, light, dark):
    p = [fill("#2e6a2a")]
    for cx, cy in [(0, 4), (20, 0), (40, 4), (10, 20), (30, 20), (0, 36), (20, 40), (40, 36)]:
        p.append(tree(cx, cy, 11, leaf, light, dark))
    return "".join(p)


tile(245, 1, "woods", "deep woods of broadleaf trees", woods(1, "#2f8a36", "#56b64a", "#1c5a26"))
tile(238, 11, "pinewood", "pine woods", fill("#2a5a30") +
     "".join(pine(cx, b, 24) for cx, b in [(0, 18), (20, 14), (40, 18), (10, 36), (30, 34)]) +
     pine(20, 54, 24) + pine(0, 58, 24) + pine(40, 58, 24))
tile(285, 2, "hill", "grassy hill", G + path("M-2,34 Q8,10 20,8 Q32,10 42,34 Z", fill="#4e9a36", stroke="#2e6a22", sw=1.2) +
     path("M8,22 Q14,12 22,11", stroke="#86cc52", sw=2.5) + path("M28,30 Q34,26 36,32", stroke="#3a7a2a", sw=1.5))


def mountain(snowy):
    body = G + poly([(-2, 40), (20, 2), (42, 40)], "#8a7a6a", OUT, 1.2) + poly([(20, 2), (8, 26), (16, 40), (-2, 40)], "#a89886") + \
        poly([(20, 2), (28, 22), (24, 40), (42, 40)], "#6a5a4c")
    if snowy:
        body += poly([(20, 2), (12, 16), (16, 14), (20, 18), (24, 14), (28, 16)], "#ffffff", "#c8d0e0", 0.8)
    else:
        body += path("M20,4 L16,14 M22,10 L26,20", stroke="#c8b8a4", sw=1.2)
    return body


tile(266, 3, "mountain", "rocky mountain", mountain(False))
tile(268, 14, "peak", "snow-capped peak", mountain(True))

# counters (flags 65)
tile(240, 39, "counter", "wooden shop counter", counter())
tile(270, 64, "bar", "stone-topped inn and tavern bar", counter("#b4b2ba", "#6e4420", checker()) +
     circle(12, 7, 3, "#f4f0e0", OUT, 0.8) + rect(26, 2, 5, 7, "#c08048", stroke=OUT, sw=0.8))

# doorways (flags 128)
tile(254, 23, "house_door", "door of a house", plaster_wall_plain() + door())
tile(269, 24, "shop_door", "shop door with a sign", plaster_wall_plain() + door(12, 12, 16, 28) +
     rect(2, 4, 10, 8, "#f0c850", stroke=OUT, sw=0.8) + circle(7, 8, 2, "#8a5428"))
tile(234, 25, "cave_mouth", "mouth of a cave in the rock", rock_wall() + opening(6, 6, 28, 34, "#0a0608", "#463a38"))
tile(290, 26, "stairs_down", "stairs leading down", stairs(True))
tile(237, 28, "stairs_up", "stairs leading up", stairs(False))
tile(244, 30, "castle_gate", "open castle gate with a raised portcullis", bricks() + opening(4, 4, 32, 36, "#2a2830", "#5c5a68") +
     "".join(rect(x, 5, 1.5, 8, "#3a3840") for x in range(8, 33, 5)) + rect(6, 12, 28, 2, "#3a3840"))
tile(301, 31, "town_gate", "open wooden town gate in a palisade", dirt(31) +
     "".join(path(f"M{x},40 V6 L{x + 3},2 L{x + 6},6 V40 Z", fill="#a06a36", stroke=OUT, sw=1) for x in (0, 34)) +
     rect(6, 4, 6, 30, "#8a5428", stroke=OUT, sw=1) + rect(28, 4, 6, 30, "#8a5428", stroke=OUT, sw=1) +
     rect(7, 8, 4, 2, "#3a3840") + rect(29, 8, 4, 2, "#3a3840") + rect(7, 26, 4, 2, "#3a3840") + rect(29, 26, 4, 2, "#3a3840"))
tile(220, 33, "inn_door", "door of an inn, lantern beside it", plaster_wall_plain() + door(11, 8, 18, 32, "#6a8a3a") +
     rect(3, 10, 5, 8, "#f0c850", stroke=OUT, sw=0.8) + circle(5.5, 14, 1.5, "#fff8d0"))
tile(261, 34, "hatch", "open trapdoor with a ladder going down", planks() + rect(8, 8, 24, 24, OUT) + rect(10, 10, 20, 20, "#0c0810") +
     "".join(rect(13, y, 14, 2, "#8a5428") for y in (13, 19, 25)) + rect(12, 10, 2, 20, "#6e4420") + rect(26, 10, 2, 20, "#6e4420"))
tile(304, 35, "temple_door", "great temple door", flagstones("#c8b890", "#8a7a58", "#e8d8b0") +
     door(6, 4, 28, 36, "#b02838", "#6a4010", "#f0c850") + path("M20,6 V40", stroke="#6a4010", sw=1.5))
tile(263, 36, "archway", "open archway in a stone wall", bricks() + opening(6, 6, 28, 34, "#a4a2aa", "#5c5a68") +
     path("M8,40 V20", stroke="#c4c2ca", sw=1))
tile(307, 37, "pit", "hole with a ladder going down", cave_floor() + ellipse(20, 22, 15, 12, "#0a0608", OUT, 1.2) +
     rect(15, 10, 2, 24, "#8a5428") + rect(23, 10, 2, 24, "#8a5428") + "".join(rect(15, y, 10, 1.8, "#b07840") for y in (14, 20, 26)))
tile(236, 43, "inner_door", "open door between rooms", planks() + rect(0, 0, T, 6, "#5c3414") +
     rect(4, 0, 5, 40, "#6e4420", stroke=OUT, sw=1) + rect(31, 0, 5, 40, "#6e4420", stroke=OUT, sw=1) +
     rect(4, 0, 32, 5, "#6e4420", stroke=OUT, sw=1) + path("M31,6 L38,10 V40 L31,36 Z", fill="#a06a36", stroke=OUT, sw=1) +
     circle(36, 24, 1.2, "#f0c850"))
tile(306, 44, "tunnel", "dark tunnel through the rock", rock_wall(44) + rect(8, 0, 24, 40, "#1a1210") +
     path("M8,0 V40 M32,0 V40", stroke="#8e7e76", sw=1.5))
tile(246, 53, "doormat", "doormat inside an entrance (step on to go out)", planks() + rect(6, 10, 28, 20, "#a03030", rx=2, stroke=OUT, sw=1) +
     rect(9, 13, 22, 14, "#c85048", rx=1) + path("M12,20 H28", stroke="#f0c850", sw=1.5))
tile(282, 57, "garden_gate", "gap in a hedge with a path through it", G + rect(12, 0, 16, 40, "#b68c56") +
          "".join(rect(x, 10, 10, 26, "#2a7a30") + circle(x + 3, 12, 6, "#3a9a3e", OUT, 0.8) + circle(x + 5, 24, 5, "#2e8a34") +
             circle(x + 2, 10, 2, "#6acc5a") for x in (0, 30)) + rect(0, 34, 10, 3, "#1a4a20") + rect(30, 34, 10, 3, "#1a4a20"))
tile(227, 60, "ruin_arch", "broken arch of a ruin", dirt(4, "#a48454") + path("M6,40 V14 Q6,4 14,4 L18,8 L16,14 Q10,14 10,20 V40 Z", fill="#9a927e", stroke=OUT, sw=1) +
     path("M34,40 V18 L30,14 L30,20 V40 Z", fill="#9a927e", stroke=OUT, sw=1) + boulder(30, 8, 4, "#9a927e", "#c0b8a4", "#6e6650"))

# blocked (flags 1)
tile(226, 46, "rock", "solid rock (cave walls, the village wall blocks)", rock_wall())
tile(247, 47, "temple_wall", "carved temple wall", bricks("#c8b890", "#8a7a58", "#e8d8b0", "#a89870", 20, 40) +
     rect(0, 18, T, 4, "#f0c850") + "".join(circle(x, 20, 1.5, "#b02838") for x in (5, 15, 25, 35)))
tile(298, 48, "castle_wall", "grey castle wall", bricks())
tile(243, 49, "battlement", "castle wall top with battlements", fill("#6c6a76") + rect(0, 0, T, 4, "#5c5a68") +
     "".join(rect(x, 4, 10, 10, "#9896a2", stroke="#5c5a68", sw=1) for x in (0, 20)) +
     rect(0, 14, T, 26, "#5c5a68") + "".join(rect(x + 0.5, y + 0.5, 19, 9, "#9896a2") for y in (14, 24) for x in ((0, 20) if y == 14 else (-10, 10, 30))) +
     rect(0, 34, T, 6, "#9896a2") + rect(0, 34, T, 1, "#5c5a68"))
tile(233, 50, "house_wall", "timbered house wall", plaster_wall())
tile(279, 51, "wood_wall", "wooden wall of a room", planks("#9a6a3a", "#5c3414", "#b07840") + rect(0, 0, T, 3, "#5c3414"))
tile(223, 52, "brick_wall", "red brick wall", bricks("#b0584a", "#6a3a34", "#d07868", "#8a4038", 20, 8))
tile(291, 54, "roof_red", "red tiled roof", roof())
tile(257, 55, "roof_blue", "blue slate roof", roof("#4a6ab0", "#243a70", "#7a9ad8"))
tile(264, 56, "thatch", "thatched roof", thatch())
tile(302, 58, "fence", "wooden fence on grass", fence_on(G))
tile(216, 59, "hedge", "hedge on grass", hedge_on(G))
tile(280, 61, "boulder", "boulder on grass", G + boulder())
tile(284, 62, "tree", "a tree on grass", G + tree())
tile(267, 63, "cliff", "cliff face", G + rect(0, 0, T, 30, "#8a7a6a") +
     "".join(path(f"M{x},0 V30", stroke="#6a5a4c", sw=1.5) for x in (7, 19, 31)) +
     "".join(path(f"M{x + 2},2 V26", stroke="#b0a090", sw=1.2) for x in (7, 19, 31)) + rect(0, 28, T, 3, "#5a4c40") +
     path("M0,31 Q10,34 20,31 Q30,28 40,31", stroke="#3e8c2e", sw=1.2))
tile(208, 65, "bookshelf", "bookshelf", planks() + rect(2, 0, 36, 38, "#6e4420", stroke=OUT, sw=1) +
     "".join(rect(4 + k * 4, 3 + row * 12, 3.4, 9, ["#b02838", "#3a6ac8", "#2a8a48", "#f0c850", "#8a4ab0"][(k + row) % 5])
             for row in range(3) for k in range(8)) + "".join(rect(3, 12 + row * 12, 34, 1.5, "#4a2c14") for row in range(3)))
tile(299, 66, "dresser", "dresser with a plant on it", planks() + rect(3, 10, 34, 28, "#8a5428", stroke=OUT, sw=1) +
     rect(5, 13, 30, 10, "#a06a36", stroke="#5c3414", sw=0.8) + rect(5, 25, 30, 10, "#a06a36", stroke="#5c3414", sw=0.8) +
     circle(20, 18, 1.3, "#f0c850") + circle(20, 30, 1.3, "#f0c850") + rect(15, 4, 10, 6, "#c0443a", stroke=OUT, sw=0.8) +
     circle(20, 3, 4, "#3a9a3e", OUT, 0.8))
tile(232, 68, "machine_wall", "dark wall of the old machines", fill("#2a2e3a") +
     "".join(rect(x + 1, y + 1, 18, 18, "#3a4050", stroke="#1a1c24", sw=1) for x in (0, 20) for y in (0, 20)) +
     "".join(circle(x, y, 1.2, "#6a7488") for x in (4, 16, 24, 36) for y in (4, 16, 24, 36)) +
     path("M0,20 H40 M20,0 V40", stroke="#4a8ab0", sw=1))
tile(214, 70, "table", "table with a cloth", planks() + rect(3, 8, 34, 24, OUT, rx=2) + rect(4, 9, 32, 22, "#f4f0e0", rx=1) +
     path("M4,26 H36", stroke="#c0443a", sw=2) + circle(14, 17, 4, "#ffffff", "#a8a090", 1) + rect(24, 12, 6, 8, "#c08048", stroke=OUT, sw=0.8))
tile(293, 71, "barrels", "barrel and crates", planks() + rect(2, 14, 18, 22, "#b07840", stroke=OUT, sw=1) +
     path("M2,20 H20 M2,30 H20 M2,14 L20,36 M20,14 L2,36", stroke="#6e4420", sw=1.2) +
     ellipse(29, 16, 9, 4, "#c08048", OUT, 1) + path("M20,16 V32 Q29,38 38,32 V16", fill="#a06a36", stroke=OUT, sw=1) +
     path("M20,22 Q29,27 38,22 M20,29 Q29,34 38,29", stroke="#5c5a68", sw=1.5))
tile(215, 72, "pillar", "stone pillar", flagstones() + rect(9, 0, 22, 40, "#c4c2ca", stroke=OUT, sw=1) +
     rect(12, 0, 4, 40, "#e4e2ea") + rect(25, 0, 4, 40, "#9896a2") + rect(7, 34, 26, 6, "#a4a2aa", stroke=OUT, sw=1))
tile(228, 73, "house_window", "house wall with a window", window_wall())
tile(258, 76, "hearth", "stone fireplace (the fire is placed on it)", bricks("#8a7a6a", "#4a3c30", "#a89886", "#6a5a4c", 10, 13) +
     rect(6, 14, 28, 26, OUT, rx=2) + rect(8, 16, 24, 24, "#1a1210") + rect(4, 10, 32, 5, "#a89886", stroke=OUT, sw=1) +
     "".join(rect(x, 33, 8, 4, "#6e4420", rx=1.5) for x in (11, 21)))
tile(288, 77, "throne", "the king's throne", fill("#b02838") + rect(0, 0, T, 2, "#f0c850") +
     path("M8,38 V8 Q8,2 14,4 L20,0 L26,4 Q32,2 32,8 V38 Z", fill="#f0c850", stroke=OUT, sw=1.2) +
     rect(12, 10, 16, 18, "#7a2ab0") + rect(10, 26, 20, 8, "#9a4ad0", stroke=OUT, sw=1) + circle(20, 6, 2, "#e04858"))
tile(278, 78, "well", "stone well", G + ellipse(20, 22, 16, 12, "#9896a2", OUT, 1.2) + ellipse(20, 20, 11, 7, "#1a3a6a") +
     rect(3, 22, 34, 8, "#9896a2") + ellipse(20, 30, 16, 5, "#787684") + rect(4, 4, 2.5, 20, "#6e4420") + rect(33.5, 4, 2.5, 20, "#6e4420") +
     rect(3, 3, 34, 3, "#8a5428", stroke=OUT, sw=0.8))
tile(294, 79, "crystal_wall", "cave wall with glowing crystals", rock_wall(79) +
     poly([(8, 30), (12, 12), (16, 30)], "#8ae8f0", OUT, 0.8) + poly([(22, 36), (28, 18), (32, 36)], "#b08af0", OUT, 0.8) +
     poly([(10, 29), (12, 14), (12, 29)], "#e8ffff") + poly([(24, 35), (28, 20), (28, 35)], "#e8d8ff"))
tile(292, 81, "cell_bars", "iron bars of a cell", flagstones("#6e6c76", "#3e3c46", "#8e8c96") +
     rect(0, 2, T, 3, "#3a3840") + rect(0, 34, T, 3, "#3a3840") + "".join(rect(x, 2, 3, 35, "#5a5864", stroke="#1a1820", sw=0.8) for x in range(3, 40, 8)) +
     "".join(rect(x + 0.8, 3, 1, 33, "#9a98a4") for x in range(3, 40, 8)))
tile(222, 82, "console", "machine with lit panels", fill("#2a2e3a") + rect(3, 4, 34, 32, "#4a5060", stroke=OUT, sw=1) +
     rect(7, 8, 26, 10, "#0a2a3a") + path("M9,14 L14,10 L19,15 L24,11 L31,13", stroke="#5af0a0", sw=1.2) +
     "".join(circle(9 + k * 6, 26, 2, ["#e04858", "#f0c850", "#5af0a0", "#4a9af0", "#e04858"][k]) for k in range(5)) +
     rect(7, 31, 26, 2, "#6a7488"))
tile(211, 85, "torch_wall", "stone wall with a torch bracket", bricks() + rect(18, 18, 4, 14, "#6e4420", stroke=OUT, sw=0.8) +
     path("M20,4 Q14,12 17,17 H23 Q26,12 20,4 Z", fill="#f08020") + path("M20,8 Q17,13 19,16 H21 Q23,13 20,8 Z", fill="#ffe070"))
tile(219, 86, "banner_wall", "castle wall with a banner", bricks() + rect(11, 0, 18, 2, "#3a3840") +
     path("M12,2 H28 V32 L20,27 L12,32 Z", fill="#3a5ab0", stroke=OUT, sw=1) + circle(20, 14, 4, "#f0c850") +
     path("M14,4 V28", stroke="#6a8ae0", sw=1))
tile(295, 87, "stove", "kitchen stove with a pot", planks() + rect(3, 10, 34, 28, "#3a3840", stroke=OUT, sw=1) +
     rect(6, 22, 28, 12, "#1a1820") + rect(9, 25, 22, 6, "#f06020") + ellipse(20, 9, 10, 4, "#5c5a68", OUT, 1) +
     path("M11,9 V3 H29 V9", fill="#787684", stroke=OUT, sw=1))
tile(210, 89, "dead_tree", "dead tree on sand", sand() + path("M20,38 V18 L12,8 M20,22 L28,12 L32,14 M20,18 L24,6", stroke=OUT, sw=5) +
     path("M20,38 V18 L12,8 M20,22 L28,12 L32,14 M20,18 L24,6", stroke="#8a6a4a", sw=3))

# not in the palette: finished tiles of the same set, for maps to come
tile(212, None, "snow", "snow field", snow())
tile(213, None, "ice", "frozen water", fill("#b8e0f8") + path("M4,10 L14,16 M22,6 L30,14 M10,28 L20,34 L26,30", stroke="#ffffff", sw=1.5) +
     path("M30,26 L36,32", stroke="#88b8e0", sw=1))
tile(218, None, "lava", "lava", fill("#c8380c") + scatter(218, 6, lambda r, x, y: ellipse(x, y, 5, 3, "#f8a020") + ellipse(x, y, 2, 1.2, "#fff080"), 4))
tile(221, None, "autumn_woods", "woods in autumn", woods(3, "#c86a20", "#f0a040", "#8a3a14"))
tile(224, None, "snowy_pines", "pines in snow", fill("#e8eef8") + "".join(pine(cx, b, 24, "#2a5a48", "#ffffff") for cx, b in
                                                                      [(0, 18), (20, 14), (40, 18), (10, 36), (30, 34), (20, 54), (0, 58), (40, 58)]))
tile(225, None, "dungeon_floor", "dark dungeon flagstones", flagstones("#5c5a64", "#2e2c36", "#7a7882"))
tile(229, None, "gold_floor", "gold-inlaid temple floor", flagstones("#c8b890", "#8a7a58", "#e8d8b0") + circle(20, 20, 5, "#f0c850", "#8a6a20", 1))
tile(231, None, "rug", "round rug on wooden floor", planks() + ellipse(20, 20, 17, 14, "#3a6ac8", OUT, 1) + ellipse(20, 20, 12, 9, "#f0c850") +
     ellipse(20, 20, 8, 6, "#b02838"))
tile(250, None, "sea_rock", "tall rock in the sea", water(9, "#2a62c4", "#6aa6f0", "#1e4c9a") + boulder(20, 22, 13, "#7a7880", "#a8a6ae", "#4c4a54"))
tile(255, None, "palm", "palm tree on sand", sand() + path("M20,38 Q18,24 22,12", stroke=OUT, sw=5) + path("M20,38 Q18,24 22,12", stroke="#a0703a", sw=3) +
     "".join(path(d, fill="#3a9a3e", stroke=OUT, sw=1) for d in ["M22,12 Q10,6 4,16 Q12,10 22,12", "M22,12 Q34,6 38,16 Q30,10 22,12",
                                                               "M22,12 Q16,0 8,4 Q16,4 22,12", "M22,12 Q28,0 36,4 Q28,4 22,12"]))
tile(273, None, "cactus", "cactus on sand", sand() + path("M20,36 V8 M20,22 H12 V14 M20,18 H28 V10", stroke=OUT, sw=7) +
     path("M20,36 V8 M20,22 H12 V14 M20,18 H28 V10", stroke="#3a9a3e", sw=5))
tile(274, None, "mushrooms", "mushrooms on the cave floor", cave_floor() +
     "".join(rect(x - 1.5, y, 3, 6, "#f4ecd8") + path(f"M{x - 6},{y + 1} Q{x},{y - 8} {x + 6},{y + 1} Z", fill="#c0443a", stroke=OUT, sw=0.8) +
             circle(x - 2, y - 2, 1, "#ffffff") for x, y in [(12, 20), (26, 30), (30, 12)]))
tile(275, None, "graves", "gravestones on grass", G + "".join(path(f"M{x},{y} V{y - 10} Q{x},{y - 16} {x + 6},{y - 16} Q{x + 12},{y - 16} {x + 12},{y - 10} V{y} Z",
                                                                 fill="#a4a2aa", stroke=OUT, sw=1) + path(f"M{x + 6},{y - 12} V{y - 5} M{x + 3},{y - 9} H{x + 9}", stroke="#6c6a76", sw=1.2)
                                                            for x, y in [(4, 20), (23, 36)]))
tile(277, None, "stepping_stones", "stepping stones in shallow water", water(15, "#3a86d8", "#9ccaf8", "#2a6ab8") +
     "".join(ellipse(x, y, 6, 4, "#a4a2aa", OUT, 1) + ellipse(x - 1, y - 1, 3, 1.5, "#c4c2ca") for x, y in [(8, 10), (22, 20), (33, 32)]))
tile(286, None, "wheat", "field of wheat", fill("#c8a040") + scatter(286, 14, lambda r, x, y: path(f"M{f(x)},{f(y + 4)} V{f(y - 3)}", stroke="#f0d070", sw=1.5) +
                                                                ellipse(x, y - 4, 1.2, 2.4, "#e0b850")))
tile(287, None, "crops", "rows of cabbages", dirt(287, "#8a6a3e") + "".join(circle(x, y, 4, "#6ab84a", OUT, 0.8) + circle(x - 1, y - 1, 1.6, "#a8e080")
                                                                       for y in (8, 28) for x in (5, 15, 25, 35)))
tile(289, None, "waterfall", "waterfall over rock", rock_wall(289) + rect(10, 0, 20, 40, "#5a9ae8") +
     "".join(path(f"M{x},0 V40", stroke="#c8e4ff", sw=1.2) for x in (13, 18, 23, 27)) + ellipse(20, 38, 14, 3, "#ffffff"))
tile(296, None, "ruin_floor", "mossy ruin paving", flagstones("#9a927e", "#5e5a48", "#b8b09a") +
     scatter(296, 5, lambda r, x, y: ellipse(x, y, 3, 2, "#5a8a3a")))
tile(303, None, "lamp_post", "street lamp on cobbles", cobbles() + rect(18, 12, 4, 26, "#2a2830") + rect(14, 36, 12, 3, "#2a2830") +
     rect(14, 2, 12, 11, "#2a2830") + rect(16, 4, 8, 7, "#ffe070"))



# The pictures follow the meaning of each palette position that the world's
# maps use (data/maps/palette.txt); the drawings above are reused by name.
DRAWN = {name: body for _, _, name, _, body in TILES}
TILES.clear()


def bushes():
    p = [G]
    for x, y in [(8, 12), (28, 8), (18, 28), (34, 30), (4, 34)]:
        p.append(circle(x, y, 5.5, "#3a9a3e", OUT, 0.8) + circle(x - 1.5, y - 1.5, 2, "#7acc5a"))
    p.append(path("M24,20 V14 M24,16 l-3,-3 M24,15 l3,-3", stroke="#6e4420", sw=1.2))
    return "".join(p)


def river():
    return fill("#3474cc") + scatter(16, 8, lambda r, x, y: path(f"M{f(x - 5)},{f(y)} h10", stroke="#8ac0f8", sw=1.2), 3) + \
        scatter(17, 5, lambda r, x, y: path(f"M{f(x - 3)},{f(y)} h6", stroke="#245aa8", sw=1), 3)


def still_water(base, hi, lo, seed, glint):
    # no edges drawn: these waters run in any direction through walls
    return water(seed, base, hi, lo) + scatter(seed + 1, 4, lambda r, x, y: circle(x, y, 0.9, glint), 3)


def mine_entrance():
    return rock_wall(31) + rect(6, 8, 28, 32, "#0c0808") + rect(4, 6, 5, 34, "#8a5428", stroke=OUT, sw=1) + \
        rect(31, 6, 5, 34, "#8a5428", stroke=OUT, sw=1) + rect(2, 4, 36, 6, "#a06a36", stroke=OUT, sw=1) + \
        path("M10,40 L14,24 M30,40 L26,24", stroke="#5c5a68", sw=1.5) + path("M12,30 H28 M13,36 H27", stroke="#6e4420", sw=1.5)


def machine_hatch():
    return fill("#4a5060") + rect(6, 6, 28, 28, "#2a2e3a", rx=3, stroke="#8a94aa", sw=1.5) + \
        rect(9, 9, 22, 22, "#0a0c12", rx=2) + "".join(rect(11, y, 18, 1.5, "#3a4050") for y in (13, 18, 23, 28)) + \
        "".join(circle(x, y, 1.2, "#8a94aa") for x, y in [(3, 3), (37, 3), (3, 37), (37, 37)]) + rect(16, 2, 8, 3, "#f0c850")


def hut_door():
    return DRAWN["thatch"] + rect(0, 18, T, 22, "#b08a3c") + door(12, 14, 16, 26, "#a06a36", "#5c3414", "#f0c850", False) + \
        path("M0,18 H40", stroke="#7c5c20", sw=2)


def tilled():
    p = [fill("#6e4e2c")]
    for y in range(0, 40, 10):
        p.append(rect(0, y + 1, T, 5, "#8a6438", rx=2) + rect(0, y + 2, T, 1.2, "#a47a4a") + rect(0, y + 7, T, 1.5, "#4a3418"))
        for x in range(4 + (y // 10) * 5 % 10, 40, 10):
            p.append(path(f"M{x},{y + 4} l-2,-3 M{x},{y + 4} l2,-3", stroke="#6ab84a", sw=1.2))
    return "".join(p)


def metal_plates():
    p = [fill("#5a6270")]
    for x, y in [(0, 0), (20, 0), (0, 20), (20, 20)]:
        p.append(rect(x + 0.5, y + 0.5, 19, 19, "#7a8494", stroke="#3a404c", sw=1))
        p.append(path(f"M{x + 3},{y + 6} l4,-3 M{x + 8},{y + 6} l4,-3 M{x + 3},{y + 11} l4,-3", stroke="#98a2b2", sw=1))
        p += [circle(x + 2.5, y + 2.5, 0.9, "#c8d0dc"), circle(x + 17.5, y + 17.5, 0.9, "#c8d0dc")]
    return "".join(p)


def dense_forest():
    p = [fill("#143a18")]
    for cx, cy in [(0, 2), (14, 0), (28, 2), (40, 0), (6, 14), (22, 12), (36, 14), (0, 26), (14, 24), (28, 26),
                   (40, 24), (6, 38), (22, 36), (36, 38)]:
        p.append(tree(cx, cy, 9, "#1e6a2a", "#3a8a3a", "#0e3a16"))
    return "".join(p)


def cell_door_open():
    return DRAWN["flagstones"] + rect(0, 0, 6, 40, "#3a3840") + rect(34, 0, 6, 40, "#3a3840") + \
        path("M6,2 L16,6 V36 L6,40 Z", fill="#5a5864", stroke=OUT, sw=1) + \
        "".join(path(f"M{x},{3 + (x - 6) * 0.4} V{39 - (x - 6) * 0.4}", stroke="#9a98a4", sw=1) for x in (9, 12, 15))


def ladder():
    return DRAWN["cave_floor"] + rect(11, 0, 3, 40, "#8a5428", stroke=OUT, sw=0.8) + rect(26, 0, 3, 40, "#8a5428", stroke=OUT, sw=0.8) + \
        "".join(rect(13, y, 14, 2.5, "#b07840", stroke=OUT, sw=0.6) for y in (4, 14, 24, 34))


def dark_passage():
    return rock_wall(60) + path("M6,40 V14 Q6,4 20,4 Q34,4 34,14 V40 Z", fill="#000000") + \
        path("M6,40 V14 Q6,4 20,4 Q34,4 34,14 V40", stroke="#463a38", sw=2)


def gears():
    p = [fill("#3a4050")]
    for cx, cy, r, c in [(13, 14, 10, "#a88a4a"), (29, 27, 9, "#8a94aa")]:
        for k in range(8):
            a = k * math.pi / 4
            p.append(rect(cx + (r + 1) * math.cos(a) - 2.2, cy + (r + 1) * math.sin(a) - 2.2, 4.4, 4.4, c, stroke=OUT, sw=0.6))
        p.append(circle(cx, cy, r, c, OUT, 1) + circle(cx, cy, r * 0.35, "#2a2e3a", OUT, 0.8))
    return "".join(p)


def pipes():
    p = [fill("#3a4050")]
    for y in (6, 24):
        p.append(rect(0, y, T, 10, "#8a94aa", stroke=OUT, sw=1) + rect(0, y + 2, T, 2, "#c8d0dc"))
    p.append(rect(14, 0, 10, 40, "#a88a4a", stroke=OUT, sw=1) + rect(16, 0, 2, 40, "#e0c080"))
    p += [rect(12, 4, 14, 4, "#7a6a3a", stroke=OUT, sw=0.8), rect(12, 32, 14, 4, "#7a6a3a", stroke=OUT, sw=0.8)]
    return "".join(p)


def stalagmites():
    p = [DRAWN["cave_floor"]]
    for x, h, w in [(9, 26, 6), (22, 18, 5), (31, 30, 6), (16, 12, 4)]:
        p.append(poly([(x - w, 38), (x, 38 - h), (x + w, 38)], "#8a7a6c", OUT, 1) + poly([(x - w + 2, 37), (x, 40 - h), (x, 37)], "#b0a090"))
    return "".join(p)


def interior_wall():
    return planks("#9a6a3a", "#5c3414", "#b07840") + rect(0, 0, T, 22, "#e8dcc4") + rect(0, 20, T, 3, "#6e4420") + \
        rect(0, 0, T, 2, "#c8b898") + "".join(rect(x, 4, 1, 14, "#d8ccb0") for x in (10, 30))


def mine_wall():
    return DRAWN["rock"] + rect(4, 0, 6, 40, "#8a5428", stroke=OUT, sw=1) + rect(30, 0, 6, 40, "#8a5428", stroke=OUT, sw=1) + \
        rect(0, 4, T, 6, "#a06a36", stroke=OUT, sw=1) + path("M10,10 L16,16 M30,10 L24,16", stroke="#6e4420", sw=2.5)


def ruined_wall():
    return DRAWN["earth"] + path("M0,40 V12 L6,8 L12,14 L18,6 L24,12 L30,4 L40,10 V40 Z", fill="#9a927e", stroke=OUT, sw=1) + \
        "".join(path(f"M0,{y} H40", stroke="#6e6650", sw=1) for y in (20, 30)) + \
        "".join(path(f"M{x},{y} v10", stroke="#6e6650", sw=1) for x, y in [(10, 20), (26, 20), (18, 30), (34, 30)]) + \
        ellipse(30, 36, 5, 2, "#5a8a3a")


def broken_pillar():
    return DRAWN["ruin_floor"] + rect(12, 14, 16, 24, "#c4c2ca", stroke=OUT, sw=1) + \
        path("M12,14 L16,10 L20,13 L24,8 L28,14 Z", fill="#c4c2ca", stroke=OUT, sw=1) + rect(15, 14, 3, 24, "#e4e2ea") + \
        boulder(33, 33, 4, "#c4c2ca", "#e4e2ea", "#9896a2") + boulder(6, 34, 3.5, "#c4c2ca", "#e4e2ea", "#9896a2")


def altar():
    return DRAWN["gold_floor"] + rect(5, 14, 30, 22, "#e8e0d0", stroke=OUT, sw=1) + rect(3, 10, 34, 6, "#f4f0e8", stroke=OUT, sw=1) + \
        rect(5, 20, 30, 4, "#b02838") + rect(17, 2, 6, 9, "#f0c850", stroke=OUT, sw=0.8) + circle(20, 5, 1.5, "#fff8d0")


def haystack():
    return G + path("M4,36 Q4,10 20,6 Q36,10 36,36 Z", fill="#e0c060", stroke=OUT, sw=1) + \
        "".join(path(f"M{x},{34} Q{x + 2},{20} {x + 4},{10}", stroke="#b08a3c", sw=1) for x in (10, 16, 22, 28)) + \
        path("M8,30 Q20,26 32,30", stroke="#8a6a2a", sw=1.5)


def anvil():
    return planks() + rect(2, 4, 18, 32, "#6e4420", stroke=OUT, sw=1) + rect(4, 6, 14, 4, "#a4a2aa") + \
        path("M22,20 H38 Q36,26 30,26 V32 H34 V36 H24 V32 H27 V26 Q22,24 22,20 Z", fill="#4a4854", stroke=OUT, sw=1) + \
        path("M23,21 H36", stroke="#8a8896", sw=1.2) + path("M6,14 L14,28", stroke="#a4a2aa", sw=2.5) + rect(4, 12, 6, 4, "#5c5a68")


def ore_mountain():
    return DRAWN["mountain"] + "".join(circle(x, y, 1.6, c, OUT, 0.5) for x, y, c in
                                       [(14, 26, "#f0c850"), (24, 18, "#8ae8f0"), (20, 32, "#f0c850"), (28, 30, "#c8c8d0")])


def open_woods():
    # trees with grass between them, so the woods read as walkable beside the
    # dense forest; the corner trees are shared with the neighbouring tiles
    p = [grass(45, "#4e9a36")]
    for cx, cy in [(0, -2), (40, -2), (20, 18), (0, 38), (40, 38)]:
        p.append(tree(cx, cy, 10, "#2f8a36", "#56b64a", "#1c5a26"))
    return "".join(p)


def interior_rug():
    return DRAWN["rug"]


P = [
    # position, entry, name, what it shows, picture
    (0, 259, "grass", "grass: town, farm and meadow ground", DRAWN["grass"]),
    (1, 245, "woods", "woods: trees over grass, walkable", open_woods()),
    (2, 285, "hill", "hill: grassy rise, slow to climb", DRAWN["hill"]),
    (3, 266, "mountain", "mountain: rocky peak", DRAWN["mountain"]),
    (4, 271, "earth", "bare earth, ruin paving", DRAWN["earth"]),
    (5, 251, "sand", "sand: beach and dunes", DRAWN["sand"]),
    (6, 235, "path", "dirt path", DRAWN["path"]),
    (7, 265, "street", "cobblestone street", DRAWN["street"]),
    (8, 305, "planks", "wooden floor", DRAWN["planks"]),
    (9, 283, "sea", "open sea", DRAWN["sea"]),
    (10, 253, "flagstones", "stone floor (castle, temple)", DRAWN["flagstones"]),
    (11, 238, "bushes", "light woods: bushes and saplings, walkable", bushes()),
    (12, 241, "bridge", "wooden bridge", DRAWN["bridge"]),
    (13, 230, "carpet", "red carpet", DRAWN["carpet"]),
    (14, 268, "ore_mountain", "rock face with ore seams (mine mountain)", ore_mountain()),
    (15, 272, "shallows", "shallow water near the shore", DRAWN["shallows"]),
    (16, 239, "river", "river", river()),
    (17, 281, "pond", "pond, lake", water(17, "#2e6ac8", "#88bcf4", "#2456a8")),
    (18, 242, "moat", "castle moat", still_water("#2c5494", "#6a90c8", "#1e3c70", 18, "#a8c8f0")),
    (19, 300, "cave_pool", "underground water", DRAWN["cave_pool"]),
    (20, 249, "marsh", "swamp water", DRAWN["marsh"]),
    (21, 276, "coolant", "coolant channel (machine water)", still_water("#1e9a9a", "#8af0e8", "#106a6a", 21, "#e0fff8")),
    (22, 248, "basin", "fountain basin", water(22, "#4a9ae8", "#c8e8ff", "#3a7ac8") +
     scatter(23, 3, lambda r, x, y: ellipse(x, y, 4, 2, "none", "#e8f4ff", 0.8), 6)),
    (23, 254, "house_door", "wooden house door", DRAWN["house_door"]),
    (24, 269, "castle_gate", "castle gate", DRAWN["castle_gate"]),
    (25, 234, "cave_mouth", "cave mouth", DRAWN["cave_mouth"]),
    (26, 290, "stairs_down", "stairs down", DRAWN["stairs_down"]),
    (28, 237, "stairs_up", "stairs up", DRAWN["stairs_up"]),
    (30, 244, "archway", "archway, town gate", DRAWN["archway"]),
    (31, 301, "mine_entrance", "mine entrance with timber frame", mine_entrance()),
    (33, 220, "hatch", "trapdoor, hatch in the floor", DRAWN["hatch"]),
    (34, 261, "temple_door", "temple door", DRAWN["temple_door"]),
    (35, 304, "machine_hatch", "machine hatch", machine_hatch()),
    (36, 263, "ruin_arch", "ruin doorway", DRAWN["ruin_arch"]),
    (37, 307, "hut_door", "hut door", hut_door()),
    (38, 297, "cave_floor", "cave floor", DRAWN["cave_floor"]),
    (39, 240, "counter", "wooden counter", DRAWN["counter"]),
    (40, 256, "meadow", "grass with flowers", DRAWN["meadow"]),
    (41, 209, "tilled", "tilled field", tilled()),
    (42, 262, "deck_plates", "metal deck plates", metal_plates()),
    (43, 236, "inn_door", "inn door with a sign", DRAWN["inn_door"]),
    (44, 306, "shop_door", "shop door with a sign", DRAWN["shop_door"]),
    (45, 252, "void", "dark floor around indoor rooms", DRAWN["void"]),
    (46, 226, "rock", "stone block wall, rock wall (also the village wall blocks)", DRAWN["rock"]),
    (47, 247, "temple_wall", "temple wall", DRAWN["temple_wall"]),
    (48, 298, "house_wall", "house wall (timber and plaster)", DRAWN["house_wall"]),
    (49, 243, "roof_red", "red tiled roof", DRAWN["roof_red"]),
    (50, 233, "battlement", "castle wall with battlements", DRAWN["battlement"]),
    (51, 279, "tree", "single tree", DRAWN["tree"]),
    (52, 223, "dense_forest", "dense forest, impassable", dense_forest()),
    (53, 246, "cell_door_open", "cell door standing open", cell_door_open()),
    (54, 291, "cliff", "cliff", DRAWN["cliff"]),
    (55, 257, "fence", "wooden fence", DRAWN["fence"]),
    (56, 264, "cave_wall", "cave wall", rock_wall(56, "#54463e", "#74645a", "#2e2420")),
    (57, 282, "ladder", "ladder", ladder()),
    (58, 302, "boulder", "boulder", DRAWN["boulder"]),
    (59, 216, "bookshelf", "bookshelf", DRAWN["bookshelf"]),
    (60, 227, "dark_passage", "dark passage opening", dark_passage()),
    (61, 280, "table", "table", DRAWN["table"]),
    (62, 284, "barrels", "crates and barrels", DRAWN["barrels"]),
    (63, 267, "pillar", "stone pillar", DRAWN["pillar"]),
    (64, 270, "bar", "stone counter, bar", DRAWN["bar"]),
    (65, 208, "gears", "machinery, gears", gears()),
    (66, 299, "pipes", "pipes", pipes()),
    (67, 260, "bed", "bed (walk onto it to sleep)", DRAWN["bed"]),
    (68, 232, "machine_wall", "dark rock, machine casing", DRAWN["machine_wall"]),
    (69, 217, "rug", "rug", interior_rug()),
    (70, 214, "hedge", "hedge", DRAWN["hedge"]),
    (71, 293, "stalagmites", "stalagmites, rubble", stalagmites()),
    (72, 215, "thatch", "thatched roof", DRAWN["thatch"]),
    (73, 228, "interior_wall", "interior wall", interior_wall()),
    (76, 258, "mine_wall", "mine wall with timber braces", mine_wall()),
    (77, 288, "console", "control panel with lights", DRAWN["console"]),
    (78, 278, "ruined_wall", "ruined wall", ruined_wall()),
    (79, 294, "broken_pillar", "broken pillar, rubble heap", broken_pillar()),
    (81, 292, "altar", "altar", altar()),
    (82, 222, "cell_bars", "iron bars", DRAWN["cell_bars"]),
    (85, 211, "crops", "crops", DRAWN["crops"]),
    (86, 219, "haystack", "haystack", haystack()),
    (87, 295, "anvil", "workbench and anvil", anvil()),
    (89, 210, "palm", "palm tree", DRAWN["palm"]),
]
SPARE = [  # entries not in the palette: finished tiles of the same set
    (212, "snow"), (213, "ice"), (218, "lava"), (221, "autumn_woods"), (224, "snowy_pines"), (225, "dungeon_floor"),
    (229, "shop_floor"), (231, "throne"), (250, "well"), (255, "crystal_wall"), (273, "torch_wall"), (274, "banner_wall"),
    (275, "stove"), (277, "house_window"), (286, "hearth"), (287, "brick_wall"), (289, "pinewood"), (296, "warp_pad"),
    (303, "graves"),
]
DESC = {"snow": "snow field", "ice": "frozen water", "lava": "lava", "autumn_woods": "woods in autumn",
        "snowy_pines": "pines in snow", "dungeon_floor": "dark dungeon flagstones", "shop_floor": "chequered floor",
        "throne": "the king's throne", "well": "stone well", "crystal_wall": "cave wall with glowing crystals",
        "torch_wall": "stone wall with a torch", "banner_wall": "castle wall with a banner", "stove": "kitchen stove",
        "house_window": "house wall with a window", "hearth": "stone fireplace", "brick_wall": "red brick wall",
        "pinewood": "pine woods", "warp_pad": "metal floor plate of a warp machine", "graves": "gravestones on grass"}
for pos, entry, name, desc, body in P:
    TILES.append((entry, pos, name, desc, body))
for entry, name in SPARE:
    TILES.append((entry, None, name, DESC[name], DRAWN[name]))
assert len(TILES) == 100 and len({t[0] for t in TILES}) == 100

def write_all():
    m = Manifest("tiles/tiles.manifest", "Map tiles of bzl.wad, 40 x 40, opaque (see README.md for what each shows)")
    rows = ["# Map tiles", "", "Entries 208-307 of bzl.wad. Palette position = the position in the world's tile "
            "palette that shows this picture (its meaning as data/maps/palette.txt gives it); flags are the palette's.", "",
            "| entry | palette position | source | shows |", "|---|---|---|---|"]
    for entry, pos, name, desc, body in sorted(TILES):
        src = f"tiles/{name}.svg"
        write(src, doc(40, 40, body))
        m.add("bzl", entry, "opaque", 40, 40, 1, src)
        rows.append(f"| {entry} | {'-' if pos is None else pos} | `{name}.svg` | {desc} |")
    m.save()
    write("tiles/README.md", "\n".join(rows) + "\n")


write_all()
