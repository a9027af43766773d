"""Battle backdrops and plain battle pictures of bzl.wad (entries 0-12).
Backdrops are 200 x 150 (shown up to four times larger, smoothed), ground from
row 90 down. Writes data/art/backdrops/."""
import math
from svgkit import *

OUT = "#1c1420"


def field():
    """Open land; colours and details are parameters (field, desert, snow, night)."""
    r = Rand(3)
    defs = lingrad("sky", 0, 0, 0, 90, [(0, "{{sky_top}}"), (1, "{{sky_bottom}}")]) + \
        lingrad("gnd", 0, 88, 0, 150, [(0, "{{ground}}"), (1, "{{ground_dark}}")])
    p = [rect(0, 0, 200, 150, "url(#sky)")]
    p.append(f'<g display="{{{{stars}}}}">' + "".join(circle(r.uniform(0, 200), r.uniform(0, 60), r.uniform(0.3, 0.8), "#ffffff") for _ in range(40)) +
             circle(160, 22, 9, "#fff8d8") + circle(164, 19, 8, "{{sky_top}}") + "</g>")
    p.append(f'<g display="{{{{sun}}}}">' + circle(150, 30, 10, "#fff4c0", extra='opacity="0.9"') + "</g>")
    for cx, cy in [(40, 26), (120, 16), (180, 40)]:
        p.append(g(ellipse(cx, cy, 16, 5, "{{cloud}}") + ellipse(cx - 8, cy - 3, 8, 5, "{{cloud}}") + ellipse(cx + 6, cy - 4, 9, 6, "{{cloud}}"),
                   extra='opacity="0.85"'))
    p.append(path("M0,80 Q30,56 60,70 Q90,52 130,68 Q165,50 200,66 V92 H0 Z", fill="{{hill_far}}"))
    p.append(path("M0,90 Q40,72 80,84 Q120,70 160,82 Q185,76 200,80 V96 H0 Z", fill="{{hill_near}}"))
    p.append(f'<g display="{{{{trees}}}}">' + "".join(
        circle(x, 84 - (x % 7), 5 + x % 3, "#2e6a2a") + circle(x - 1.5, 82 - (x % 7), 2, "#4e9a3e") for x in range(6, 200, 14)) + "</g>")
    p.append(f'<g display="{{{{cacti}}}}">' + "".join(
        path(f"M{x},90 V80 M{x},85 h-3 v-3 M{x},84 h3 v-4", stroke="#3a7a3a", sw=2) for x in (20, 70, 150, 185)) + "</g>")
    p.append(rect(0, 90, 200, 60, "url(#gnd)"))
    for _ in range(60):
        x, y = r.uniform(0, 200), r.uniform(94, 150)
        p.append(path(f"M{f(x)},{f(y)} l1,-{f(1 + (y - 90) / 25)} M{f(x + 2)},{f(y)} l0.5,-{f(1 + (y - 90) / 30)}", stroke="{{tuft}}", sw=0.6))
    p.append(path("M60,150 Q90,110 100,92 Q104,110 130,150 Z", fill="{{path}}", extra='opacity="0.6"'))
    return doc(200, 150, "\n".join(p), defs)


def woods():
    r = Rand(5)
    defs = lingrad("sky", 0, 0, 0, 90, [(0, "#5a9ad8"), (1, "#c8e8d0")]) + lingrad("gnd", 0, 88, 0, 150, [(0, "#4a7a2a"), (1, "#2a4a1a")])
    p = [rect(0, 0, 200, 150, "url(#sky)")]
    for layer, (col, base, size) in enumerate([("#6a9a7a", 80, 10), ("#3e7a4a", 88, 13), ("#2a5a30", 96, 16)]):
        x = -10 + layer * 5
        while x < 210:
            h = size * 3 + r.uniform(-4, 6)
            p.append(rect(x - 1.5, base - h * 0.4, 3, h * 0.5, "#4a3020"))
            for k in range(3):
                p.append(poly([(x - size + k * 2, base - k * h / 4), (x, base - h - k * 2), (x + size - k * 2, base - k * h / 4)], col))
            x += size * 1.4 + r.uniform(0, 6)
    p.append(rect(0, 90, 200, 60, "url(#gnd)"))
    for _ in range(18):
        x, y = r.uniform(0, 200), r.uniform(96, 148)
        p.append(circle(x, y, r.uniform(1.5, 3), "#3a6a22"))
        p.append(circle(x - 0.5, y - 0.5, 0.8, "#8ac850"))
    for x in (6, 194):
        p.append(rect(x - 6, 0, 12, 150, "#3a2418"))
        p.append(path(f"M{x - 6},30 Q{x},40 {x + 6},30", stroke="#5c3a24", sw=1.5))
    p.append(path("M0,0 H200 V14 Q170,26 140,12 Q110,24 80,10 Q50,24 20,12 Q8,18 0,14 Z", fill="#1e4a24"))
    for x in range(0, 200, 24):
        p.append(rect(x + r.uniform(0, 10), 14, 1.2, 40, "#f8ffd0", extra='opacity="0.12"'))
    return doc(200, 150, "\n".join(p), defs)


def cave():
    r = Rand(7)
    defs = radgrad("glow", 100, 80, 110, [(0, "#6a5c70"), (1, "#1a1420")]) + lingrad("gnd", 0, 88, 0, 150, [(0, "#5a4c48"), (1, "#2a2224")])
    p = [rect(0, 0, 200, 150, "url(#glow)")]
    for k in range(9):
        x = k * 24 + r.uniform(-4, 4)
        p.append(poly([(x - 8, 0), (x, r.uniform(16, 36)), (x + 8, 0)], "#2a2028", OUT, 0.6))
    p.append(path("M0,0 V90 Q14,70 10,40 Q16,20 0,0 Z", fill="#2a2028"))
    p.append(path("M200,0 V90 Q184,70 190,40 Q182,20 200,0 Z", fill="#2a2028"))
    p.append(path("M70,90 Q74,50 100,44 Q126,50 130,90 Z", fill="#0c080e"))
    p.append(rect(0, 88, 200, 62, "url(#gnd)"))
    for k in range(6):
        x = r.uniform(20, 180)
        p.append(poly([(x - 5, 92 + k * 8), (x, 82 + k * 8), (x + 5, 92 + k * 8)], "#3a3034", OUT, 0.5))
    for x, y, c in [(30, 60, "#8ae8f0"), (172, 54, "#b08af0"), (20, 120, "#8ae8f0"), (184, 128, "#b08af0")]:
        p.append(poly([(x - 3, y + 6), (x, y - 6), (x + 3, y + 6)], c, OUT, 0.5))
    return doc(200, 150, "\n".join(p), defs)


def sea():
    defs = lingrad("sky", 0, 0, 0, 20, [(0, "#4a8ad8"), (1, "#c8e4f8")]) + lingrad("sea", 0, 18, 0, 150, [(0, "#3a78c8"), (1, "#143a80")])
    p = [rect(0, 0, 200, 150, "url(#sea)"), rect(0, 0, 200, 18, "url(#sky)"),
         path("M20,18 Q30,10 44,14 Q52,8 62,18 Z", fill="#6a8aa0"), path("M140,18 Q150,12 170,18 Z", fill="#7a9ab0"),
         ellipse(100, 6, 18, 3, "#ffffff", extra='opacity="0.8"'), ellipse(170, 9, 12, 2, "#ffffff", extra='opacity="0.7"')]
    r = Rand(11)
    for k in range(50):
        y = r.uniform(20, 150)
        p.append(path(f"M{f(r.uniform(0, 200))},{f(y)} q3,-{f(1 + y / 60)} 6,0", stroke="#9ac8f8", sw=0.8))
    return doc(200, 150, "\n".join(p), defs)


def hall(temple):
    wall = "#c8b890" if temple else "#8c8a94"
    dark = "#8a7a58" if temple else "#5c5a68"
    floor1, floor2 = ("#b02838", "#7a1a28") if not temple else ("#d8c8a0", "#a89870")
    p = [rect(0, 0, 200, 150, wall)]
    for row in range(9):
        for col in range(-1, 11):
            x = col * 20 + (10 if row % 2 else 0)
            p.append(rect(x + 0.5, row * 10 + 0.5, 19, 9, wall, stroke=dark, sw=0.6))
    for x in (30, 100, 170):
        p.append(rect(x - 8, 0, 16, 90, "#e4e2ea" if not temple else "#f0e4c8", stroke=OUT, sw=0.8))
        p.append(rect(x - 5, 0, 3, 90, "#ffffff", extra='opacity="0.4"'))
        p.append(rect(x - 10, 84, 20, 6, dark, stroke=OUT, sw=0.8))
    for x in (65, 135):
        p.append(path(f"M{x - 10},10 H{x + 10} V60 L{x},52 L{x - 10},60 Z", fill="#3a5ab0" if not temple else "#b02838", stroke=OUT, sw=0.8))
        p.append(circle(x, 28, 4, "#f0c850"))
    p.append(rect(0, 90, 200, 60, floor2))
    for k in range(6):
        y = 90 + k * 10
        p.append(path(f"M0,{y} H200", stroke=floor1, sw=0.8))
    for k in range(-6, 7):
        p.append(path(f"M{100 + k * 12},90 L{100 + k * 40},150", stroke=floor1, sw=0.8))
    p.append(path("M80,150 L94,90 H106 L120,150 Z", fill="#f0c850" if temple else "#d84858", extra='opacity="0.5"'))
    return doc(200, 150, "\n".join(p))


def water_cell():
    return doc(32, 32, rect(0, 0, 32, 32, "#2a62c4") + path("M2,10 q4,-3 8,0 t8,0", stroke="#8ac0f8", sw=1.4) +
               path("M14,24 q4,-3 8,0 t8,0", stroke="#8ac0f8", sw=1.4) + path("M0,18 q3,2 6,0", stroke="#1e4c9a", sw=1.2))


def burst():
    p = []
    for k in range(12):
        a = k * math.pi / 6
        r1, r2 = 30, 10
        p.append(poly([(32 + r2 * math.cos(a - 0.25), 32 + r2 * math.sin(a - 0.25)), (32 + r1 * math.cos(a), 32 + r1 * math.sin(a)),
                       (32 + r2 * math.cos(a + 0.25), 32 + r2 * math.sin(a + 0.25))], "#ffe070" if k % 2 else "#ffffff", "#f08020", 1))
    p.append(circle(32, 32, 11, "#ffffff", "#f0c850", 2))
    return doc(64, 64, "".join(p))


def smoke():
    p = [circle(x, y, r, "#d8d4e0", "#6a6474", 1.2) for x, y, r in [(22, 40, 14), (40, 38, 13), (32, 24, 13), (46, 26, 9), (18, 26, 8)]]
    p += [circle(x, y, r, "#f4f2f8") for x, y, r in [(28, 20, 5), (16, 36, 4), (42, 32, 4)]]
    return doc(64, 64, "".join(p))


def dragon():
    W, H = 360, 300
    defs = lingrad("scale", 0, 60, 0, 300, [(0, "#6ad07a"), (1, "#2a7a4a")]) + lingrad("wing", 0, 0, 0, 200, [(0, "#e86a4a"), (1, "#9a2a3a")])
    p = [ellipse(180, 292, 120, 8, "#000000", extra='opacity="0.3"')]
    # wings behind
    p.append(path("M170,150 L60,30 L80,80 L20,70 L60,120 L10,130 L80,160 Z", fill="url(#wing)", stroke=OUT, sw=3))
    p.append(path("M170,150 L60,30 M170,150 L20,70 M170,150 L10,130", stroke="#6a1a28", sw=2))
    p.append(path("M200,150 L300,20 L290,80 L350,60 L310,120 L356,126 L280,160 Z", fill="url(#wing)", stroke=OUT, sw=3))
    p.append(path("M200,150 L300,20 M200,150 L350,60 M200,150 L356,126", stroke="#6a1a28", sw=2))
    # tail
    p.append(path("M120,250 Q50,270 40,230 Q36,210 60,214 Q50,236 100,232 Z", fill="url(#scale)", stroke=OUT, sw=3))
    p.append(poly([(40, 230), (22, 214), (48, 212)], "#e86a4a", OUT, 2))
    # body and belly
    p.append(path("M110,290 Q90,200 140,150 Q180,120 220,150 Q270,200 250,290 Z", fill="url(#scale)", stroke=OUT, sw=3))
    p.append(path("M150,286 Q140,210 180,168 Q220,210 210,286 Z", fill="#f4e4a0", stroke=OUT, sw=2))
    for y in range(190, 286, 16):
        p.append(path(f"M{160 - (y - 190) * 0.05},{y} Q180,{y + 5} {200 + (y - 190) * 0.05},{y}", stroke="#c8b070", sw=2))
    # legs
    for x in (128, 232):
        p.append(ellipse(x, 280, 24, 14, "#3a9a5a", OUT, 3))
        p += [circle(x + d, 290, 4, "#f4f0e0", OUT, 1.5) for d in (-12, 0, 12)]
    # neck and head
    p.append(path("M160,160 Q150,110 170,80 L200,84 Q196,120 206,160 Z", fill="url(#scale)", stroke=OUT, sw=3))
    p.append(path("M140,70 Q150,30 190,34 Q236,38 240,70 Q242,96 214,100 Q170,104 150,96 Q136,88 140,70 Z", fill="#5ac06a", stroke=OUT, sw=3))
    p.append(path("M214,64 Q250,66 252,82 Q248,98 214,96 Z", fill="#6ad07a", stroke=OUT, sw=3))
    p.append(circle(242, 76, 2.5, OUT))
    p.append(ellipse(186, 60, 11, 13, "#ffffff", OUT, 2.5) + ellipse(190, 62, 6, 9, OUT) + circle(192, 57, 2.5, "#ffffff"))
    for x, h in [(160, 30), (180, 38), (200, 32)]:
        p.append(poly([(x - 6, 40), (x, 40 - h), (x + 6, 40)], "#f0c850", OUT, 2))
    p.append(path("M222,94 Q236,98 248,92", stroke=OUT, sw=2.5))
    p.append(path("M150,50 Q160,40 176,40", stroke="#a8f0b0", sw=4))
    for y in (120, 140):
        p.append(poly([(184, y - 8), (194, y), (184, y + 8)], "#e86a4a", OUT, 1.5))
    return doc(W, H, "\n".join(p), defs)


m = Manifest("backdrops/backdrops.manifest", "Battle backdrops (200 x 150, enlarged by the game) and plain battle pictures")
write("backdrops/field.svg", field())
write("backdrops/woods.svg", woods())
write("backdrops/cave.svg", cave())
write("backdrops/sea.svg", sea())
write("backdrops/castle_hall.svg", hall(False))
write("backdrops/temple_hall.svg", hall(True))
FIELD = dict(sky_top="#3a7ad8", sky_bottom="#c8e8f8", cloud="#ffffff", hill_far="#7ab0a0", hill_near="#5a9a4a", ground="#6ab04a",
             ground_dark="#3e7a2e", tuft="#2e6a22", path="#c8a870", stars="none", sun="inline", trees="inline", cacti="none")
m.add("bzl", 0, "enlarged", 200, 150, 1, "backdrops/cave.svg")
m.add("bzl", 1, "enlarged", 200, 150, 1, "backdrops/sea.svg")
m.add("bzl", 2, "enlarged", 200, 150, 1, "backdrops/woods.svg")
m.add("bzl", 3, "enlarged", 200, 150, 1, "backdrops/field.svg", **FIELD)
m.comment("spare backdrops: desert, snowfield, castle hall, night field, temple hall")
m.add("bzl", 4, "enlarged", 200, 150, 1, "backdrops/field.svg", **dict(FIELD, sky_top="#5aa0e8", sky_bottom="#f8e8c0", hill_far="#d8b878",
                                                                        hill_near="#e0c080", ground="#ecd592", ground_dark="#c8a060",
                                                                        tuft="#b89050", path="#f4e4b0", trees="none", cacti="inline"))
m.add("bzl", 5, "enlarged", 200, 150, 1, "backdrops/field.svg", **dict(FIELD, sky_top="#7a8ab8", sky_bottom="#e8ecf8", hill_far="#c8d4e8",
                                                                        hill_near="#e8eef8", ground="#f4f8ff", ground_dark="#c8d4e8",
                                                                        tuft="#a8b8d0", path="#d8e0f0", sun="none"))
m.add("bzl", 6, "enlarged", 200, 150, 1, "backdrops/castle_hall.svg")
m.add("bzl", 7, "enlarged", 200, 150, 1, "backdrops/field.svg", **dict(FIELD, sky_top="#0c1030", sky_bottom="#3a3a70", cloud="#5a5a90",
                                                                        hill_far="#2a3050", hill_near="#1e3a30", ground="#2a4a2a",
                                                                        ground_dark="#142814", tuft="#0c1a0c", path="#4a4a40", stars="inline",
                                                                        sun="none"))
m.add("bzl", 8, "enlarged", 200, 150, 1, "backdrops/temple_hall.svg")
write("backdrops/water_cell.svg", water_cell())
m.add("bzl", 9, "alpha", 32, 32, 1, "backdrops/water_cell.svg")
write("backdrops/burst.svg", burst())
m.add("bzl", 10, "alpha", 64, 64, 1, "backdrops/burst.svg")
write("backdrops/smoke.svg", smoke())
m.add("bzl", 11, "alpha", 64, 64, 1, "backdrops/smoke.svg")
write("backdrops/dragon.svg", dragon())
m.comment("the creature from the egg, sweeping into the closing scene")
m.add("bzl", 12, "alpha", 360, 300, 1, "backdrops/dragon.svg")
m.save()
