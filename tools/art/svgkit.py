"""Small helpers shared by the picture generators (Python standard library only).

Each gen_<group>.py writes SVG sources and one manifest below data/art/<group>/.
"""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "data", "art"))


def doc(width, height, body, defs=""):
    """An SVG document of exactly width x height user units and pixels."""
    d = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n{d}{body}\n</svg>\n')


def strip(width, height, frames, defs=""):
    """A strip of frames from drawing functions: frames is a list of SVG bodies,
    each drawn in a width x height frame and clipped to it."""
    parts = []
    for i, body in enumerate(frames):
        parts.append(f'<svg x="{i * width}" y="0" width="{width}" height="{height}" '
                     f'viewBox="0 0 {width} {height}" overflow="hidden">{body}</svg>')
    return doc(width * len(frames), height, "\n".join(parts), defs)


def write(rel, text):
    """Writes data/art/<rel>, leaving the file untouched when nothing changed."""
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class Manifest:
    def __init__(self, rel, title):
        self.rel = rel
        self.lines = [f"# {title}", "# archive entry class width height frames source [key=value ...]"]

    def add(self, archive, entry, klass, w, h, frames, source, **params):
        words = [archive, str(entry), klass, str(w), str(h), str(frames), source]
        words += [f"{k}={v}" for k, v in params.items()]
        self.lines.append(" ".join(words))

    def comment(self, text):
        self.lines.append(f"# {text}")

    def save(self):
        write(self.rel, "\n".join(self.lines) + "\n")


def f(v):
    """Short number formatting for coordinates."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return s if s != "-0" else "0"


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def poly(points, fill, stroke=None, sw=1, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{pts(points)}" fill="{fill}"{s} {extra}/>'


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=1, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    r = f' rx="{f(rx)}"' if rx else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} fill="{fill}"{s} {extra}/>'


def circle(cx, cy, r, fill, stroke=None, sw=1, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{s} {extra}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=1, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{s} {extra}/>'


def path(d, fill="none", stroke=None, sw=1, extra=""):
    s = (f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linecap="round" stroke-linejoin="round"'
         if stroke else "")
    return f'<path d="{d}" fill="{fill}"{s} {extra}/>'


def lingrad(id_, x1, y1, x2, y2, stops, units="userSpaceOnUse"):
    st = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{id_}" gradientUnits="{units}" x1="{f(x1)}" y1="{f(y1)}" '
            f'x2="{f(x2)}" y2="{f(y2)}">{st}</linearGradient>')


def radgrad(id_, cx, cy, r, stops, units="userSpaceOnUse", fx=None, fy=None):
    st = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    fxy = f' fx="{f(fx)}" fy="{f(fy)}"' if fx is not None else ""
    return (f'<radialGradient id="{id_}" gradientUnits="{units}" cx="{f(cx)}" cy="{f(cy)}" '
            f'r="{f(r)}"{fxy}>{st}</radialGradient>')


class Rand:
    """A fixed-seed generator, so generated scatter is the same every run."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF or 1

    def next(self):
        self.s ^= (self.s << 13) & 0xFFFFFFFF
        self.s ^= self.s >> 17
        self.s ^= (self.s << 5) & 0xFFFFFFFF
        return self.s

    def uniform(self, a, b):
        return a + (b - a) * (self.next() / 0xFFFFFFFF)

    def randint(self, a, b):
        return a + self.next() % (b - a + 1)


def g(body, transform=None, extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t} {extra}>{body}</g>"
