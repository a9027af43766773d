"""Splits a word's reading into the readings of its characters, so the import
can tell on-reading compounds from special readings and count which reading
of a kanji the common words use."""

from sources import is_kana, to_hiragana

RENDAKU = {
    'か': 'が', 'き': 'ぎ', 'く': 'ぐ', 'け': 'げ', 'こ': 'ご',
    'さ': 'ざ', 'し': 'じ', 'す': 'ず', 'せ': 'ぜ', 'そ': 'ぞ',
    'た': 'だ', 'ち': 'ぢじ', 'つ': 'づず', 'て': 'で', 'と': 'ど',
    'は': 'ばぱ', 'ひ': 'びぴ', 'ふ': 'ぶぷ', 'へ': 'べぺ', 'ほ': 'ぼぽ',
}
GEMINATE = 'くきちつ'


class Reading:
    __slots__ = ('text', 'kind', 'base')

    def __init__(self, text, kind, base):
        self.text = text    # as it sounds in this word
        self.kind = kind    # 'on' or 'kun'
        self.base = base    # the dictionary form of the reading


def kanji_readings(k):
    out = []
    for r in k.on:
        h = to_hiragana(r)
        out.append(Reading(h, 'on', r))
    for r in k.kun:
        r = r.strip('-')
        stem = r.split('.')[0]
        out.append(Reading(stem, 'kun', r))
    return out


def variants(reading, first, last):
    """The reading as it may sound inside a word: voiced after another
    character, doubled before one. Each variant costs one point."""
    out = [(reading.text, 0)]
    t = reading.text
    if not first and t and t[0] in RENDAKU:
        for v in RENDAKU[t[0]]:
            out.append((v + t[1:], 1))
    if not last and len(t) >= 2 and t[-1] in GEMINATE:
        out.append((t[:-1] + 'っ', 1))
        if not first and t[0] in RENDAKU:
            for v in RENDAKU[t[0]]:
                out.append((v + t[1:-1] + 'っ', 2))
    return out


def segment(written, reading, kanjidic, kinds=('on', 'kun')):
    """The cheapest split of reading over written, or None. Returns a list of
    (character, sound, Reading or None) triples."""
    reading = to_hiragana(reading)
    n = len(written)
    memo = {}

    def go(i, j):
        key = (i, j)
        if key in memo:
            return memo[key]
        if i == n:
            res = (0, []) if j == len(reading) else None
            memo[key] = res
            return res
        ch = written[i]
        best = None
        if is_kana(ch):
            h = to_hiragana(ch)
            if reading.startswith(h, j):
                sub = go(i + 1, j + len(h))
                if sub:
                    best = (sub[0], [(ch, h, None)] + sub[1])
        else:
            src = ch
            if ch == '々' and i > 0:
                src = written[i - 1]
            k = kanjidic.get(src)
            if k is not None:
                for r in kanji_readings(k):
                    if r.kind not in kinds:
                        continue
                    for text, cost in variants(r, i == 0, i == n - 1):
                        if text and reading.startswith(text, j):
                            sub = go(i + 1, j + len(text))
                            if sub:
                                c = sub[0] + cost + (0 if r.kind == 'on' else 0.1)
                                if best is None or c < best[0]:
                                    best = (c, [(ch, text, r)] + sub[1])
        memo[key] = best
        return best

    res = go(0, 0)
    return res[1] if res else None
