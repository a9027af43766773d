"""Item icons and enemy figures of bzl.wad (entries 25-136, 128 x 128, drawn
facing right; the game mirrors them). Writes data/art/icons/."""
import math
from svgkit import *

O = "#1c1420"
SW = 3
SH = ellipse(64, 122, 40, 5, "#000000", extra='opacity="0.3"')


def icon(body):
    return doc(128, 128, SH + body)


S = {}  # source name -> svg text

S["potion"] = icon(path("M50,30 H78 V44 Q104,58 104,88 Q104,120 64,120 Q24,120 24,88 Q24,58 50,44 Z", fill="#e8f4ff", stroke=O, sw=SW) +
                   path("M28,88 Q28,116 64,116 Q100,116 100,88 Q100,76 94,68 H34 Q28,76 28,88 Z", fill="{{liquid}}") +
                   path("M36,72 H92", stroke="{{liquid_hi}}", sw=4) + rect(46, 18, 36, 14, "#a06a36", rx=3, stroke=O, sw=SW) +
                   path("M40,84 Q40,104 56,110", stroke="#ffffff", sw=5, extra='opacity="0.7"') + circle(84, 96, 4, "{{liquid_hi}}"))
S["key"] = icon(g(circle(38, 64, 22, "{{metal}}", O, SW) + circle(38, 64, 9, "none", O, SW) + rect(58, 58, 52, 12, "{{metal}}", stroke=O, sw=SW) +
                  rect(92, 70, 8, 16, "{{metal}}", stroke=O, sw=SW) + rect(76, 70, 8, 12, "{{metal}}", stroke=O, sw=SW) +
                  path("M26,54 Q30,46 40,45", stroke="{{metal_hi}}", sw=4) + f'<g display="{{{{twist}}}}">' +
                  path("M62,58 L70,70 M72,58 L80,70 M82,58 L90,70", stroke=O, sw=2) + "</g>", "translate(0,30) rotate(-20 64 64)"))
S["book"] = icon(path("M24,50 L64,40 L104,50 V112 L64,102 L24,112 Z", fill="{{cover}}", stroke=O, sw=SW) +
                 path("M30,52 L64,44 V98 L30,106 Z M98,52 L64,44 V98 L98,106 Z", fill="#f4ecd8", stroke=O, sw=2) +
                 "".join(path(f"M36,{60 + k * 9} L58,{55 + k * 9} M70,{55 + k * 9} L92,{60 + k * 9}", stroke="#a89878", sw=2) for k in range(4)) +
                 path("M64,40 V104", stroke=O, sw=SW) + circle(64, 30, 6, "{{gem}}", O, 2))
S["rat"] = icon(path("M20,112 Q10,96 30,92", stroke=O, sw=6) + path("M20,112 Q10,96 30,92", stroke="#e8a0a0", sw=3) +
                path("M26,110 Q24,74 60,70 Q92,68 108,98 L116,104 Q110,112 96,112 Z", fill="{{fur}}", stroke=O, sw=SW) +
                circle(82, 70, 11, "{{fur}}", O, SW) + circle(82, 70, 5, "#e8a0a0") + circle(100, 92, 3, O) + circle(116, 104, 3, "#e8a0a0", O, 1.5) +
                path("M40,84 Q50,78 62,78", stroke="{{fur_hi}}", sw=4) + path("M106,102 l12,-4 M106,104 l12,2", stroke=O, sw=1.2) +
                rect(44, 108, 8, 10, "{{fur}}", rx=3, stroke=O, sw=2) + rect(78, 108, 8, 10, "{{fur}}", rx=3, stroke=O, sw=2))
S["stick"] = icon(g(path("M64,10 Q60,60 66,118", stroke=O, sw=14) + path("M64,10 Q60,60 66,118", stroke="{{wood}}", sw=9) +
                    path("M61,20 Q58,60 63,110", stroke="{{wood_hi}}", sw=3) +
                    f'<g display="{{{{knob}}}}">' + circle(64, 14, 13, "{{knob_col}}", O, SW) + circle(60, 10, 4, "#ffffff", extra='opacity="0.7"') + "</g>" +
                    f'<g display="{{{{leaves}}}}">' + "".join(path(f"M{62},{y} q-22,-8 -26,6 q14,4 26,-6 Z", fill="#4ab84a", stroke=O, sw=2) for y in (36, 70)) +
                    path("M64,52 q22,-8 26,6 q-14,4 -26,-6 Z", fill="#4ab84a", stroke=O, sw=2) + "</g>" +
                    f'<g display="{{{{crack}}}}">' + path("M58,60 L70,66 L60,74 L68,80", stroke=O, sw=3) + "</g>" +
                    f'<g display="{{{{hiss}}}}">' + path("M84,30 q8,-4 4,-10 q-4,-6 4,-10 M92,50 q8,-4 4,-10", stroke="#a8f0a8", sw=3) + "</g>",
                    "rotate(30 64 64)"))


def leaves():
    p = [path("M64,120 Q62,90 64,70", stroke=O, sw=8), path("M64,120 Q62,90 64,70", stroke="#3a8a3a", sw=4)]
    for k in range(5):
        a = -90 + (k - 2) * 40
        body = path("M0,0 Q-16,-22 0,-46 Q16,-22 0,0 Z", fill="#4ab84a", stroke=O, sw=SW) + path("M0,-4 V-40", stroke="#2a7a2a", sw=2)
        p.append(f'<g display="{{{{leaf{k}}}}}" transform="translate(64,70) rotate({a + 90})">{body}</g>')
    return icon("".join(p))


S["leaves"] = leaves()
S["rock"] = icon(path("M20,116 Q14,80 36,62 Q50,40 76,44 Q104,48 110,80 Q116,112 100,116 Z", fill="{{stone}}", stroke=O, sw=SW) +
                 path("M32,84 Q38,62 58,54", stroke="{{stone_hi}}", sw=6) + path("M90,110 Q104,98 102,78", stroke="{{stone_lo}}", sw=6) +
                 f'<g display="{{{{lumps}}}}">' + circle(52, 92, 9, "{{stone}}", O, 2) + circle(82, 72, 7, "{{stone}}", O, 2) + "</g>" +
                 f'<g display="{{{{shine}}}}">' + path("M70,60 l4,10 10,2 -10,3 -4,10 -3,-10 -10,-3 10,-2 Z", fill="#ffffff") +
                 path("M40,96 l2,6 6,1 -6,2 -2,6 -2,-6 -6,-2 6,-1 Z", fill="#ffffff") + "</g>")


def tool(head):
    handle = path("M40,118 L92,26", stroke=O, sw=13) + path("M40,118 L92,26", stroke="#a06a36", sw=8) + path("M42,112 L88,32", stroke="#c89058", sw=2)
    heads = {
        "pick": path("M54,34 Q90,6 122,36 Q92,22 82,30 Q70,22 54,34 Z", fill="#a4a2aa", stroke=O, sw=SW) + path("M62,30 Q88,14 110,28", stroke="#e4e2ea", sw=2),
        "shovel": path("M34,118 L28,92 Q40,78 52,82 L58,108 Z", fill="#a4a2aa", stroke=O, sw=SW) + path("M34,96 Q40,88 48,88", stroke="#e4e2ea", sw=3) +
                  rect(84, 16, 20, 8, "#a06a36", rx=3, stroke=O, sw=2, extra='transform="rotate(-60 94 20)"'),
        "axe": path("M78,30 Q60,20 56,44 Q58,64 80,60 Z", fill="#a4a2aa", stroke=O, sw=SW) + path("M64,34 Q60,44 66,54", stroke="#e4e2ea", sw=3),
        "sickle": path("M88,30 Q50,4 30,40 Q26,56 40,64 Q40,40 60,30 Q74,26 88,36 Z", fill="#c4c2ca", stroke=O, sw=SW),
    }
    if head == "shovel":
        handle = path("M46,96 L94,20", stroke=O, sw=13) + path("M46,96 L94,20", stroke="#a06a36", sw=8) + \
            path("M40,100 L52,106", stroke=O, sw=10) + path("M40,100 L52,106", stroke="#a4a2aa", sw=6)
    # drawn larger about the bottom centre, so the tools read as boldly as the other icons
    return icon(g(handle + heads[head], "translate(64,122) scale(1.12) translate(-64,-122)"))


for t in ("pick", "shovel", "axe", "sickle"):
    S[t] = tool(t)

S["stew"] = icon(path("M22,70 H106 Q104,116 64,118 Q24,116 22,70 Z", fill="#5c5a68", stroke=O, sw=SW) + ellipse(64, 70, 42, 10, "#c87838", O, SW) +
                 circle(50, 68, 6, "#f4ecd8", O, 1.5) + circle(70, 72, 5, "#e04858", O, 1.5) + circle(84, 66, 5, "#4ab84a", O, 1.5) +
                 rect(14, 72, 12, 6, "#5c5a68", rx=2, stroke=O, sw=2) + rect(102, 72, 12, 6, "#5c5a68", rx=2, stroke=O, sw=2) +
                 path("M48,52 q6,-8 0,-16 q-6,-8 0,-16 M70,52 q6,-8 0,-16 q-6,-8 0,-16", stroke="#ffffff", sw=3, extra='opacity="0.7"'))
S["biscuit"] = icon(circle(64, 84, 36, "#d8a058", O, SW) + circle(64, 84, 28, "none", "#b07838", 2) +
                    "".join(circle(x, y, 3, "#8a5428") for x, y in [(52, 72), (74, 70), (64, 86), (50, 96), (78, 96)]))
S["herb"] = icon(path("M64,120 V60", stroke=O, sw=7) + path("M64,120 V60", stroke="#3a8a3a", sw=3) +
                 "".join(f'<g transform="translate(64,{y}) rotate({a})">' + path("M0,0 Q-10,-16 0,-30 Q10,-16 0,0 Z", fill="#5ac85a", stroke=O, sw=2.5) + "</g>"
                         for y, a in [(100, -60), (92, 55), (78, -40), (70, 40), (62, 0)]) +
                 circle(64, 34, 6, "#f0e040", O, 2))
S["egg"] = icon(path("M64,24 Q102,30 102,82 Q102,120 64,120 Q26,120 26,82 Q26,30 64,24 Z", fill="#f4ecd8", stroke=O, sw=SW) +
                "".join(ellipse(x, y, 8, 6, "#e06a4a", O, 1.5) for x, y in [(50, 60), (80, 74), (56, 96), (84, 104)]) +
                path("M40,60 Q44,40 58,34", stroke="#ffffff", sw=5))
S["sack"] = icon(path("M40,50 Q20,70 24,100 Q28,120 64,120 Q100,120 104,100 Q108,70 88,50 Z", fill="{{cloth}}", stroke=O, sw=SW) +
                 path("M40,50 Q64,60 88,50 L82,36 Q64,44 46,36 Z", fill="{{cloth}}", stroke=O, sw=SW) + path("M44,52 Q64,58 84,52", stroke="{{tie}}", sw=4) +
                 f'<g display="{{{{grains}}}}">' + "".join(circle(x, 36, 3, "{{grain}}", O, 1) for x in (54, 64, 74)) + "</g>" +
                 path("M36,92 Q38,72 50,64", stroke="#ffffff", sw=4, extra='opacity="0.5"'))
S["jar"] = icon(rect(34, 44, 60, 74, "{{glass}}", rx=14, stroke=O, sw=SW) + rect(38, 66, 52, 48, "{{content}}", rx=10) +
                rect(40, 28, 48, 18, "{{lid}}", rx=4, stroke=O, sw=SW) + rect(44, 76, 40, 22, "#f4ecd8", rx=2, stroke=O, sw=2) +
                path("M50,87 H78", stroke="#a89878", sw=3) + path("M42,60 V104", stroke="#ffffff", sw=4, extra='opacity="0.6"'))
S["bottle"] = icon(path("M54,18 H74 V44 Q96,54 96,78 V112 Q96,120 88,120 H40 Q32,120 32,112 V78 Q32,54 54,44 Z", fill="{{glass}}", stroke=O, sw=SW) +
                   path("M36,84 V112 Q36,116 40,116 H88 Q92,116 92,112 V84 Z", fill="{{content}}") + rect(52, 10, 24, 10, "#a06a36", rx=2, stroke=O, sw=2) +
                   path("M42,66 V104", stroke="#ffffff", sw=4, extra='opacity="0.6"'))
S["bone"] = icon(g(rect(40, 58, 48, 14, "#f4ecd8", stroke=O, sw=SW) + "".join(circle(x, y, 10, "#f4ecd8", O, SW) for x, y in [(34, 56), (34, 74), (94, 56), (94, 74)]) +
                   rect(38, 60, 52, 10, "#f4ecd8"), "translate(0,30) rotate(-15 64 64)") + circle(30, 112, 6, "#a06a36", O, 2) + circle(100, 116, 5, "#a06a36", O, 2))
S["pig"] = icon(ellipse(60, 90, 40, 26, "#f4a8b8", O, SW) + circle(96, 80, 18, "#f4a8b8", O, SW) + ellipse(110, 84, 7, 6, "#e07890", O, 2) +
                circle(108, 83, 1.5, O) + circle(112, 85, 1.5, O) + circle(96, 74, 3, O) + poly([(86, 64), (92, 52), (98, 64)], "#f4a8b8", O, 2) +
                "".join(rect(x, 108, 10, 12, "#f4a8b8", rx=3, stroke=O, sw=2) for x in (32, 50, 70, 86)) +
                path("M20,86 q-8,-6 -2,-12 q6,-4 4,6", stroke=O, sw=2.5))
S["chicken"] = icon(ellipse(58, 88, 32, 26, "#ffffff", O, SW) + path("M30,80 Q14,60 28,56 Q34,70 40,74 Z", fill="#ffffff", stroke=O, sw=2.5) +
                    circle(86, 56, 16, "#ffffff", O, SW) + poly([(100, 54), (116, 60), (100, 64)], "#f0c850", O, 2) +
                    path("M78,42 q4,-12 8,-2 q4,-10 8,0 q4,-8 6,4", fill="#e04848", stroke=O, sw=2) + path("M100,66 q2,8 -4,10", fill="#e04848", stroke=O, sw=1.5) +
                    circle(90, 54, 2.5, O) + path("M50,112 V122 M66,112 V122", stroke="#f0a020", sw=4) + path("M44,88 Q56,100 72,92", stroke="#d0d0d8", sw=3))
S["fish"] = icon(path("M18,84 Q50,54 88,70 Q104,76 112,86 Q104,96 88,102 Q50,116 18,84 Z", fill="{{scale}}", stroke=O, sw=SW) +
                 path("M30,84 L10,66 V102 Z", fill="{{scale}}", stroke=O, sw=SW) + circle(94, 82, 4, O) + circle(95, 81, 1.5, "#ffffff") +
                 path("M56,66 Q62,56 74,60", fill="{{fin}}", stroke=O, sw=2) + "".join(path(f"M{x},74 q6,10 0,20", stroke="{{scale_lo}}", sw=2) for x in (50, 62, 74)))
S["whistle"] = icon(g(g(rect(30, 56, 60, 26, "#f0c850", rx=13, stroke=O, sw=SW) + rect(86, 60, 24, 16, "#f0c850", rx=3, stroke=O, sw=SW) +
                      circle(50, 69, 6, O) + path("M40,60 H78", stroke="#fff2b0", sw=3) + path("M30,68 Q14,68 16,50 Q18,36 32,40", stroke="#b02838", sw=3),
                      "translate(0,26)"), "translate(64,118) scale(1.3) translate(-64,-118)"))
S["blanket"] = icon(path("M16,72 Q40,62 64,70 Q88,78 112,68 L110,112 Q86,120 64,112 Q40,104 18,114 Z", fill="#3a6ac8", stroke=O, sw=SW) +
                    "".join(path(f"M{x},{68 + (x % 3)} L{x - 2},{112}", stroke="#f0c850", sw=3) for x in (36, 58, 80, 100)) +
                    path("M16,90 Q40,82 64,90 Q88,98 112,88", stroke="#e04858", sw=4))
S["mushroom"] = icon(rect(52, 76, 24, 44, "#f4ecd8", rx=8, stroke=O, sw=SW) + path("M16,80 Q20,30 64,28 Q108,30 112,80 Z", fill="{{cap}}", stroke=O, sw=SW) +
                     "".join(circle(x, y, r, "#f4f0e0") for x, y, r in [(40, 56, 7), (66, 42, 8), (90, 60, 6)]) +
                     f'<g display="{{{{face}}}}">' + circle(58, 96, 3, O) + circle(72, 96, 3, O) + path("M58,106 q7,4 14,0", stroke=O, sw=2) + "</g>")
S["orb"] = icon(rect(36, 104, 56, 14, "{{stand}}", rx=4, stroke=O, sw=SW) + circle(64, 68, 36, "{{glow}}", O, SW) + circle(64, 68, 24, "{{core}}", extra='opacity="0.7"') +
                path("M42,56 Q46,40 62,36", stroke="#ffffff", sw=5, extra='opacity="0.8"') + f'<g display="{{{{runes}}}}">' +
                path("M54,64 L64,56 L74,64 L64,84 Z M58,70 H70", stroke="#ffffff", sw=2.5) + "</g>")
S["knot"] = icon(path("M30,100 C10,60 70,40 64,80 C58,120 118,100 98,60 C78,20 40,70 70,96 C92,116 110,80 86,72", stroke=O, sw=12) +
                 path("M30,100 C10,60 70,40 64,80 C58,120 118,100 98,60 C78,20 40,70 70,96 C92,116 110,80 86,72", stroke="#c8a040", sw=7))
S["sleeping_bag"] = icon(rect(14, 72, 100, 44, "#4a8a4a", rx=22, stroke=O, sw=SW) + path("M36,74 V114", stroke=O, sw=2.5) +
                         circle(26, 94, 14, "#6ab06a", O, 2) + path("M50,94 H104", stroke="#2a6a2a", sw=3) + path("M26,70 Q60,60 100,72", stroke="#8ad08a", sw=3))
S["shaker"] = icon(g(ellipse(64, 46, 24, 28, "#e04858", O, SW) + rect(58, 72, 12, 44, "#a06a36", rx=4, stroke=O, sw=SW) +
                     "".join(circle(x, y, 3, "#f0c850") for x, y in [(54, 38), (70, 34), (62, 54), (74, 50)]) +
                     path("M20,30 l10,6 M16,50 l12,0 M102,30 l-10,6 M108,50 l-12,0", stroke="#fff8c0", sw=3), "translate(0,4) rotate(15 64 90)"))
S["twine"] = icon(circle(64, 84, 34, "#d8b878", O, SW) + "".join(path(d, stroke="#a88848", sw=2.5) for d in
                                                                ["M34,70 Q64,100 94,70", "M32,90 Q64,60 96,94", "M44,56 Q60,90 50,116", "M80,54 Q70,90 84,114"]) +
                  path("M96,96 Q116,110 110,122", stroke=O, sw=5) + path("M96,96 Q116,110 110,122", stroke="#d8b878", sw=2.5))
S["amulet"] = icon(path("M36,20 Q64,70 92,20", stroke="#f0c850", sw=4) + path("M64,62 L90,84 L64,118 L38,84 Z", fill="#3a8ae0", stroke=O, sw=SW) +
                   path("M64,62 L90,84 L64,118 L38,84 Z", fill="none", stroke="#f0c850", sw=3) + path("M52,80 L64,70 L70,76", stroke="#b8e0ff", sw=3))
S["tent"] = icon(poly([(10, 118), (64, 26), (118, 118)], "#e0a040", O, SW) + poly([(64, 26), (50, 118), (78, 118)], "#2a1810", O, 2) +
                 path("M64,26 L58,118 M64,26 L72,118", stroke="#b07020", sw=2) + path("M64,26 V12", stroke=O, sw=4) + path("M64,12 l14,4 -14,4", fill="#e04858"))
S["ring"] = icon(ellipse(64, 92, 32, 24, "none", O, 14) + ellipse(64, 92, 32, 24, "none", "{{band}}", 8) +
                 circle(64, 64, 14, "{{stone}}", O, SW) + path("M58,60 Q60,54 66,54", stroke="#ffffff", sw=3) +
                 f'<g display="{{{{radish}}}}">' + path("M58,62 Q64,78 70,62 Z", fill="#ffffff", stroke=O, sw=1.5) + path("M62,56 l-4,-6 M66,56 l4,-6", stroke="#3a9a3e", sw=2) + "</g>")
S["shoe"] = icon(path("M18,112 V84 Q20,64 42,62 L58,64 Q70,84 96,88 Q116,92 116,108 V116 H18 Z", fill="#e04848", stroke=O, sw=SW) +
                 rect(16, 108, 102, 10, "#f4f0e0", rx=4, stroke=O, sw=2.5) + path("M46,72 L58,80 M44,80 L56,88", stroke="#ffffff", sw=3) +
                 path("M76,98 Q90,94 104,100", stroke="#ffffff", sw=4))
S["shell"] = icon(path("M64,36 L16,96 Q40,122 64,118 Q88,122 112,96 Z", fill="#f8d0c0", stroke=O, sw=SW) +
                  "".join(path(f"M64,40 L{x},112", stroke="#d8907a", sw=3) for x in (30, 46, 64, 82, 98)) + rect(52, 110, 24, 10, "#f8d0c0", rx=3, stroke=O, sw=2))
S["rod"] = icon(path("M20,120 L104,14", stroke=O, sw=8) + path("M20,120 L104,14", stroke="#a06a36", sw=4) + path("M104,14 Q120,60 112,96", stroke="#f4f0e0", sw=1.5) +
                circle(38, 98, 8, "#5c5a68", O, 2) + path("M112,96 q-6,8 0,12", stroke="#c4c2ca", sw=2.5) + circle(112, 84, 4, "#e04848", O, 1.5))
S["vase"] = icon(path("M50,26 H78 V36 Q104,52 100,86 Q96,116 64,120 Q32,116 28,86 Q24,52 50,36 Z", fill="#4a9aa0", stroke=O, sw=SW) +
                 path("M30,72 H98", stroke="#f0c850", sw=5) + path("M34,94 H94", stroke="#2a6a70", sw=3) +
                 "".join(path(f"M{x},62 l6,10 -6,0 Z", fill="#f0c850") for x in (40, 60, 80)) + path("M66,40 L72,56 L64,60", stroke=O, sw=2))
S["candle"] = icon(ellipse(64, 114, 34, 8, "#a4a2aa", O, SW) + rect(48, 56, 32, 58, "#f4ecd8", rx=4, stroke=O, sw=SW) +
                   path("M64,56 V46", stroke=O, sw=2.5) + path("M64,18 Q52,36 58,46 H70 Q76,36 64,18 Z", fill="#f08020", stroke="#8a2008", sw=1.5) +
                   path("M64,28 Q58,38 61,44 H67 Q70,38 64,28 Z", fill="#ffe070") + path("M54,62 V104", stroke="#ffffff", sw=3))
S["sign"] = icon(rect(60, 70, 8, 50, "#8a5428", stroke=O, sw=SW) + rect(16, 26, 96, 48, "#c08048", rx=4, stroke=O, sw=SW) +
                 path("M30,50 H84 M70,38 L86,50 L70,62", stroke=O, sw=6) + path("M30,50 H84 M70,38 L86,50 L70,62", stroke="#f4f0e0", sw=3))
S["headdress"] = icon(path("M24,112 Q24,70 64,66 Q104,70 104,112 Z", fill="#b02838", stroke=O, sw=SW) +
                      "".join(path(f"M{x},{70} Q{x - 8},{30} {x + d},{14}", fill="none", stroke=O, sw=9) + path(f"M{x},{70} Q{x - 8},{30} {x + d},{14}", stroke=c, sw=5)
                              for x, d, c in [(40, -10, "#3a8ae0"), (64, 0, "#f0c850"), (88, 10, "#3a9a3e")]) +
                      rect(24, 96, 80, 10, "#f0c850", stroke=O, sw=2) + circle(64, 84, 7, "#3ae0c0", O, 2))
S["lantern"] = icon(rect(40, 44, 48, 64, "#ffe8a0", rx=6, stroke=O, sw=SW) + rect(34, 104, 60, 14, "#3a5a8a", rx=3, stroke=O, sw=SW) +
                    path("M34,44 Q64,18 94,44 Z", fill="#3a5a8a", stroke=O, sw=SW) + path("M64,24 V10 M56,10 H72", stroke=O, sw=4) +
                    path("M64,60 Q52,78 58,90 H70 Q76,78 64,60 Z", fill="#f08020") + path("M48,50 V100 M80,50 V100", stroke="#3a5a8a", sw=3))
S["tiara"] = icon(ellipse(64, 108, 48, 12, "#b02838", O, SW) + path("M30,96 L34,56 L48,76 L64,44 L80,76 L94,56 L98,96 Z", fill="#f0c850", stroke=O, sw=SW) +
                  circle(64, 70, 7, "#f06890", O, 2) + circle(44, 86, 4, "#3a8ae0", O, 1.5) + circle(84, 86, 4, "#3a8ae0", O, 1.5))
S["sack_gold"] = None

# --- creatures (figures): one source each, colours as parameters
S["bat"] = icon(path("M64,74 L8,44 Q16,64 12,84 Q28,74 36,90 Q46,78 64,88 Q82,78 92,90 Q100,74 116,84 Q112,64 120,44 Z", fill="{{wing}}", stroke=O, sw=SW) +
                ellipse(64, 78, 18, 20, "{{body}}", O, SW) + poly([(52, 62), (50, 46), (60, 58)], "{{body}}", O, 2) + poly([(76, 62), (78, 46), (68, 58)], "{{body}}", O, 2) +
                circle(60, 74, 4, "#fff040", O, 1.5) + circle(74, 74, 4, "#fff040", O, 1.5) + poly([(60, 86), (63, 92), (66, 86)], "#ffffff"))
S["golem"] = icon(rect(34, 50, 60, 54, "{{stone}}", rx=10, stroke=O, sw=SW) + rect(44, 22, 40, 32, "{{stone}}", rx=8, stroke=O, sw=SW) +
                  rect(14, 56, 22, 44, "{{stone}}", rx=8, stroke=O, sw=SW) + rect(92, 56, 22, 44, "{{stone}}", rx=8, stroke=O, sw=SW) +
                  rect(40, 100, 18, 20, "{{stone}}", rx=4, stroke=O, sw=SW) + rect(70, 100, 18, 20, "{{stone}}", rx=4, stroke=O, sw=SW) +
                  rect(64, 34, 14, 6, "{{eyes}}") + path("M44,70 L58,78 L50,90 M80,64 L88,80", stroke="{{crack}}", sw=3) +
                  path("M48,28 Q56,24 64,26", stroke="#ffffff", sw=3, extra='opacity="0.5"') + f'<g display="{{{{block}}}}">' +
                  rect(86, 10, 34, 30, "#8a7a6a", rx=3, stroke=O, sw=SW) + path("M90,16 H114", stroke="#b0a090", sw=3) + "</g>")
S["beetle"] = icon(ellipse(60, 86, 44, 30, "{{shell}}", O, SW) + path("M60,56 V116", stroke=O, sw=3) + circle(104, 86, 14, "{{head}}", O, SW) +
                   path("M112,76 Q124,60 116,50 M114,80 Q126,72 124,62", stroke=O, sw=3) + circle(110, 82, 3, "#ffffff") +
                   path("M36,66 Q44,60 54,62", stroke="#ffffff", sw=5, extra='opacity="0.5"') +
                   "".join(path(f"M{x},112 l-6,10", stroke=O, sw=4) for x in (40, 60, 80)))
S["wisp"] = icon(path("M64,20 Q100,40 96,80 Q92,112 64,116 Q36,112 32,80 Q28,40 64,20 Z", fill="{{flame}}", stroke=O, sw=SW, extra='opacity="0.9"') +
                 path("M64,44 Q84,60 80,86 Q76,104 64,104 Q52,104 48,86 Q44,60 64,44 Z", fill="{{core}}") +
                 circle(56, 78, 5, O) + circle(74, 78, 5, O) + path("M58,92 q6,6 12,0", stroke=O, sw=3))
S["crab"] = icon(ellipse(64, 92, 34, 22, "{{shell}}", O, SW) + "".join(path(f"M{x},{100} l{d},{16}", stroke=O, sw=5) for x, d in [(40, -14), (48, -10), (80, 10), (88, 14)]) +
                 circle(24, 64, 14, "{{shell}}", O, SW) + circle(104, 64, 14, "{{shell}}", O, SW) + path("M20,56 L28,66 M100,56 L108,66", stroke=O, sw=3) +
                 path("M34,76 L44,84 M94,76 L84,84", stroke=O, sw=6) + circle(54, 68, 5, "#ffffff", O, 2) + circle(74, 68, 5, "#ffffff", O, 2) +
                 circle(55, 68, 2, O) + circle(75, 68, 2, O))
S["snake"] = icon(path("M20,112 Q20,92 48,96 Q84,100 84,82 Q84,64 60,66 Q44,66 48,50 Q52,34 76,36", stroke=O, sw=20) +
                  path("M20,112 Q20,92 48,96 Q84,100 84,82 Q84,64 60,66 Q44,66 48,50 Q52,34 76,36", stroke="{{skin}}", sw=14) +
                  path("M20,112 Q20,92 48,96 Q84,100 84,82 Q84,64 60,66 Q44,66 48,50 Q52,34 76,36", stroke="{{band}}", sw=14, extra='stroke-dasharray="6 12"') +
                  ellipse(84, 34, 16, 12, "{{skin}}", O, SW) + circle(88, 30, 3, O) + path("M100,38 l10,2 M108,40 l4,-3 M108,40 l4,3", stroke="#e04848", sw=2))
S["armour"] = icon(rect(40, 52, 48, 50, "{{metal}}", rx=6, stroke=O, sw=SW) + path("M40,24 Q40,6 64,6 Q88,6 88,24 V52 H40 Z", fill="{{metal}}", stroke=O, sw=SW) +
                   rect(48, 28, 32, 6, O) + rect(60, 2, 8, 10, "{{plume}}", stroke=O, sw=2) + rect(16, 52, 24, 12, "{{metal}}", rx=4, stroke=O, sw=SW) +
                   rect(88, 52, 24, 12, "{{metal}}", rx=4, stroke=O, sw=SW) + rect(44, 100, 16, 22, "{{metal}}", stroke=O, sw=SW) +
                   rect(68, 100, 16, 22, "{{metal}}", stroke=O, sw=SW) + path("M104,64 V112", stroke=O, sw=8) + path("M104,20 V64", stroke="#e4e2ea", sw=6) +
                   path("M46,58 Q52,54 60,56", stroke="#ffffff", sw=3) + path("M16,70 H40 V96 Q28,106 16,96 Z", fill="{{shield}}", stroke=O, sw=SW))
S["spirit"] = icon(path("M36,116 Q28,80 36,50 Q44,24 64,24 Q84,24 92,50 Q100,80 92,116 L80,106 L70,118 L58,106 L46,118 Z", fill="{{robe}}", stroke=O, sw=SW) +
                   ellipse(64, 52, 16, 18, "#0c0810") + circle(58, 52, 3, "{{eyes}}") + circle(72, 52, 3, "{{eyes}}") +
                   path("M92,70 Q110,60 112,40", stroke=O, sw=6) + path("M92,70 Q110,60 112,40", stroke="{{robe}}", sw=3) + circle(112, 36, 7, "{{eyes}}", O, 2))
S["flash"] = doc(128, 128, ellipse(64, 112, 56, 14, "#f0c850", extra='opacity="0.35"') + ellipse(64, 112, 44, 10, "none", "#fff8c0", 3) +
                 ellipse(64, 112, 30, 6, "#ffffff", extra='opacity="0.7"') + "".join(path(f"M{x},112 V{112 - h}", stroke="#fff8c0", sw=3, extra='opacity="0.8"')
                                                                                 for x, h in [(28, 40), (44, 60), (64, 80), (84, 60), (100, 40)]))

for name in list(S):
    if S[name] is None:
        del S[name]
for name, text in S.items():
    write(f"icons/{name}.svg", text)

L5 = {f"leaf{k}": "none" for k in range(5)}


def leafs(*on):
    d = dict(L5)
    for k in on:
        d[f"leaf{k}"] = "inline"
    return d


POT = lambda a, b: dict(liquid=a, liquid_hi=b)
KEY = lambda a, b, t="none": dict(metal=a, metal_hi=b, twist=t)
STICK = lambda w, hi, knob="none", kc="#ffffff", leaves="none", crack="none", hiss="none": dict(
    wood=w, wood_hi=hi, knob=knob, knob_col=kc, leaves=leaves, crack=crack, hiss=hiss)
ROCK = lambda s, hi, lo, lumps="none", shine="none": dict(stone=s, stone_hi=hi, stone_lo=lo, lumps=lumps, shine=shine)
GOLEM = lambda s, e, c, block="none": dict(stone=s, eyes=e, crack=c, block=block)

ENTRIES = {
    25: ("cinquefoil", "leaves", leafs(0, 1, 2, 3, 4)),
    26: ("kind 20 figure: fire wisp", "wisp", dict(flame="#f06020", core="#ffd040")),
    27: ("quatrefoil", "leaves", leafs(0, 1, 3, 4)),
    28: ("rat", "rat", dict(fur="#8a8a90", fur_hi="#c4c4cc")),
    29: ("whistle", "whistle", {}),
    30: ("spare figure: cave bat", "bat", dict(wing="#5a3a7a", body="#7a5a9a")),
    31: ("blanket", "blanket", {}),
    32: ("spare figure: sand crab", "crab", dict(shell="#e0a040")),
    33: ("spices", "jar", dict(glass="#e8f4ff", content="#c85020", lid="#8a5428")),
    34: ("book", "book", dict(cover="#b02838", gem="#f0c850")),
    35: ("kind 43 figure: stone golem", "golem", GOLEM("#9a927e", "#f0e040", "#5e5a48")),
    36: ("ex-food: leftover bone", "bone", {}),
    37: ("minodoku: a poison toadstool", "mushroom", dict(cap="#8a3ab0", face="inline")),
    38: ("rat (brown)", "rat", dict(fur="#8a5a3a", fur_hi="#c08a60")),
    39: ("black staff", "stick", STICK("#3a3840", "#6c6a76", "inline", "#b02838")),
    40: ("kind 39 figure: forest beetle", "beetle", dict(shell="#3a8a4a", head="#2a5a30")),
    41: ("spare figure: marsh serpent", "snake", dict(skin="#5a9a5a", band="#2a5a30")),
    42: ("kitchen oil", "bottle", dict(glass="#f4f8e0", content="#e8c040")),
    43: ("lumpy stone", "rock", ROCK("#9a927e", "#c0b8a4", "#6e6650", lumps="inline")),
    44: ("spare figure: ember wisp", "wisp", dict(flame="#e04040", core="#ffa060")),
    45: ("spare figure: iron golem", "golem", GOLEM("#7a7884", "#e04848", "#4a4854")),
    46: ("item 83: a dark crystal orb", "orb", dict(stand="#5c3414", glow="#3a2a6a", core="#8a5ae0", runes="none")),
    47: ("complication: a hopeless knot", "knot", {}),
    48: ("potion (red)", "potion", POT("#e03848", "#ff8890")),
    49: ("chankonabe: a pot of stew", "stew", {}),
    50: ("potion (blue)", "potion", POT("#3a6ae0", "#8ab0ff")),
    51: ("kind 19 figure: frost wisp", "wisp", dict(flame="#8ad0ff", core="#f0faff")),
    52: ("kind 46 figure: horned beetle", "beetle", dict(shell="#8a3a2a", head="#5a2a1a")),
    53: ("spare figure: shell crab", "crab", dict(shell="#d05848")),
    54: ("spare figure: shadow spirit", "spirit", dict(robe="#3a3a5a", eyes="#ff6060")),
    55: ("pine staff", "stick", STICK("#a06a36", "#c89058", leaves="inline")),
    56: ("spare figure: fruit bat", "bat", dict(wing="#8a4a2a", body="#b07040")),
    57: ("spare figure: moss golem", "golem", GOLEM("#6a8a5a", "#f0e040", "#3a5a2a")),
    58: ("spare figure: golden beetle", "beetle", dict(shell="#d0a030", head="#8a6a20")),
    59: ("potion (green)", "potion", POT("#3ab84a", "#9af0a0")),
    60: ("battle flash under a figure", "flash", {}),
    61: ("kind 2 figure: knight armour (gold)", "armour", dict(metal="#e0c060", plume="#e04848", shield="#b02838")),
    62: ("egg", "egg", {}),
    63: ("willow switch", "stick", STICK("#8aa050", "#b8d080", leaves="inline")),
    64: ("sleeping bag", "sleeping_bag", {}),
    65: ("spare figure: sea serpent", "snake", dict(skin="#3a7ab0", band="#f0f4ff")),
    66: ("rockfish", "fish", dict(scale="#b0685a", scale_lo="#7a3a30", fin="#e0a080")),
    67: ("key (gold)", "key", KEY("#f0c850", "#fff2b0")),
    68: ("slime shaker", "shaker", {}),
    69: ("escape twine", "twine", {}),
    70: ("trefoil", "leaves", leafs(1, 2, 3)),
    71: ("spare figure: bog spirit", "spirit", dict(robe="#4a6a3a", eyes="#f0e040")),
    72: ("amulet", "amulet", {}),
    73: ("spare figure: cliff bat", "bat", dict(wing="#3a3a4a", body="#5a5a6a")),
    74: ("spare figure: lava golem", "golem", GOLEM("#5a3a30", "#ffb020", "#f06020")),
    75: ("tent", "tent", {}),
    76: ("key (silver)", "key", KEY("#c4c2ca", "#f4f4f8")),
    77: ("twisted key", "key", KEY("#b07840", "#e0b080", "inline")),
    78: ("odaicon circle", "ring", dict(band="#f4f0e0", stone="#3a9a3e", radish="inline")),
    79: ("blackish rock", "rock", ROCK("#3a3840", "#6c6a76", "#1a1820")),
    80: ("hreb: a healing herb", "herb", {}),
    81: ("potion (yellow)", "potion", POT("#e0c020", "#fff080")),
    82: ("running shoe", "shoe", {}),
    83: ("kind 40 figure: forest serpent", "snake", dict(skin="#6a9a2a", band="#e0c040")),
    84: ("princess ring", "ring", dict(band="#f0c850", stone="#f06890", radish="none")),
    85: ("seashell", "shell", {}),
    86: ("spare figure: river crab", "crab", dict(shell="#5a8ab0")),
    87: ("sickle", "sickle", {}),
    88: ("kind 21 figure: swamp spirit", "spirit", dict(robe="#5a4a7a", eyes="#8af0ff")),
    89: ("spare figure: cave beetle", "beetle", dict(shell="#4a4a6a", head="#2a2a4a")),
    90: ("kind 45 figure: ice golem", "golem", GOLEM("#a8d0f0", "#3a6ae0", "#6a9ac8")),
    91: ("biscuit", "biscuit", {}),
    92: ("kind 47 figure: night bat", "bat", dict(wing="#2a2a5a", body="#4a4a8a")),
    93: ("spare figure: dusk wisp", "wisp", dict(flame="#b060e0", core="#f0c0ff")),
    94: ("fishing rod", "rod", {}),
    95: ("shovel", "shovel", {}),
    96: ("spare figure: copper armour", "armour", dict(metal="#c08050", plume="#3a8ae0", shield="#3a5ab0")),
    97: ("spare figure: desert serpent", "snake", dict(skin="#d0a050", band="#8a5428")),
    98: ("salt", "sack", dict(cloth="#f4f0e0", tie="#8a5428", grains="inline", grain="#ffffff")),
    99: ("spare figure: red toadstool", "mushroom", dict(cap="#d03030", face="inline")),
    100: ("artifacts: an old vase", "vase", {}),
    101: ("candle", "candle", {}),
    102: ("cracked stick", "stick", STICK("#a08060", "#c8a880", crack="inline")),
    103: ("kind 22 figure: dune crab", "crab", dict(shell="#c8b070")),
    104: ("potion (violet)", "potion", POT("#8a3ae0", "#c8a0ff")),
    105: ("ENTER to quit: a way-out sign", "sign", {}),
    106: ("kind 44 figure: tomb spirit", "spirit", dict(robe="#8a8a9a", eyes="#80ff80")),
    107: ("spare figure: blue toadstool", "mushroom", dict(cap="#3a6ae0", face="inline")),
    108: ("potion (orange)", "potion", POT("#f08020", "#ffc080")),
    109: ("kind 2 figure: knight armour (steel)", "armour", dict(metal="#a8b4cc", plume="#3a8ae0", shield="#3a5ab0")),
    110: ("pig", "pig", {}),
    111: ("pick", "pick", {}),
    112: ("green stick", "stick", STICK("#4a9a3a", "#8ad070")),
    113: ("kind 42 figure: storm bat", "bat", dict(wing="#3a6a8a", body="#5a8aaa")),
    114: ("woodaxe", "axe", {}),
    115: ("seeds", "sack", dict(cloth="#c8a060", tie="#5c3414", grains="inline", grain="#6a4020")),
    116: ("headdress", "headdress", {}),
    117: ("spare figure: bone knight", "armour", dict(metal="#e8e0c8", plume="#3a3840", shield="#5c5a68")),
    118: ("potion (pink)", "potion", POT("#f06890", "#ffb0c8")),
    119: ("spare figure: coral crab", "crab", dict(shell="#f08080")),
    120: ("hissing stick", "stick", STICK("#6a7a3a", "#98a860", hiss="inline")),
    121: ("shark repellant", "bottle", dict(glass="#d8f0e8", content="#3ab0a0")),
    122: ("spare figure: sun wisp", "wisp", dict(flame="#f0c020", core="#fff8c0")),
    123: ("kind 1 figure: rock thrower", "golem", GOLEM("#8a7a6a", "#f0e040", "#5a4c40", "inline")),
    124: ("kind 1 figure: rock thrower (dark)", "golem", GOLEM("#5a5060", "#ff6060", "#3a3040", "inline")),
    125: ("book (blue)", "book", dict(cover="#3a5ab0", gem="#e04858")),
    126: ("spare figure: frost serpent", "snake", dict(skin="#a8d0f0", band="#3a6ae0")),
    127: ("sea lantern", "lantern", {}),
    128: ("twoleaf", "leaves", leafs(1, 3)),
    129: ("key (bronze)", "key", KEY("#c07838", "#e8b080")),
    130: ("kind 41 figure: grave spirit", "spirit", dict(robe="#2a2a3a", eyes="#f0c850")),
    131: ("item 84: the rune orb", "orb", dict(stand="#3a3840", glow="#7a1a28", core="#ff5050", runes="inline")),
    132: ("shiny rock", "rock", ROCK("#a8c8e0", "#e8f4ff", "#6a8aa8", shine="inline")),
    133: ("spare figure: ghost bat", "bat", dict(wing="#c8c8e0", body="#e8e8f8")),
    134: ("princess: her tiara", "tiara", {}),
    135: ("storehouse key (iron)", "key", KEY("#5c5a68", "#9896a2")),
    136: ("chicken", "chicken", {}),
}

m = Manifest("icons/icons.manifest", "Item icons and enemy figures, 128 x 128, facing right")
for entry in range(25, 137):
    desc, src, params = ENTRIES[entry]
    m.comment(desc)
    m.add("bzl", entry, "mirrored", 128, 128, 1, f"icons/{src}.svg", **params)
m.save()
