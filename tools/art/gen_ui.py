"""Interface pictures of mvh.wad (entries 4-34): writes data/art/ui/."""
from svgkit import *

OUT = "#120c18"     # outline used across the interface
GOLD = ("#fff2b0", "#f0c850", "#b07820", "#6a4010")
BLACK = "#000000"

M = Manifest("ui/ui.manifest", "Interface pictures of mvh.wad")


def gem(cx, cy, r, col="#e04858", hi="#ffc0c8"):
    return (poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], col, OUT, 1) +
            poly([(cx, cy - r + 1.5), (cx + r * 0.45, cy - r * 0.2), (cx, cy)], hi))


# --- window frames (7, 8, 9): one 48 x 48 box cut into the eight 16 x 16 tiles
def window_frame():
    box = (rect(0, 0, 48, 48, "{{outline}}", rx=6) + rect(1, 1, 46, 46, "{{light}}", rx=5) +
           rect(2.5, 2.5, 43, 43, "{{mid}}", rx=4) + rect(5, 5, 38, 38, "{{dark}}", rx=2) +
           rect(6, 6, 36, 36, "{{outline}}", rx=1) + rect(7, 7, 34, 34, BLACK) +
           # rivets in the corners only, so the edges stay uniform
           "".join(circle(x, y, 1.6, "{{rivet}}", "{{dark}}", 0.6) for x, y in
                   [(3.8, 3.8), (44.2, 3.8), (3.8, 44.2), (44.2, 44.2)]))
    cells = [(0, 0), (16, 0), (32, 0), (0, 16), (32, 16), (0, 32), (16, 32), (32, 32)]
    parts = []
    for i, (tx, ty) in enumerate(cells):
        parts.append(f'<svg x="{16 * i}" y="0" width="16" height="16" viewBox="{tx} {ty} 16 16">'
                     f'<use xlink:href="#box"/></svg>')
    return doc(128, 16, "\n".join(parts), f'<g id="box">{box}</g>')


write("ui/window_frame.svg", window_frame())
M.comment("window frames: 0 TL, 1 T, 2 TR, 3 L, 4 R, 5 BL, 6 B, 7 BR")
M.add("mvh", 7, "alpha", 16, 16, 8, "ui/window_frame.svg", outline=OUT, light=GOLD[0], mid=GOLD[1],
      dark=GOLD[2], rivet="#fff8d0")
M.add("mvh", 8, "alpha", 16, 16, 8, "ui/window_frame.svg", outline=OUT, light="#f0f4ff",
      mid="#a8b4cc", dark="#5a6480", rivet="#ffffff")
M.add("mvh", 9, "alpha", 16, 16, 8, "ui/window_frame.svg", outline="#1a0e06", light="#e8b878",
      mid="#a86a30", dark="#5c3414", rivet="#f8d8a0")


# --- balloons (10, 12, 31): columns 24-71 uniform; black cells rows 24-71
def balloon():
    tail = ('<g display="{{speech}}">' +
            poly([(8, 70), (24, 78), (2, 94)], OUT) + poly([(10.5, 72), (21, 77), (5, 90)], "{{rim}}") + '</g>'
            '<g display="{{thought}}">' + circle(9, 88, 5, OUT) + circle(9, 88, 3.6, "{{rim}}") +
            circle(3, 94, 2.6, OUT) + circle(3, 94, 1.6, "{{rim}}") + '</g>')
    body = (tail + rect(4, 12, 88, 72, OUT, rx=20) + rect(6, 14, 84, 68, "{{rim}}", rx=18) +
            rect(8.5, 16.5, 79, 63, "{{shade}}", rx=15.5) + rect(10, 18, 76, 60, OUT, rx=14) +
            rect(11, 19, 74, 58, BLACK, rx=13) +
            # a glint on the left end only
            path("M13,30 Q13,22 20,20", stroke="{{glint}}", sw=2))
    return doc(96, 96, body)


write("ui/balloon.svg", balloon())
M.comment("balloons: left 0-47, right 48-95, middle columns 36-59 repeat")
M.add("mvh", 10, "alpha", 96, 96, 1, "ui/balloon.svg", rim="#a8d8ff", shade="#4878c0", glint="#ffffff",
      speech="none", thought="inline")
M.add("mvh", 12, "alpha", 96, 96, 1, "ui/balloon.svg", rim="#ffffff", shade="#a0a8b8", glint="#ffffff",
      speech="inline", thought="none")
M.add("mvh", 31, "alpha", 96, 96, 1, "ui/balloon.svg", rim=GOLD[1], shade=GOLD[2], glint=GOLD[0],
      speech="inline", thought="none")


# --- vertical bars: top t, middle m (repeats), bottom b; black cell column
def bar(w, h, t, m, b, cell, f1=False, f2=False):
    cx = w / 2
    half = cell / 2 + 3
    rim = min(7, (w - cell) / 2 - 4)
    x0, x1 = cx - half - rim, cx + half + rim
    ytop = t - 4 if not f1 else t - 24 - 4
    ybot = h - b + 4 if not f2 else h - b + 24 + 4
    cap_top = max(2, ytop - 16)
    cap_bot = min(h - 2, ybot + 16)
    parts = []
    # plaque: outline, rim, inner outline, black column
    parts.append(rect(x0 - 1.5, cap_top - 1.5, x1 - x0 + 3, cap_bot - cap_top + 3, OUT, rx=rim + 2))
    parts.append(rect(x0, cap_top, x1 - x0, cap_bot - cap_top, "{{rim}}", rx=rim + 1))
    parts.append(rect(x0 + rim - 3, cap_top, 3, cap_bot - cap_top, "{{shade}}"))
    parts.append(rect(x1 - rim, cap_top, 2, cap_bot - cap_top, "{{light}}"))
    parts.append(rect(cx - half - 1, ytop - 1, 2 * half + 2, ybot - ytop + 2, OUT, rx=3))
    parts.append(rect(cx - half, ytop, 2 * half, ybot - ytop, BLACK, rx=2))
    # caps: a gem above and below the column
    parts.append(gem(cx, (cap_top + ytop) / 2, min(6, (ytop - cap_top) / 2 - 1), "{{gem}}", "{{gemhi}}"))
    parts.append(gem(cx, (cap_bot + ybot) / 2, min(6, (cap_bot - ybot) / 2 - 1), "{{gem}}", "{{gemhi}}"))
    return doc(w, h, "".join(parts))


BARS = {
    # name: (w, h, t, m, b, cell, f1, f2)
    "bar_48x72": (48, 72, 24, 24, 24, 24, False, False),
    "bar_64x64": (64, 64, 24, 12, 24, 24, False, False),
    "bar_two_96": (96, 96, 36, 24, 36, 36, False, False),
    "bar_two_72": (72, 108, 37, 24, 37, 36, False, False),
    "bar_64x128_last": (64, 128, 24, 24, 72, 24, False, True),
    "bar_64x128_first": (64, 128, 72, 24, 24, 24, True, False),
}
for name, geo in BARS.items():
    write(f"ui/{name}.svg", bar(*geo))

STYLES = {
    "gold": dict(rim=GOLD[1], shade=GOLD[2], light=GOLD[0], gem="#e04858", gemhi="#ffc0c8"),
    "silver": dict(rim="#b8c4dc", shade="#687490", light="#f4f8ff", gem="#3870e0", gemhi="#b8d0ff"),
    "jade": dict(rim="#58b878", shade="#2a6a40", light="#c8f0c0", gem="#f0c850", gemhi="#fff2b0"),
    "ruby": dict(rim="#d05050", shade="#7a2028", light="#ffc0b0", gem="#f0c850", gemhi="#fff2b0"),
    "violet": dict(rim="#9a70d8", shade="#4a2a80", light="#e0d0ff", gem="#58e0c0", gemhi="#d0fff0"),
}
M.comment("vertical bars; the middle piece repeats down the text")
for entry, name, style in [(13, "bar_48x72", "silver"), (20, "bar_48x72", "jade"), (23, "bar_48x72", "ruby"),
                           (25, "bar_48x72", "gold"), (26, "bar_48x72", "violet"),
                           (27, "bar_64x64", "gold"), (33, "bar_64x64", "jade"), (34, "bar_64x64", "silver"),
                           (19, "bar_two_96", "gold"), (21, "bar_two_96", "silver"), (24, "bar_two_96", "jade"),
                           (28, "bar_two_72", "violet"), (22, "bar_64x128_last", "ruby"),
                           (32, "bar_64x128_first", "ruby")]:
    w, h = BARS[name][0], BARS[name][1]
    M.add("mvh", entry, "alpha", w, h, 1, f"ui/{name}.svg", **STYLES[style])


# --- caption frames
def square_frame(size, cell0, cell1):
    p = [rect(2, 2, size - 4, size - 4, OUT, rx=10), rect(4, 4, size - 8, size - 8, GOLD[1], rx=8),
         rect(7, 7, size - 14, size - 14, GOLD[2], rx=6),
         rect(cell0 - 4, cell0 - 4, cell1 - cell0 + 8, cell1 - cell0 + 8, OUT, rx=3),
         rect(cell0 - 3, cell0 - 3, cell1 - cell0 + 6, cell1 - cell0 + 6, BLACK, rx=2),
         path(f"M6,{size / 2} Q6,6 {size / 2},6", stroke=GOLD[0], sw=1.5)]
    for x, y in [(9, 9), (size - 9, 9), (9, size - 9), (size - 9, size - 9)]:
        p.append(gem(x, y, 4.5))
    return doc(size, size, "".join(p))


write("ui/square_caption.svg", square_frame(96, 24, 72))
M.add("mvh", 17, "alpha", 96, 96, 1, "ui/square_caption.svg")


def medallion():
    p = [circle(40, 40, 38, OUT), circle(40, 40, 36.5, "#b8c4dc"), circle(40, 40, 33, "#687490"),
         circle(40, 40, 30, OUT), circle(40, 40, 29, BLACK),
         path("M8,40 A32,32 0 0 1 40,8", stroke="#f4f8ff", sw=1.5)]
    for k in range(8):
        import math
        a = k * math.pi / 4
        p.append(circle(40 + 34.7 * math.cos(a), 40 + 34.7 * math.sin(a), 1.5, "#f4f8ff"))
    return doc(80, 80, "".join(p))


write("ui/medallion.svg", medallion())
M.add("mvh", 30, "alpha", 80, 80, 1, "ui/medallion.svg")


def tall_caption():
    # a writing board: one black cell window (columns 56-103, rows 16-63) and
    # a row of keys under it, for the typing question
    p = [rect(4, 6, 152, 90, OUT, rx=8), rect(6, 8, 148, 86, "#a86a30", rx=6),
         rect(9, 11, 142, 80, "#c88a48", rx=4)]
    for y in range(14, 90, 6):
        p.append(path(f"M10,{y} H150", stroke="#b07838", sw=1))
    p += [rect(50, 10, 60, 60, OUT, rx=3), rect(52, 12, 56, 56, BLACK, rx=2)]
    for k in range(9):
        x = 14 + k * 15
        p += [rect(x, 74, 12, 12, OUT, rx=2), rect(x + 1, 75, 10, 9, "#f4ecd8", rx=1.5),
              rect(x + 1, 83, 10, 2, "#a89878")]
    for x, y in [(12, 14), (148, 14), (12, 66), (148, 66)]:
        p.append(circle(x, y, 2, "#fff2b0", OUT, 0.8))
    return doc(160, 100, "".join(p))


write("ui/tall_caption.svg", tall_caption())
M.add("mvh", 14, "alpha", 160, 100, 1, "ui/tall_caption.svg")


def scroll():
    # the grammar question's picture: an unrolled scroll
    p = [rect(14, 8, 100, 48, OUT, rx=2), rect(16, 10, 96, 44, "#f4e4c0"),
         rect(16, 10, 96, 4, "#e0c890"), rect(16, 50, 96, 4, "#e0c890")]
    for y in (22, 30, 38):
        p.append(path(f"M26,{y} H{102 - (y % 16)}", stroke="#b09060", sw=2))
    for x in (10, 118):
        p += [rect(x - 6, 4, 12, 56, OUT, rx=5), rect(x - 4.5, 5.5, 9, 53, "#a86a30", rx=4),
              rect(x - 2, 6, 2, 52, "#d89858"), rect(x - 7, 1, 14, 4, OUT, rx=2), rect(x - 7, 59, 14, 4, OUT, rx=2)]
    return doc(128, 64, "".join(p))


write("ui/scroll.svg", scroll())
M.add("mvh", 18, "alpha", 128, 64, 1, "ui/scroll.svg")


def arrow():
    body = (path("M4,18 H26 V8 L44,24 L26,40 V30 H4 Z", fill=OUT, stroke=OUT, sw=3) +
            path("M4,18 H26 V8 L44,24 L26,40 V30 H4 Z", fill="url(#ag)") +
            path("M6,20 H28 V12", stroke=GOLD[0], sw=1.5))
    return doc(48, 48, body, lingrad("ag", 0, 8, 0, 40, [(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]))


write("ui/arrow.svg", arrow())
M.add("mvh", 29, "alpha", 48, 48, 1, "ui/arrow.svg")


def field_marker():
    return doc(24, 24, poly([(4, 3), (21, 12), (4, 21), (8, 12)], OUT, OUT, 2) +
               poly([(5.5, 5), (19, 12), (5.5, 19), (9, 12)], GOLD[1]) +
               poly([(5.5, 5), (19, 12), (9, 12)], GOLD[0]))


write("ui/field_marker.svg", field_marker())
M.add("mvh", 11, "alpha", 24, 24, 1, "ui/field_marker.svg")


def keyboard_overlay():
    # a wooden frame round the keyboard picture; inside (17-781, 320-574) clear
    x0, y0, x1, y1 = 6, 309, 794, 586
    d = f"M{x0},{y0} H{x1} V{y1} H{x0} Z M16,319 V575 H782 V319 Z"
    p = [path(d, fill="#5c3414", extra='fill-rule="evenodd"'),
         path(f"M{x0 + 1.5},{y0 + 1.5} H{x1 - 1.5} V{y1 - 1.5} H{x0 + 1.5} Z", stroke=OUT, sw=3),
         path("M15,318 H783 V576 H15 Z", stroke="#e8b878", sw=2),
         path(f"M{x0 + 4},{y0 + 4} H{x1 - 4}", stroke="#a86a30", sw=2)]
    for x, y in [(11, 314), (789, 314), (11, 581), (789, 581)]:
        p.append(circle(x, y, 3, "#fff2b0", OUT, 1))
    # a name plate with a key drawing on the top edge
    p += [rect(360, 296, 80, 22, OUT, rx=5), rect(362, 298, 76, 18, "#c88a48", rx=4)]
    for k in range(4):
        p += [rect(370 + k * 16, 301, 12, 12, OUT, rx=2), rect(371 + k * 16, 302, 10, 9, "#f4ecd8", rx=1.5)]
    return doc(800, 600, "".join(p))


write("ui/keyboard_overlay.svg", keyboard_overlay())
M.add("mvh", 16, "alpha", 800, 600, 1, "ui/keyboard_overlay.svg")


def spare_gem():
    return doc(32, 32, gem(16, 16, 13, "#3870e0", "#b8d0ff") + circle(16, 16, 3, "#d8e8ff"))


write("ui/gem.svg", spare_gem())
M.add("mvh", 15, "alpha", 32, 32, 1, "ui/gem.svg")


def rosette():
    import math
    p = []
    for k in range(8):
        a = k * math.pi / 4
        r = 26 if k % 2 == 0 else 18
        tip = (34 + r * math.cos(a), 34 + r * math.sin(a))
        l = (34 + 7 * math.cos(a - 0.6), 34 + 7 * math.sin(a - 0.6))
        rr = (34 + 7 * math.cos(a + 0.6), 34 + 7 * math.sin(a + 0.6))
        p.append(poly([(34, 34), l, tip, rr], GOLD[1] if k % 2 == 0 else GOLD[2], OUT, 1.5))
        p.append(poly([(34, 34), l, tip], GOLD[0] if k % 2 == 0 else GOLD[1]))
    p += [circle(34, 34, 9, OUT), circle(34, 34, 7.5, "#e04858"), circle(32, 32, 3, "#ffc0c8")]
    return doc(64, 64, "".join(p))


write("ui/marker.svg", rosette())
M.add("mvh", 4, "alpha", 64, 64, 1, "ui/marker.svg")

import title_art
write("ui/title.svg", title_art.title())
M.add("mvh", 5, "opaque", 800, 600, 1, "ui/title.svg")
write("ui/swoop.svg", title_art.swoop())
M.add("mvh", 6, "alpha", 864, 600, 1, "ui/swoop.svg")

M.save()
