"""World sprites of bzl.wad (entries 308-376): 8 frames of 40 x 40, two steps for
each facing in the order west, south, north, east. Writes data/art/townsfolk/.

Townsfolk share one source, walker.svg, whose colours and parts (hats, beards,
skirts ...) are manifest parameters; the ghost, the cat and the ship have their
own sources.
"""
from svgkit import *

OUT = "#1c1420"
FACINGS = ["w", "w", "s", "s", "n", "n", "e", "e"]

# Switchable parts of the walker: each is a display parameter (inline/none).
PARTS = ["long_hair", "beard", "skirt", "cape", "cap", "crown", "helmet", "wizard", "hood", "apron",
         "hoe", "axe", "glaive", "mattock", "staff"]


def on(part, body):
    return f'<g display="{{{{{part}}}}}">{body}</g>'


def walker_frame(facing, phase):
    """One frame drawn facing south, north or west (east is the mirror of west)."""
    side = facing in ("w", "e")
    p = [ellipse(20, 38, 9, 2.2, "#00000050")]
    # legs
    if side:
        a, b = (0, 0) if phase == 0 else (-3, 3)
        for dx in (a, b):
            p.append(rect(18 + dx, 29, 4.5, 8, "{{pants}}", stroke=OUT, sw=1))
            p.append(rect(17 + dx - 0.5, 35, 6, 3, "{{shoes}}", rx=1, stroke=OUT, sw=0.8))
    else:
        l, r = (0, 0) if phase == 0 else (-1.5, 0)
        p.append(rect(15, 29 + l, 4.5, 8 - l, "{{pants}}", stroke=OUT, sw=1))
        p.append(rect(20.5, 29 + r - (0 if phase == 0 else 1.5), 4.5, 8 + (0 if phase == 0 else 1.5) - 1.5, "{{pants}}", stroke=OUT, sw=1))
        p.append(rect(14.5, 35 + l * 0.5, 5.5, 3, "{{shoes}}", rx=1, stroke=OUT, sw=0.8))
        p.append(rect(20, 35 - (0 if phase == 0 else 1), 5.5, 3, "{{shoes}}", rx=1, stroke=OUT, sw=0.8))
    # cape behind the body
    if facing == "n":
        p.append(on("cape", path("M12,19 L10,35 H30 L28,19 Z", fill="{{cape_col}}", stroke=OUT, sw=1)))
    elif side:
        p.append(on("cape", path("M23,19 L27,34 H20 L19,19 Z", fill="{{cape_col}}", stroke=OUT, sw=1)))
    # long skirt covers the legs
    if side:
        p.append(on("skirt", path("M15,24 L13,36 H27 L25,24 Z", fill="{{skirt_col}}", stroke=OUT, sw=1)))
    else:
        p.append(on("skirt", path("M14,24 L11,36 H29 L26,24 Z", fill="{{skirt_col}}", stroke=OUT, sw=1)))
    # body and arms
    swing = 0 if phase == 0 else 1.5
    if side:
        p.append(rect(15, 18, 10, 13, "{{shirt}}", rx=3, stroke=OUT, sw=1))
        p.append(rect(18 - swing, 19, 4, 9, "{{shirt}}", rx=2, stroke=OUT, sw=1))
        p.append(circle(20 - swing, 28.5, 2, "{{skin}}", OUT, 0.8))
    else:
        p.append(rect(13, 18, 14, 13, "{{shirt}}", rx=3.5, stroke=OUT, sw=1))
        p.append(rect(10, 19 + swing, 4, 9, "{{shirt}}", rx=2, stroke=OUT, sw=1))
        p.append(rect(26, 19 - swing, 4, 9, "{{shirt}}", rx=2, stroke=OUT, sw=1))
        p.append(circle(12, 28.5 + swing, 2, "{{skin}}", OUT, 0.8))
        p.append(circle(28, 28.5 - swing, 2, "{{skin}}", OUT, 0.8))
        p.append(rect(13, 27, 14, 2, "{{belt}}"))
    if facing == "s":
        p.append(on("apron", rect(15, 22, 10, 9, "#f4f0e0", rx=1, stroke=OUT, sw=0.8)))
        p.append(on("cape", path("M13,19 L11,24 M27,19 L29,24", stroke="{{cape_col}}", sw=2.5)))
    elif side:
        p.append(on("apron", rect(14, 22, 4, 9, "#f4f0e0", rx=1, stroke=OUT, sw=0.8)))
    # tools carried (on the back facing south, in hand otherwise)
    tools = {
        "hoe": path("M0,-12 V8", stroke="#8a5428", sw=2) + path("M0,-12 H-5 V-9", stroke="#a4a2aa", sw=2.2),
        "axe": path("M0,-10 V8", stroke="#8a5428", sw=2) + path("M0,-11 Q-7,-12 -7,-6 Q-3,-7 0,-6 Z", fill="#c4c2ca", stroke=OUT, sw=0.8),
        "glaive": path("M0,-14 V8", stroke="#f0c850", sw=2) + path("M0,-20 Q-4,-15 0,-12 Q3,-16 0,-20 Z", fill="#e4e2ea", stroke=OUT, sw=0.8),
        "mattock": path("M0,-10 V8", stroke="#3a3840", sw=2) + path("M-7,-11 Q0,-14 7,-11 L6,-9 Q0,-11 -6,-9 Z", fill="#2a2830", stroke="#6c6a76", sw=0.8),
        "staff": path("M0,-14 V9", stroke="#8a5428", sw=2) + circle(0, -15, 2.4, "#58e0c0", OUT, 0.8),
    }
    hand = (7, 24) if facing == "s" else (33, 24) if facing == "n" else (14 - swing, 25)
    for name, body in tools.items():
        if facing == "n":
            p.insert(1, on(name, g(body, f"translate({hand[0]},{hand[1]})")))
        else:
            p.append(on(name, g(body, f"translate({hand[0]},{hand[1]})")))
    # head
    p.append(on("long_hair", path("M11,10 Q11,26 14,25 H26 Q29,26 29,10 Z", fill="{{hair}}", stroke=OUT, sw=1)
                if not side else path("M19,8 Q27,6 27,14 L26,24 H19 Z", fill="{{hair}}", stroke=OUT, sw=1)))
    p.append(circle(20, 11.5, 8.5, "{{skin}}", OUT, 1.1))
    if facing == "s":
        p.append(path("M11.5,11 Q11,2.5 20,2.5 Q29,2.5 28.5,11 Q26,7 20,7.5 Q14,7 11.5,11 Z", fill="{{hair}}", stroke=OUT, sw=0.8))
        p.append(rect(16, 11.5, 2, 3, OUT, rx=1) + rect(22, 11.5, 2, 3, OUT, rx=1))
        p.append(circle(15, 15.5, 1.3, "#f08080", extra='opacity="0.6"') + circle(25, 15.5, 1.3, "#f08080", extra='opacity="0.6"'))
        p.append(on("beard", path("M13.5,14 Q14,22 20,22.5 Q26,22 26.5,14 Q23,17 20,17 Q17,17 13.5,14 Z", fill="{{beard_col}}", stroke=OUT, sw=0.8)))
    elif facing == "n":
        p.append(path("M11.5,12 Q11,2.5 20,2.5 Q29,2.5 28.5,12 Q27,19 20,19.5 Q13,19 11.5,12 Z", fill="{{hair}}", stroke=OUT, sw=0.8))
    else:
        p.append(path("M14,6 Q17,2.5 22,3 Q29,4 28.5,12 Q28,17 24,19 Q23,12 20,9 Q17,7 14,6 Z", fill="{{hair}}", stroke=OUT, sw=0.8))
        p.append(rect(14, 11.5, 2, 3, OUT, rx=1))
        p.append(circle(15.5, 16, 1.2, "#f08080", extra='opacity="0.6"'))
        p.append(on("beard", path("M11.5,13 Q12,21 18,21 Q21,20 21,16 Q16,17 11.5,13 Z", fill="{{beard_col}}", stroke=OUT, sw=0.8)))
    # headwear
    hats = {
        "cap": path("M11,9 Q12,2 20,2 Q28,2 29,9 Z", fill="{{hat_col}}", stroke=OUT, sw=1) +
               (path("M9,9 H31", stroke=OUT, sw=2.5) + path("M9.5,9 H30.5", stroke="{{hat_col}}", sw=1.5) if not side else
                path("M8,9 H22", stroke=OUT, sw=2.5) + path("M8.5,9 H21.5", stroke="{{hat_col}}", sw=1.5)),
        "crown": path("M12,6 L13,-1 L16.5,3 L20,-2 L23.5,3 L27,-1 L28,6 Z", fill="#f0c850", stroke=OUT, sw=1) +
                 circle(20, 3.5, 1.3, "#e04858"),
        "helmet": path("M10.5,11 Q10,1.5 20,1.5 Q30,1.5 29.5,11 Z", fill="#c4c2ca", stroke=OUT, sw=1) +
                  path("M13,5 Q16,3 20,3", stroke="#f4f8ff", sw=1.2) + rect(19, 0, 2, 4, "{{hat_col}}"),
        "wizard": path("M9,9 Q20,5 31,9 L24,8 L21,-6 L17,8 Z", fill="{{hat_col}}", stroke=OUT, sw=1),
        "hood": path("M10.5,14 Q10,2 20,2 Q30,2 29.5,14 Q27,8 20,8 Q13,8 10.5,14 Z", fill="{{hat_col}}", stroke=OUT, sw=1),
    }
    for name, body in hats.items():
        p.append(on(name, body))
    content = "".join(p)
    if facing == "e":
        content = g(content, "translate(40,0) scale(-1,1)")
    return content


def walker():
    return strip(40, 40, [walker_frame(fc, i % 2) for i, fc in enumerate(FACINGS)])


def ghost():
    frames = []
    for i, fc in enumerate(FACINGS):
        bob = 0 if i % 2 == 0 else -1.5
        tail = "M9,18 Q9,5 20,5 Q31,5 31,18 V33 L27,30 L23,34 L19,30 L15,34 L11,30 L9,33 Z"
        body = [ellipse(20, 38, 7, 1.8, "#00000030"), g(path(tail, fill="#eef4ff", stroke="#4a5a8a", sw=1.2) +
                path("M12,14 Q13,8 18,7", stroke="#ffffff", sw=1.5), f"translate(0,{bob})", 'opacity="0.85"')]
        if fc == "s":
            body.append(g(ellipse(16, 17, 2, 3, "#2a2a4a") + ellipse(24, 17, 2, 3, "#2a2a4a") + ellipse(20, 24, 2.2, 3, "#2a2a4a"),
                          f"translate(0,{bob})"))
        elif fc in ("w", "e"):
            face = ellipse(13, 17, 2, 3, "#2a2a4a") + ellipse(12, 24, 1.8, 2.6, "#2a2a4a")
            if fc == "e":
                face = g(face, "translate(40,0) scale(-1,1)")
            body.append(g(face, f"translate(0,{bob})"))
        frames.append("".join(body))
    return strip(40, 40, frames)


def cat():
    frames = []
    for i, fc in enumerate(FACINGS):
        ph = i % 2
        if fc in ("w", "e"):
            legs = "".join(rect(x, 30, 3, 7, "#e8a050", stroke=OUT, sw=0.8) for x in ((12, 17, 24, 29) if ph == 0 else (10, 18, 23, 31)))
            body = (ellipse(21, 37.5, 11, 1.8, "#00000040") + path("M30,26 Q38,22 35,12", stroke=OUT, sw=3.5) +
                    path("M30,26 Q38,22 35,12", stroke="#e8a050", sw=2) + legs +
                    ellipse(21, 27, 11, 6, "#e8a050", OUT, 1) + path("M18,22 V31 M23,22 V31", stroke="#b86a20", sw=1.5) +
                    circle(11, 20, 6.5, "#e8a050", OUT, 1) + poly([(6, 16), (6, 9), (10, 14)], "#e8a050", OUT, 0.8) +
                    poly([(12, 14), (15, 8), (16, 15)], "#e8a050", OUT, 0.8) + circle(8.5, 19.5, 1.1, OUT) +
                    path("M4.5,22 l3,0.5", stroke=OUT, sw=0.6))
            if fc == "e":
                body = g(body, "translate(40,0) scale(-1,1)")
        else:
            tail = path("M26,34 Q34,30 32,20", stroke=OUT, sw=3.5) + path("M26,34 Q34,30 32,20", stroke="#e8a050", sw=2)
            feet = "".join(rect(x, 32 + (1 if (k + ph) % 2 else 0), 3.5, 4, "#e8a050", stroke=OUT, sw=0.8) for k, x in enumerate((14, 22.5)))
            head = circle(20, 17, 7.5, "#e8a050", OUT, 1) + poly([(13.5, 14), (13.5, 7), (18, 11)], "#e8a050", OUT, 0.8) + \
                poly([(26.5, 14), (26.5, 7), (22, 11)], "#e8a050", OUT, 0.8)
            if fc == "s":
                head += circle(17, 17, 1.2, OUT) + circle(23, 17, 1.2, OUT) + path("M19,20 L20,21 L21,20", stroke=OUT, sw=0.7) + \
                    path("M12,19 l4,0.5 M28,19 l-4,0.5", stroke=OUT, sw=0.5)
            else:
                head += path("M17,13 V18 M20,12 V18 M23,13 V18", stroke="#b86a20", sw=1)
            body = ellipse(20, 37.5, 8, 1.8, "#00000040") + (tail if fc == "s" else "") + \
                ellipse(20, 29, 7.5, 7, "#e8a050", OUT, 1) + feet + (tail if fc == "n" else "") + head
        frames.append(body)
    return strip(40, 40, frames)


def ship():
    """The ship seen from above-side; {{rider}} shows the hero aboard."""
    frames = []
    for i, fc in enumerate(FACINGS):
        bob = 0 if i % 2 == 0 else 1
        wake = path("M2,34 Q8,31 14,34 M26,34 Q32,31 38,34", stroke="#e8f4ff", sw=1.5)
        rider = on("rider", circle(22, 14, 4.5, "#f4c8a0", OUT, 0.8) + path("M17.5,13 Q18,9 22,9 Q26,9 26.5,13 Z", fill="{{rider_hat}}", stroke=OUT, sw=0.6) +
                   rect(19, 17, 6, 5, "{{rider_shirt}}", stroke=OUT, sw=0.8))
        if fc in ("w", "e"):
            hull = (path("M2,24 H38 L33,33 H8 Z", fill="#8a5428", stroke=OUT, sw=1.2) + rect(3, 24, 34, 2.5, "#c08048") +
                    path("M5,29 H35", stroke="#5c3414", sw=1))
            mast = rect(14.5, 3, 1.8, 22, "#5c3414") + path("M16,4 Q26,10 16,20 Z", fill="#f4f0e0", stroke=OUT, sw=1) + \
                path("M15,3 L9,5 L15,7", fill="#e04858")
            body = wake + g(mast + rider + hull, f"translate(0,{bob})")
            if fc == "e":
                body = g(body, "translate(40,0) scale(-1,1)")
        else:
            hull = path("M10,22 Q10,10 20,4 Q30,10 30,22 L28,34 H12 Z", fill="#8a5428", stroke=OUT, sw=1.2) if fc == "n" else \
                path("M10,16 L12,6 H28 L30,16 Q30,30 20,36 Q10,30 10,16 Z", fill="#8a5428", stroke=OUT, sw=1.2)
            inner = ellipse(20, 20, 7, 10, "#c08048")
            sail = path("M11,14 Q20,19 29,14 V23 Q20,27 11,23 Z", fill="#f4f0e0", stroke=OUT, sw=1) + rect(19.2, 8, 1.6, 18, "#5c3414")
            body = wake + g(hull + inner + (rider if fc == "n" else "") + sail + (rider if fc == "s" else ""), f"translate(0,{bob})")
        frames.append(body)
    return strip(40, 40, frames)


DEFAULT = dict(skin="#f4c8a0", hair="#6a4020", shirt="#4a7ac8", pants="#5c4a3a", shoes="#3a2a20", belt="#3a2a20",
               hat_col="#c0443a", beard_col="#e8e8f0", skirt_col="#c05080", cape_col="#b02838")


def person(**kw):
    params = dict(DEFAULT)
    params.update({p: "none" for p in PARTS})
    for k, v in kw.items():
        if k in PARTS:
            params[k] = "inline" if v is True else v
        else:
            params[k] = v
    return params


PEOPLE = {
    # hero looks: outfit and weapon (the weapon carried is shown)
    308: ("hero: rune armor, black mattock", person(shirt="#a8b4cc", pants="#687490", helmet=True, hat_col="#3870e0", mattock=True, hair="#4a2c14", cape=True, cape_col="#3870e0")),
    311: ("hero: rune armor", person(shirt="#a8b4cc", pants="#687490", helmet=True, hat_col="#3870e0", hoe=True, hair="#4a2c14", cape=True, cape_col="#3870e0")),
    315: ("hero: royal pants, battle axe", person(shirt="#f4f0e0", pants="#3a5ab0", belt="#f0c850", axe=True, hair="#4a2c14")),
    317: ("hero: ceremonial glaive", person(shirt="#f4f0e0", pants="#3a5ab0", belt="#f0c850", glaive=True, hair="#4a2c14")),
    321: ("hero: royal pants, farm hoe", person(shirt="#f4f0e0", pants="#3a5ab0", belt="#f0c850", hoe=True, hair="#4a2c14")),
    322: ("hero: farm clothes, battle axe", person(shirt="#5a9a3a", pants="#8a6a3e", cap=True, hat_col="#e0c060", axe=True, hair="#4a2c14")),
    323: ("hero: farm clothes, farm hoe (the start look)", person(shirt="#5a9a3a", pants="#8a6a3e", cap=True, hat_col="#e0c060", hoe=True, hair="#4a2c14")),
    309: ("the Archbaron", person(shirt="#6a2a8a", pants="#3a1a4a", cape=True, cape_col="#b02838", crown=True, beard=True, beard_col="#8a8a90", hair="#8a8a90")),
    310: ("Kabukabu farmer", person(shirt="#c8a050", pants="#6a5030", cap=True, hat_col="#e0c060", hair="#3a2a20")),
    312: ("the hero's brother", person(shirt="#c86a30", pants="#5c4a3a", hair="#4a2c14")),
    313: ("castle soldier", person(shirt="#b02838", pants="#5c5a68", helmet=True, hat_col="#b02838", glaive=True, belt="#f0c850")),
    316: ("the ruler of the Kabu refugees", person(shirt="#8a4ab0", skirt=True, skirt_col="#6a2a8a", crown=True, long_hair=True, hair="#2a1a10")),
    318: ("the princess", person(shirt="#f080a8", skirt=True, skirt_col="#f080a8", crown=True, long_hair=True, hair="#f0c850")),
    319: ("the pirate captain", person(shirt="#2a2830", pants="#5c3414", hood=True, hat_col="#b02838", beard=True, beard_col="#2a1a10", hair="#2a1a10")),
    320: ("the Ninjinia rest-house keeper", person(shirt="#e07030", pants="#5c4a3a", apron=True, hair="#8a5428")),
    325: ("shopkeeper", person(shirt="#3a8a5a", pants="#5c4a3a", apron=True, hair="#3a2a20", cap=True, hat_col="#3a8a5a")),
    326: ("nameless-island villager", person(shirt="#c8b070", pants="#8a6a3e", hair="#2a1a10", skin="#d8a070")),
    327: ("the king", person(shirt="#b02838", pants="#6a1a20", cape=True, cape_col="#3a5ab0", crown=True, beard=True, beard_col="#f4f4f8", hair="#f4f4f8")),
    328: ("the queen's keeper", person(shirt="#5a6ab0", skirt=True, skirt_col="#3a4a8a", hood=True, hat_col="#f4f0e0", hair="#8a5428")),
    330: ("the butler", person(shirt="#2a2830", pants="#2a2830", belt="#f4f4f8", hair="#8a8a90")),
    331: ("Kabu citizen", person(shirt="#e0a030", pants="#8a5428", hair="#2a1a10", cap=True, hat_col="#b02838")),
    333: ("Ninjinia villager", person(shirt="#e07030", pants="#6a5030", hair="#c05020", hood=True, hat_col="#f08040")),
    334: ("Comte DaSilva", person(shirt="#2a6a5a", pants="#1a3a30", cape=True, cape_col="#2a2830", hair="#2a1a10", beard=True, beard_col="#2a1a10")),
    335: ("the would-be king", person(shirt="#c0a040", pants="#6a5030", crown=True, hair="#3a2a20")),
    337: ("captive / refugee", person(shirt="#9a8a70", pants="#6a5a48", hair="#5a4a3a")),
    338: ("the villager who wants to stomp", person(shirt="#b04040", pants="#5c3414", hair="#2a1a10", skin="#d8a070")),
    339: ("fisherman", person(shirt="#4a8ab0", pants="#3a4a5a", cap=True, hat_col="#f0c850", hair="#5a4a3a")),
    340: ("baker", person(shirt="#f4f0e0", pants="#8a7a6a", apron=True, cap=True, hat_col="#ffffff", hair="#8a5428")),
    341: ("traveller", person(shirt="#8a6a3e", pants="#5c4a3a", cape=True, cape_col="#5a7a3a", hood=True, hat_col="#5a7a3a", staff=True)),
    342: ("young boy", person(shirt="#e0c040", pants="#3a5ab0", hair="#c86a30")),
    343: ("nun", person(shirt="#2a2830", skirt=True, skirt_col="#2a2830", hood=True, hat_col="#2a2830")),
    344: ("sailor", person(shirt="#f4f4f8", pants="#2a4a8a", cap=True, hat_col="#2a4a8a", hair="#3a2a20")),
    345: ("gruff man / wall builder", person(shirt="#8a5428", pants="#4a3a2a", beard=True, beard_col="#3a2a20", hair="#3a2a20", skin="#e0a878")),
    346: ("scholar", person(shirt="#5a4a8a", skirt=True, skirt_col="#3a2a6a", beard=True, beard_col="#c8c8d0", hair="#c8c8d0", staff=True)),
    347: ("dancer", person(shirt="#e04878", skirt=True, skirt_col="#f0c850", long_hair=True, hair="#2a1a10")),
    348: ("hunter", person(shirt="#4a6a2a", pants="#5c3414", hood=True, hat_col="#4a6a2a", axe=True)),
    349: ("noble lady", person(shirt="#3a8ab0", skirt=True, skirt_col="#2a6a8a", long_hair=True, hair="#c86a30")),
    350: ("old man", person(shirt="#8a7a9a", pants="#5a4a5a", beard=True, beard_col="#f4f4f8", hair="#f4f4f8", staff=True)),
    351: ("the tinker and smith", person(shirt="#5c5a68", pants="#3a3840", apron=True, beard=True, beard_col="#6a4020", mattock=True)),
    352: ("farm girl", person(shirt="#f4f0e0", skirt=True, skirt_col="#5a9a3a", hood=True, hat_col="#e04858", long_hair=True, hair="#8a5428")),
    353: ("the Lord Chamberlain", person(shirt="#3a2a6a", pants="#2a1a4a", cape=True, cape_col="#f0c850", hair="#8a8a90", beard=True, beard_col="#8a8a90")),
    354: ("priest", person(shirt="#f4f4f8", skirt=True, skirt_col="#f4f4f8", hood=True, hat_col="#f0c850", staff=True)),
    355: ("miner", person(shirt="#8a6a3e", pants="#4a3a2a", helmet=True, hat_col="#f0c850", mattock=True, skin="#e0a878")),
    356: ("old woman", person(shirt="#8a5a8a", skirt=True, skirt_col="#5a3a5a", hood=True, hat_col="#c8c8d0", hair="#c8c8d0", staff=True)),
    357: ("village woman", person(shirt="#e05858", skirt=True, skirt_col="#3a6ac8", long_hair=True, hair="#6a4020", apron=True)),
    358: ("the Vice Chancellor", person(shirt="#2a5a3a", pants="#1a3a2a", cape=True, cape_col="#b02838", hair="#2a1a10", wizard=True, hat_col="#2a5a3a")),
    359: ("knight", person(shirt="#c4c2ca", pants="#787684", helmet=True, hat_col="#e04858", cape=True, cape_col="#e04858", glaive=True)),
    360: ("young girl", person(shirt="#f0a0c0", skirt=True, skirt_col="#f0a0c0", long_hair=True, hair="#f0c850")),
    361: ("merchant from afar", person(shirt="#e0a030", pants="#b02838", hood=True, hat_col="#f4f0e0", beard=True, beard_col="#2a1a10", skin="#c89060")),
    362: ("village man", person(shirt="#3a8a5a", pants="#5c4a3a", hair="#3a2a20")),
    363: ("musician", person(shirt="#6a3aa0", pants="#3a2a20", cap=True, hat_col="#6a3aa0", hair="#c86a30")),
    365: ("woodcutter", person(shirt="#b04040", pants="#3a4a5a", beard=True, beard_col="#c86a30", hair="#c86a30", axe=True)),
    366: ("maid", person(shirt="#2a2830", skirt=True, skirt_col="#2a2830", apron=True, hair="#6a4020", long_hair=True)),
    367: ("wizard", person(shirt="#3a3aa0", skirt=True, skirt_col="#3a3aa0", wizard=True, hat_col="#3a3aa0", beard=True, beard_col="#f4f4f8", staff=True)),
    368: ("the old wife", person(shirt="#a07050", skirt=True, skirt_col="#6a4a3a", hair="#e8e8f0", long_hair=True, apron=True)),
    369: ("guard captain", person(shirt="#3a5ab0", pants="#5c5a68", helmet=True, hat_col="#f0c850", glaive=True, beard=True, beard_col="#3a2a20")),
    370: ("glade wanderer", person(shirt="#6a9a5a", skirt=True, skirt_col="#4a7a3a", hood=True, hat_col="#4a7a3a", staff=True)),
    371: ("jester", person(shirt="#e04858", pants="#f0c850", wizard=True, hat_col="#e04858")),
    372: ("gardener", person(shirt="#7aa83a", pants="#5c4a3a", cap=True, hat_col="#e0c060", hoe=True, hair="#5a4a3a")),
    373: ("the Grand Vizier", person(shirt="#8a2a2a", skirt=True, skirt_col="#5a1a1a", wizard=True, hat_col="#8a2a2a", beard=True, beard_col="#2a1a10", skin="#c89060")),
    374: ("the high priest of Odaicon", person(shirt="#f4f4f8", skirt=True, skirt_col="#f0c850", hood=True, hat_col="#b02838", beard=True, beard_col="#f4f4f8", staff=True)),
    375: ("rescued girl of Kabu City", person(shirt="#e0a030", skirt=True, skirt_col="#b02838", long_hair=True, hair="#2a1a10")),
    376: ("nameless-island youngster", person(shirt="#f0c850", pants="#3a8a5a", hair="#2a1a10", skin="#d8a070")),
}

m = Manifest("townsfolk/townsfolk.manifest", "World sprites of bzl.wad: 8 frames, west, south, north, east, two steps each")
write("townsfolk/walker.svg", walker())
write("townsfolk/ghost.svg", ghost())
write("townsfolk/cat.svg", cat())
write("townsfolk/ship.svg", ship())
for entry, (who, params) in sorted(PEOPLE.items()):
    m.comment(who)
    m.add("bzl", entry, "alpha", 40, 40, 8, "townsfolk/walker.svg", **params)
m.comment("the cat")
m.add("bzl", 314, "alpha", 40, 40, 8, "townsfolk/cat.svg")
m.comment("the ghost")
m.add("bzl", 364, "alpha", 40, 40, 8, "townsfolk/ghost.svg")
m.comment("the ship, empty and with the hero aboard (outfits 0, 1, 2)")
m.add("bzl", 324, "alpha", 40, 40, 8, "townsfolk/ship.svg", rider="none", rider_hat="#e0c060", rider_shirt="#5a9a3a")
m.add("bzl", 329, "alpha", 40, 40, 8, "townsfolk/ship.svg", rider="inline", rider_hat="#e0c060", rider_shirt="#5a9a3a")
m.add("bzl", 332, "alpha", 40, 40, 8, "townsfolk/ship.svg", rider="inline", rider_hat="#4a2c14", rider_shirt="#3a5ab0")
m.add("bzl", 336, "alpha", 40, 40, 8, "townsfolk/ship.svg", rider="inline", rider_hat="#c4c2ca", rider_shirt="#a8b4cc")
m.save()
