"""The hero's battle layers (bzl 149-191, 400 x 400, feet on row 388, body
centre on column 272, facing left), his battle effects (143-148, 179), the
hand-sign round (192-205) and the boat pieces (206-207). Writes data/art/hero/
and data/art/battle/."""
import math
from svgkit import *

O = "#1c1420"
SW = 4
SKIN, HAIR = "#f4c8a0", "#4a2c14"

# Stance skeletons: front foot, back foot, hips, shoulders, head, grip.
STANCE = {
    "S": dict(ff=(246, 386), bf=(296, 386), hip=(272, 300), sh=(270, 232), head=(266, 192), grip=(222, 292)),
    "F": dict(ff=(222, 386), bf=(306, 386), hip=(270, 306), sh=(262, 238), head=(254, 200), grip=(300, 196)),
    "T": dict(ff=(196, 386), bf=(316, 386), hip=(264, 314), sh=(240, 250), head=(226, 214), grip=(178, 300)),
}
OUTFIT = {
    0: dict(shirt="#5a9a3a", shirt_hi="#8ac860", legs="#8a6a3e", boots="#5c3414", trim="#c8a060"),
    1: dict(shirt="#f4f0e0", shirt_hi="#ffffff", legs="#3a5ab0", boots="#3a2418", trim="#f0c850"),
    2: dict(shirt="#a8b4cc", shirt_hi="#e4ecff", legs="#687490", boots="#3a4058", trim="#3870e0"),
}


def limb(a, b, w, col, outline=True):
    d = f"M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}"
    return (path(d, stroke=O, sw=w + SW * 1.5) if outline else "") + path(d, stroke=col, sw=w)


def body(stance, outfit):
    s, c = STANCE[stance], OUTFIT[outfit]
    p = [ellipse(272, 388, 70, 9, "#000000", extra='opacity="0.3"')]
    for foot in (s["bf"], s["ff"]):
        knee = ((foot[0] + s["hip"][0]) / 2 - 6, (foot[1] + s["hip"][1]) / 2)
        p.append(limb(s["hip"], knee, 26, c["legs"]) + limb(knee, (foot[0], foot[1] - 14), 24, c["legs"]))
        p.append(path(f"M{foot[0] - 20},{foot[1]} V{foot[1] - 22} H{foot[0] + 12} V{foot[1]} Z", fill=c["boots"], stroke=O, sw=SW))
    hx, hy = s["hip"]
    sx, sy = s["sh"]
    p.append(path(f"M{hx - 30},{hy + 8} L{sx - 32},{sy} Q{sx},{sy - 14} {sx + 32},{sy} L{hx + 30},{hy + 8} Z", fill=c["shirt"], stroke=O, sw=SW))
    p.append(path(f"M{sx - 20},{sy + 8} Q{sx - 24},{(sy + hy) / 2} {hx - 18},{hy}", stroke=c["shirt_hi"], sw=5))
    return doc(400, 400, "".join(p))


def second_layer(stance, outfit):
    s, c = STANCE[stance], OUTFIT[outfit]
    hx, hy = s["hip"]
    sx, sy = s["sh"]
    if outfit == 2:
        p = [ellipse(sx - 26, sy + 6, 20, 14, "#c4ccdc", O, SW), ellipse(sx + 26, sy + 6, 20, 14, "#c4ccdc", O, SW),
             path(f"M{(sx + hx) / 2 - 10},{(sy + hy) / 2 - 12} L{(sx + hx) / 2},{(sy + hy) / 2 - 26} L{(sx + hx) / 2 + 10},{(sy + hy) / 2 - 12} L{(sx + hx) / 2},{(sy + hy) / 2 + 4} Z",
                  fill=c["trim"], stroke=O, sw=3),
             rect(hx - 34, hy - 6, 68, 14, "#5c6480", rx=3, stroke=O, sw=SW)]
    else:
        p = [rect(hx - 32, hy - 6, 64, 13, "#6e4420", rx=3, stroke=O, sw=SW), rect(hx - 8, hy - 6, 16, 13, c["trim"], rx=2, stroke=O, sw=3),
             path(f"M{sx + 28},{sy + 2} L{hx - 20},{hy - 6}", stroke=c["trim"], sw=8)]
    return doc(400, 400, "".join(p))


WEAPONS = {
    0: ("farm hoe", "#a06a36", 170),
    1: ("battle axe", "#6e4420", 160),
    2: ("ceremonial glaive", "#f0c850", 176),
    3: ("black mattock", "#2a2830", 170),
}
ANGLE = {"S": -90, "F": -60, "T": 200}  # direction of the shaft from the grip to the head


def weapon(stance, w):
    s = STANCE[stance]
    gx, gy = s["grip"]
    name, wood, length = WEAPONS[w]
    a = math.radians(ANGLE[stance])
    back = 50
    tail = (gx - back * math.cos(a), gy - back * math.sin(a))
    tip = (gx + length * math.cos(a), gy + length * math.sin(a))
    p = [limb(tail, tip, 9, wood)]
    deg = ANGLE[stance]
    head = {
        0: path("M0,0 L0,-6 L-40,-6 L-46,20 L-34,20 L-30,6 L0,6 Z", fill="#a4a2aa", stroke=O, sw=3),
        1: path("M-6,-8 Q-40,-40 -56,-8 Q-54,20 -40,36 Q-30,10 -6,12 Z", fill="#c4c2ca", stroke=O, sw=3) +
           path("M-48,-10 Q-52,10 -42,26", stroke="#f4f8ff", sw=3),
        2: path("M-2,-10 Q40,-14 70,0 Q40,14 -2,10 Z", fill="#e4e2ea", stroke=O, sw=3) + path("M6,-2 H56", stroke="#ffffff", sw=2) +
           ellipse(-6, 0, 8, 14, "#e04858", O, 2),
        3: path("M-4,-6 Q-40,-46 -70,-36 Q-44,-30 -8,8 Z M4,-6 Q40,-46 70,-36 Q44,-30 8,8 Z", fill="#2a2830", stroke="#8a8896", sw=2.5) +
           rect(-10, -12, 20, 22, "#3a3840", stroke=O, sw=3),
    }[w]
    # the head sits at the tip, turned with the shaft
    p.append(g(head, f"translate({f(tip[0])},{f(tip[1])}) rotate({deg + 90})"))
    return doc(400, 400, "".join(p))


def head_at(pos, face="normal", tilt=0):
    x, y = pos
    eyes = {
        "normal": rect(x - 20, y - 2, 5, 9, O, rx=2) + rect(x - 6, y - 2, 5, 9, O, rx=2),
        "shut": path(f"M{x - 22},{y + 3} q4,-4 8,0 M{x - 8},{y + 3} q4,-4 8,0", stroke=O, sw=3),
        "down": path(f"M{x - 22},{y + 6} h7 M{x - 8},{y + 6} h7", stroke=O, sw=3),
        "x": path(f"M{x - 22},{y - 2} l7,8 M{x - 15},{y - 2} l-7,8 M{x - 8},{y - 2} l7,8 M{x - 1},{y - 2} l-7,8", stroke=O, sw=2.5),
        "glad": path(f"M{x - 22},{y + 4} q4,-6 8,0 M{x - 8},{y + 4} q4,-6 8,0", stroke=O, sw=3),
    }[face]
    mouth = {"normal": path(f"M{x - 16},{y + 18} q5,3 10,0", stroke=O, sw=2.5),
             "shut": path(f"M{x - 18},{y + 20} q6,-6 12,0", stroke=O, sw=2.5),
             "down": path(f"M{x - 15},{y + 19} h8", stroke=O, sw=2.5),
             "x": path(f"M{x - 17},{y + 20} q6,-5 12,0", stroke=O, sw=2.5),
             "glad": path(f"M{x - 20},{y + 15} q8,10 16,0 Z", fill="#8a2020", stroke=O, sw=2.5)}[face]
    h = (circle(x + 31, y + 6, 8, SKIN, O, 3) + circle(x, y, 34, SKIN, O, SW) + path(f"M{x - 34},{y - 4} Q{x - 36},{y - 40} {x},{y - 40} Q{x + 40},{y - 40} {x + 36},{y + 10} "
                                               f"Q{x + 30},{y - 20} {x + 4},{y - 22} Q{x - 20},{y - 24} {x - 34},{y - 4} Z", fill=HAIR, stroke=O, sw=3) +
         eyes + mouth + circle(x - 26, y + 12, 5, "#f08080", extra='opacity="0.5"'))
    return g(h, f"rotate({tilt} {x} {y})") if tilt else h


def arm(sh, hand, sleeve="#d8b088"):
    elbow = ((sh[0] + hand[0]) / 2 + 6, (sh[1] + hand[1]) / 2 + 10)
    return limb(sh, elbow, 18, sleeve) + limb(elbow, hand, 16, SKIN) + circle(hand[0], hand[1], 11, SKIN, O, 3)


def piece(stance, face="normal", hands=None, tilt=0, extra=""):
    s = STANCE[stance]
    sh = s["sh"]
    hands = hands or [s["grip"], (s["grip"][0] + 14, s["grip"][1] + 4)]
    p = [arm((sh[0] + 22, sh[1] + 6), hands[1]), head_at(s["head"], face, tilt), arm((sh[0] - 22, sh[1] + 6), hands[0]), extra]
    return doc(400, 400, "".join(p))


def stars(x, y):
    return "".join(path(f"M{x + dx},{y + dy - 10} l3,7 7,3 -7,3 -3,7 -3,-7 -7,-3 7,-3 Z", fill="#fff040", stroke=O, sw=1.5)
                   for dx, dy in [(-40, -30), (0, -50), (40, -30)])


def front_piece(outfit):
    s = STANCE["F"]
    c = OUTFIT[outfit]
    sh = s["sh"]
    p = [ellipse(sh[0] - 18, sh[1] + 14, 20, 16, c["shirt"], O, SW), ellipse(sh[0] + 24, sh[1] + 10, 18, 14, c["shirt"], O, SW),
         path(f"M{sh[0] - 30},{sh[1] + 8} q10,-8 22,-6", stroke=c["shirt_hi"], sw=4)]
    return doc(400, 400, "".join(p))


def back_piece(outfit):
    s = STANCE["F"]
    c = OUTFIT[outfit]
    sx, sy = s["sh"]
    col = {0: "#c8a060", 1: "#b02838", 2: "#3870e0"}[outfit]
    p = [path(f"M{sx + 20},{sy} Q{sx + 90},{sy + 10} {sx + 120},{sy - 30} Q{sx + 100},{sy + 40} {sx + 130},{sy + 60} Q{sx + 70},{sy + 50} {sx + 30},{sy + 40} Z",
              fill=col, stroke=O, sw=SW), path(f"M{sx + 40},{sy + 10} Q{sx + 90},{sy + 14} {sx + 110},{sy - 14}", stroke=c["trim"], sw=4)]
    return doc(400, 400, "".join(p))


hm = Manifest("hero/hero.manifest", "The hero in battle: layers of 400 x 400, drawn top-left at (x - 272, y - 400); and battle effects")
files = {}


def add(entry, name, text, desc):
    write(f"hero/{name}.svg", text)
    hm.comment(desc)
    hm.add("bzl", entry, "alpha", 400, 400, 1, f"hero/{name}.svg")


LAYERS = {"F": (159, 160, 161, 162, 163, 164, 165, 166, 167), "T": (170, 171, 172, 173, 174, 175, 176, 177, 178),
          "S": (180, 181, 182, 183, 184, 185, 186, 187, 188)}
for st, (b2, l2, w1, l01, b0, w2, w0, b1, w3) in LAYERS.items():
    add(b0, f"body_{st}_0", body(st, 0), f"set {st} body, farm clothes")
    add(b1, f"body_{st}_1", body(st, 1), f"set {st} body, royal pants")
    add(b2, f"body_{st}_2", body(st, 2), f"set {st} body, rune armor")
    add(l01, f"second_{st}_01", second_layer(st, 0), f"set {st} second outfit layer, farm clothes and royal pants")
    add(l2, f"second_{st}_2", second_layer(st, 2), f"set {st} second outfit layer, rune armor")
    for w, e in ((0, w0), (1, w1), (2, w2), (3, w3)):
        add(e, f"weapon_{st}_{w}", weapon(st, w), f"set {st} weapon {w}: {WEAPONS[w][0]}")
S_ = STANCE["S"]
add(191, "pose_rest", piece("S"), "pose 0: at rest")
add(156, "pose_swing", piece("F"), "pose 1: swing start")
add(190, "pose_follow", piece("T"), "pose 2: swing follow-through")
add(169, "pose_hit", piece("F", "shut", [(230, 170), (300, 180)], 14, stars(254, 160)), "pose 3: hit")
add(189, "pose_face", piece("S", "normal", [S_["grip"], (236, 286)]), "pose 5: facing an enemy")
add(150, "pose_victory", piece("F", "glad", [(234, 120), (300, 196)]), "pose 6: victory")
add(153, "pose_correct", piece("S", "down", [(232, 262), (250, 266)], 0,
                               rect(214, 240, 52, 36, "#f4ecd8", rx=3, stroke=O, sw=3) + path("M222,252 H256 M222,262 H250", stroke="#a89878", sw=3)),
    "pose 7: copying a correction")
add(154, "pose_dead", piece("S", "x", [(232, 320), (258, 324)], -12,
                            path("M300,120 q-14,-20 0,-34 q14,-14 0,-30", stroke="#e8f0ff", sw=6, extra='opacity="0.8"')), "pose 9: dead")
add(168, "pose_wave", piece("S", "glad", [(222, 292), (300, 150)]), "pose 8: a wave")
for outfit, e in ((0, 157), (1, 158), (2, 155)):
    add(e, f"front_{outfit}", front_piece(outfit), f"front piece (poses 1 and 3), outfit {outfit}")
for outfit, e in ((0, 151), (1, 152), (2, 149)):
    add(e, f"back_{outfit}", back_piece(outfit), f"back piece (pose 6), outfit {outfit}")


def effect(entry, name, w, h, body, desc):
    write(f"hero/{name}.svg", doc(w, h, body))
    hm.comment(desc)
    hm.add("bzl", entry, "alpha", w, h, 1, f"hero/{name}.svg")


effect(143, "falling_rock", 96, 96, path("M14,70 Q8,34 36,18 Q64,6 84,30 Q96,56 80,82 Q56,96 28,88 Z", fill="#8a7a6a", stroke=O, sw=3) +
       path("M24,56 Q28,32 48,24", stroke="#b0a090", sw=5) + path("M70,76 Q84,62 82,46", stroke="#5a4c40", sw=5) +
       path("M40,40 L52,52 L44,64", stroke=O, sw=2.5), "thrown rock")
effect(144, "dizzy_stars", 96, 96, "".join(path(f"M{x},{y - 14} l4,10 10,4 -10,4 -4,10 -4,-10 -10,-4 10,-4 Z", fill="#fff040", stroke=O, sw=2)
                                           for x, y in [(24, 40), (50, 24), (74, 46), (48, 70)]), "spare effect: dizzy stars")
effect(145, "dust", 96, 96, "".join(circle(x, y, r, "#d8c8a8", "#8a7a5a", 2) for x, y, r in [(26, 70, 18), (50, 60, 22), (72, 72, 16), (44, 80, 14)]),
       "spare effect: a cloud of dust")
effect(146, "bolt", 64, 128, path("M38,4 L14,60 H30 L18,124 L50,52 H34 L48,4 Z", fill="#fff060", stroke="#c87820", sw=3) +
       path("M38,10 L22,56", stroke="#ffffff", sw=3), "kind 5 attack bolt")
for k, e in enumerate((147, 148)):
    up = k == 0
    wing = ("M64,60 L12,20 Q18,44 8,60 Q30,56 40,70 Z M64,60 L116,20 Q110,44 120,60 Q98,56 88,70 Z" if up else
            "M64,60 L10,80 Q28,86 26,96 Q44,84 52,88 Z M64,60 L118,80 Q100,86 102,96 Q84,84 76,88 Z")
    effect(e, f"flyer_{k}", 128, 96, path(wing, fill="#5a3a7a", stroke=O, sw=3) + ellipse(64, 62, 16, 18, "#7a5a9a", O, 3) +
           circle(58, 58, 3.5, "#fff040") + circle(70, 58, 3.5, "#fff040"), f"vanishing attacker in flight, wings {'up' if up else 'down'}")
effect(179, "stand_aura", 256, 320, ellipse(128, 300, 110, 20, "#f0c850", extra='opacity="0.4"') +
       path("M28,300 Q20,140 128,20 Q236,140 228,300", fill="#fff8c0", extra='opacity="0.35"') +
       path("M28,300 Q20,140 128,20 Q236,140 228,300", stroke="#f0c850", sw=6) +
       "".join(path(f"M{x},{y} l4,10 10,4 -10,4 -4,10 -4,-10 -10,-4 10,-4 Z", fill="#ffffff") for x, y in [(60, 120), (196, 100), (128, 60), (40, 220), (214, 230)]),
       "the hero's stand: a shining aura")
hm.save()

# --- the hand-sign round and the boat
bm = Manifest("battle/battle.manifest", "Hand-sign round figures (128 x 128, facing right) and the sea-battle boat")
SIGN_COL = {0: "#9a70d8", 1: "#c08050", 2: "#3a8ae0", 3: "#3ab84a"}


def hand(sign, scale=1.0):
    """A fist, V or open hand seen from the side, in 128 units."""
    p = [rect(30, 64, 40, 40, SKIN, rx=14, stroke=O, sw=SW), rect(14, 86, 30, 32, "#3a5ab0", rx=6, stroke=O, sw=SW)]
    if sign == 1 or sign == 0:
        p += [rect(62, 60, 26, 16, SKIN, rx=8, stroke=O, sw=3) for _ in range(1)] + [path("M66,72 H84 M66,82 H86 M66,92 H84", stroke=O, sw=2.5)]
        p += [rect(60, 66, 28, 34, SKIN, rx=10, stroke=O, sw=3), path("M64,76 H86 M64,86 H86", stroke=O, sw=2.5)]
    elif sign == 2:
        p += [path("M60,72 L104,40", stroke=O, sw=16) + path("M60,72 L104,40", stroke=SKIN, sw=10),
              path("M60,80 L108,70", stroke=O, sw=16) + path("M60,80 L108,70", stroke=SKIN, sw=10),
              rect(56, 78, 24, 24, SKIN, rx=9, stroke=O, sw=3)]
    else:
        for k, a in enumerate((-40, -18, 4, 24)):
            r = math.radians(a)
            tip = (64 + 46 * math.cos(r), 80 + 46 * math.sin(r))
            p.append(path(f"M64,80 L{f(tip[0])},{f(tip[1])}", stroke=O, sw=15) + path(f"M64,80 L{f(tip[0])},{f(tip[1])}", stroke=SKIN, sw=9))
        p.append(path("M50,66 L40,40", stroke=O, sw=15) + path("M50,66 L40,40", stroke=SKIN, sw=9))
        p.append(rect(40, 62, 34, 36, SKIN, rx=10))
    return g("".join(p), f"translate({64 - 64 * scale},{120 - 120 * scale}) scale({scale})")


def marker(sign):
    col = SIGN_COL[sign]
    p = [ellipse(64, 122, 40, 5, "#000000", extra='opacity="0.3"'), path("M24,120 Q20,60 64,40 Q108,60 104,120 Z", fill=col, stroke=O, sw=SW),
         path("M34,96 Q36,66 56,54", stroke="#ffffff", sw=5, extra='opacity="0.5"'),
         circle(74, 72, 7, "#ffffff", O, 2.5) + circle(76, 73, 3, O) + circle(94, 72, 6, "#ffffff", O, 2.5) + circle(96, 73, 3, O),
         circle(64, 28, 22, "#f4f0e0", O, 3)]
    if sign == 0:
        p.append(path("M56,20 Q56,12 64,12 Q72,12 72,20 Q72,26 64,30 V34", stroke=O, sw=4) + circle(64, 40, 2.5, O))
    else:
        p.append(g(hand(sign), "translate(42,4) scale(0.34)"))
    return doc(128, 128, "".join(p))


def hand_pic(sign, flashing=False, final=False):
    p = []
    if flashing:
        p.append(circle(64, 70, 56, "#fff8c0", extra='opacity="0.5"'))
    if final:
        p.append("".join(path(f"M{64 + 60 * math.cos(a)},{70 + 60 * math.sin(a)} L{64 + 48 * math.cos(a)},{70 + 48 * math.sin(a)}", stroke="#f0c850", sw=5)
                         for a in [k * math.pi / 4 for k in range(8)]))
    p.append(hand(sign))
    return doc(128, 128, "".join(p))


def choice(sign, key):
    arrow = {"left": "M40,100 L24,110 L40,120 Z", "up": "M54,124 L64,106 L74,124 Z", "right": "M88,100 L104,110 L88,120 Z"}[key]
    return doc(128, 128, circle(64, 56, 30, "#f4f0e0", O, 3) + g(hand(sign), "translate(38,16) scale(0.42)") + path(arrow, fill="#f0c850", stroke=O, sw=2.5))


for sign, e in ((0, 192), (1, 194), (2, 197), (3, 199)):
    write(f"battle/marker_{sign}.svg", marker(sign))
    bm.comment(f"marker figure, start sign {sign}")
    bm.add("bzl", e, "mirrored", 128, 128, 1, f"battle/marker_{sign}.svg")
pics = [(193, "hand_fist", hand_pic(1), "the player's fist while shaking"),
        (195, "hand_flash_1", hand_pic(1, flashing=True), "flashing sign 1: rock"),
        (196, "hand_flash_2", hand_pic(2, flashing=True), "flashing sign 2: scissors"),
        (198, "hand_flash_3", hand_pic(3, flashing=True), "flashing sign 3: paper"),
        (200, "hand_final_1", hand_pic(1, final=True), "final sign 1: rock"),
        (201, "hand_final_2", hand_pic(2, final=True), "final sign 2: scissors"),
        (202, "hand_final_3", hand_pic(3, final=True), "final sign 3: paper"),
        (203, "choice_1", choice(1, "left"), "choice of sign 1 (left key)"),
        (204, "choice_2", choice(2, "up"), "choice of sign 2 (up key)"),
        (205, "choice_3", choice(3, "right"), "choice of sign 3 (right key)")]
for e, name, text, desc in pics:
    write(f"battle/{name}.svg", text)
    bm.comment(desc)
    bm.add("bzl", e, "mirrored", 128, 128, 1, f"battle/{name}.svg")


def stern():
    return doc(400, 200, path("M40,120 Q60,60 200,60 H380 V200 H60 Z", fill="#8a5428", stroke=O, sw=SW) +
               "".join(path(f"M{60 + k * 4},{140 + k * 20} H380", stroke="#5c3414", sw=3) for k in range(3)) +
               rect(330, 20, 14, 60, "#5c3414", stroke=O, sw=3) + path("M40,120 Q60,60 200,60 H380", stroke="#c08048", sw=6))


def bow():
    return doc(400, 200, path("M0,150 H300 Q340,150 370,110 L390,120 Q360,200 300,200 H0 Z", fill="#a06a36", stroke=O, sw=SW) +
               path("M0,150 H300 Q340,150 370,110", stroke="#e0a868", sw=6) + rect(0, 170, 300, 6, "#5c3414") +
               path("M20,200 q20,-14 40,0 q20,-14 40,0 q20,-14 40,0", stroke="#e8f4ff", sw=4))


write("battle/boat_stern.svg", stern())
write("battle/boat_bow.svg", bow())
bm.comment("sea battle: the boat's stern behind the hero, its gunwale in front")
bm.add("bzl", 206, "alpha", 400, 200, 1, "battle/boat_stern.svg")
bm.add("bzl", 207, "alpha", 400, 200, 1, "battle/boat_bow.svg")
bm.save()
