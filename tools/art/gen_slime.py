"""The slimes of bzl.wad: shade poses 19-24 (512 x 512 in three greys), their
companion overlays 13-18 (eyes, mouth, outline, shine, shadow; 128 x 128) and
the costume overlays 137-142. Writes data/art/slime/."""
from svgkit import *

OUT = "#1e1428"
LIGHT, MID, DARK = "#d0d0d0", "#909090", "#505050"

# Body outlines in 128 x 128 units, bottom-centred.
BODIES = {
    0: "M14,120 Q8,120 10,110 Q16,70 44,52 Q60,40 64,28 Q70,42 86,52 Q114,70 118,110 Q120,120 112,120 Z",
    1: "M10,120 Q4,120 6,110 Q12,78 40,66 Q64,56 88,66 Q118,78 122,110 Q124,120 116,120 Z",
    2: "M18,120 Q10,120 12,108 Q18,64 64,54 Q110,64 116,108 Q118,120 110,120 Z",
    3: "M16,120 Q8,120 10,108 Q18,66 48,50 Q62,42 60,16 Q78,36 84,50 Q112,66 118,108 Q120,120 112,120 Z",
    4: "M26,120 Q18,120 20,110 Q22,72 40,50 Q52,34 64,32 Q76,34 88,50 Q106,72 108,110 Q110,120 102,120 Z",
    5: "M30,120 Q22,120 24,110 Q28,78 48,56 Q60,42 76,36 Q94,34 100,48 Q106,64 104,110 Q106,120 98,120 Z",
}
# eye centres and mouth per pose (facing right: the face sits right of centre)
FACES = {
    0: ((70, 86), (90, 86), "M72,100 Q81,108 90,100"),
    1: ((72, 92), (94, 92), "M76,104 Q84,110 92,104"),
    2: ((70, 88), (92, 88), "M74,102 Q82,108 90,102"),
    3: ((70, 86), (92, 86), "M74,100 Q83,110 92,100 Z"),
    4: ((68, 70), (88, 70), "M70,86 Q79,94 88,86"),
    5: ((74, 70), (92, 68), "M76,84 Q85,92 94,82"),
}


def shade_svg(pose):
    body = BODIES[pose]
    inner = (f'<clipPath id="b"><path d="{body}"/></clipPath>'
             f'<path d="{body}" fill="{MID}"/>'
             f'<g clip-path="url(#b)">'
             f'<ellipse cx="72" cy="132" rx="70" ry="26" fill="{DARK}"/>'
             f'<ellipse cx="118" cy="100" rx="14" ry="40" fill="{DARK}"/>'
             f'<ellipse cx="46" cy="78" rx="22" ry="14" fill="{LIGHT}" transform="rotate(-25 46 78)"/>'
             f'</g>')
    return doc(512, 512, f'<g transform="scale(4)">{inner}</g>')


def companion_svg(pose):
    body = BODIES[pose]
    (ex1, ey1), (ex2, ey2), mouth = FACES[pose]
    eye = lambda x, y: (ellipse(x, y, 5, 7, "#ffffff", OUT, 1.5) + ellipse(x + 1.2, y + 1, 2.8, 4.2, OUT) +
                        circle(x + 2.2, y - 0.6, 1.2, "#ffffff"))
    extra = ""
    if pose == 3:
        # the new-item slime sparkles
        extra = path("M104,40 L106,48 L114,50 L106,52 L104,60 L102,52 L94,50 L102,48 Z", fill="#fff8c0", stroke=OUT, sw=1)
    if pose in (4, 5):
        # the kana-drill slime carries a little brush tuft on its tip
        tip = (64, 32) if pose == 4 else (82, 35)
        extra = path(f"M{tip[0]},{tip[1]} Q{tip[0] - 6},{tip[1] - 12} {tip[0] + 2},{tip[1] - 18} Q{tip[0] + 4},{tip[1] - 8} {tip[0]},{tip[1]} Z",
                     fill="#2a2030", stroke=OUT, sw=1)
    p = [ellipse(64, 121, 52 if pose < 4 else 42, 5, "#000000", extra='opacity="0.35"'),
         path(body, stroke=OUT, sw=2.5),
         ellipse(44, 74 if pose != 4 else 58, 7, 4, "#ffffff", extra='opacity="0.75" transform="rotate(-30 44 74)"'),
         circle(34, 88 if pose != 4 else 74, 2, "#ffffff", extra='opacity="0.8"'),
         eye(ex1, ey1), eye(ex2, ey2),
         path(mouth, fill=OUT if pose == 3 else "none", stroke=OUT, sw=2), extra]
    return doc(128, 128, "".join(p))


def costume(kind):
    if kind == "crown":
        body = (path("M44,54 L46,30 L56,42 L64,24 L72,42 L82,30 L84,54 Z", fill="#f0c850", stroke=OUT, sw=2) +
                rect(44, 50, 40, 6, "#d09a30", stroke=OUT, sw=1.5) + circle(64, 34, 3, "#e04858") + circle(52, 46, 2, "#3870e0") +
                circle(76, 46, 2, "#3a9a3e"))
    elif kind == "wizard":
        body = (path("M36,58 Q64,48 92,58 L76,54 L60,8 L52,54 Z", fill="#3a3aa0", stroke=OUT, sw=2) +
                path("M36,58 Q64,48 92,58", stroke=OUT, sw=4) + path("M58,30 l2,5 5,1 -4,3 1,5 -4,-3 -4,3 1,-5 -4,-3 5,-1 Z", fill="#f0c850"))
    elif kind == "helmet":
        body = (path("M38,62 Q36,28 64,26 Q92,28 90,62 Z", fill="#c4c2ca", stroke=OUT, sw=2) +
                path("M44,52 Q44,34 62,32", stroke="#f4f8ff", sw=3) + rect(60, 14, 8, 14, "#e04858", stroke=OUT, sw=1.5) +
                rect(38, 58, 52, 6, "#9896a2", stroke=OUT, sw=1.5))
    elif kind == "bow":
        body = (path("M64,52 L44,40 Q38,52 44,64 Z", fill="#f06890", stroke=OUT, sw=2) +
                path("M64,52 L84,40 Q90,52 84,64 Z", fill="#f06890", stroke=OUT, sw=2) + circle(64, 52, 6, "#d04870", OUT, 2))
    elif kind == "flower":
        body = "".join(circle(64 + 9 * dx, 44 + 9 * dy, 7, "#fff4f0", OUT, 1.5) for dx, dy in [(1, 0), (-1, 0), (0, 1), (0, -1)]) + \
            circle(64, 44, 6, "#f0c850", OUT, 1.5) + path("M64,56 V66", stroke="#3a9a3e", sw=3)
    else:  # halo
        body = ellipse(64, 30, 22, 6, "none", "#f0c850", 4) + ellipse(64, 30, 22, 6, "none", "#fff8c0", 1.5)
    return doc(128, 128, body)


m = Manifest("slime/slime.manifest", "Slimes: companions, shade poses, costume overlays")
for pose in range(6):
    write(f"slime/companion_{pose}.svg", companion_svg(pose))
    write(f"slime/pose_{pose}.svg", shade_svg(pose))
m.comment("companion overlays of the six poses (never drawn alone)")
for pose in range(6):
    m.add("bzl", 13 + pose, "raw", 128, 128, 1, f"slime/companion_{pose}.svg")
m.comment("shade poses: 0 extra and echo, 1 review, 2 plain (also small), 3 new item, 4-5 the kana drills")
for pose in range(6):
    m.add("bzl", 19 + pose, "shade", 512, 512, 1, f"slime/pose_{pose}.svg")
m.comment("costume overlays of the six shade sets")
# each set's costume sits on the top of that set's pose
PLACE = {"crown": (0, -6), "wizard": (0, 0), "helmet": (0, 4), "bow": (0, 0), "flower": (0, -26), "halo": (12, -6)}
for k, kind in enumerate(["crown", "wizard", "helmet", "bow", "flower", "halo"]):
    dx, dy = PLACE[kind]
    text = costume(kind)
    head, rest = text.split("\n", 1)
    body, tail = rest.rsplit("\n</svg>", 1)
    write(f"slime/costume_{kind}.svg", head + "\n" + g(body, f"translate({dx},{dy})") + "\n</svg>" + tail)
    m.add("bzl", 137 + k, "mirrored", 128, 128, 1, f"slime/costume_{kind}.svg")
m.save()
