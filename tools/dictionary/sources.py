"""Readers for the free dictionary sources and the kana helpers the import
shares. Everything here is deterministic: no set is iterated unsorted."""

import json
import os
import re

KANJIDIC = '/usr/share/edict/kanjidic'
EDICT = '/usr/share/edict/edict'


def read_euc(path):
    with open(path, 'rb') as f:
        return f.read().decode('euc_jp', errors='replace').splitlines()


def is_hiragana(ch):
    return '\u3041' <= ch <= '\u3096' or ch == 'ー'


def is_katakana(ch):
    return '\u30a1' <= ch <= '\u30f6' or ch == 'ー'


def is_kana(ch):
    return is_hiragana(ch) or is_katakana(ch)


def is_kanji(ch):
    return '\u4e00' <= ch <= '\u9fff' or ch == '々'


def to_hiragana(text):
    return ''.join(chr(ord(c) - 0x60) if '\u30a1' <= c <= '\u30f6' and c not in 'ヵヶヴ' else
                   ('ゔ' if c == 'ヴ' else c) for c in text)


def to_katakana(text):
    return ''.join(chr(ord(c) + 0x60) if '\u3041' <= c <= '\u3096' else c for c in text)


class Kanji:
    def __init__(self, char):
        self.char = char
        self.grade = None
        self.freq = None
        self.strokes = None
        self.radical = None
        self.on = []
        self.kun = []
        self.meanings = []


def read_kanjidic(path=KANJIDIC):
    """Only grade, frequency, strokes, classical radical, readings and
    meanings are taken; the fields that index printed books and courses are
    skipped on purpose."""
    table = {}
    for line in read_euc(path):
        if not line or line.startswith('#') or line.startswith('\u3000'):
            continue
        head, _, tail = line.partition(' {')
        toks = head.split()
        k = Kanji(toks[0])
        names = False
        for t in toks[2:]:
            if t in ('T1', 'T2'):
                names = True
                continue
            m = re.match(r'^([GFSB])(\d+)$', t)
            if m:
                key, val = m.group(1), int(m.group(2))
                if key == 'G' and k.grade is None:
                    k.grade = val
                elif key == 'F' and k.freq is None:
                    k.freq = val
                elif key == 'S' and k.strokes is None:
                    k.strokes = val
                elif key == 'B' and k.radical is None:
                    k.radical = val
                continue
            if names:
                continue
            if all(is_katakana(c) or c in '-' for c in t) and any(is_katakana(c) for c in t):
                k.on.append(t.replace('-', ''))
            elif all(is_hiragana(c) or c in '.-' for c in t) and any(is_hiragana(c) for c in t):
                k.kun.append(t)
        if tail:
            k.meanings = re.findall(r'\{([^}]*)\}', '{' + tail)
        table[k.char] = k
    return table


class Entry:
    __slots__ = ('written', 'reading', 'senses', 'common', 'line')

    def __init__(self, written, reading, senses, common, line):
        self.written = written
        self.reading = reading
        self.senses = senses      # list of (tags, [gloss, ...])
        self.common = common
        self.line = line

    def pos_tags(self):
        tags = []
        for t, _ in self.senses:
            for x in t:
                if x not in tags:
                    tags.append(x)
        return tags

    def first_tags(self):
        return self.senses[0][0] if self.senses else []


POS_TAGS = {
    'n', 'n-adv', 'n-t', 'n-suf', 'n-pref', 'adj-i', 'adj-na', 'adj-no', 'adj-pn', 'adj-t', 'adj-f',
    'adv', 'adv-to', 'aux', 'aux-v', 'aux-adj', 'conj', 'ctr', 'exp', 'int', 'num', 'pn', 'pref',
    'prt', 'suf', 'vi', 'vt', 'vs', 'vs-i', 'vs-s', 'vk', 'vz', 'vn', 'vr', 'v1', 'v5aru', 'v5b',
    'v5g', 'v5k', 'v5k-s', 'v5m', 'v5n', 'v5r', 'v5r-i', 'v5s', 'v5t', 'v5u', 'v5u-s', 'cop-da',
    'uk', 'ik', 'io', 'ok', 'oK', 'iK', 'ateji', 'gikun', 'P', 'abbr', 'arch', 'col', 'derog',
    'fam', 'fem', 'hon', 'hum', 'id', 'male', 'obs', 'obsc', 'on-mim', 'pol', 'rare', 'sens',
    'sl', 'vulg', 'X', 'yoji', 'ling', 'Buddh', 'math', 'comp', 'food', 'geom', 'gram', 'MA',
    'mil', 'physics', 'sports', 'chem', 'biol', 'bot', 'zool', 'med', 'anat', 'music', 'shogi',
    'baseb', 'bus', 'econ', 'engr', 'finc', 'geol', 'law', 'mahj', 'astron', 'archit', 'Shinto',
    'poet', 'chn', 'm-sl', 'ksb', 'ktb', 'kyb', 'osb', 'hob', 'thb', 'tsb', 'tsug', 'kyu', 'rkb',
    'nab', 'v2a-s', 'v4h', 'v4r', 'v2r-s', 'v2k-k', 'v2g-k', 'v2t-k', 'v2d-k', 'v2h-k', 'v2b-k',
    'v2m-k', 'v2y-k', 'v2r-k', 'v2k-s', 'v2g-s', 'v2s-s', 'v2z-s', 'v2t-s', 'v2d-s', 'v2n-s',
    'v2h-s', 'v2b-s', 'v2m-s', 'v2y-s', 'v2w-s', 'v4k', 'v4g', 'v4s', 'v4t', 'v4n', 'v4b', 'v4m',
    'adj-ix', 'adj-kari', 'adj-ku', 'adj-shiku', 'adj-nari', 'n-pr', 'v-unspec', 'unc', 'vs-c',
}


def _split_tags(gloss):
    """Peels leading '(tag,tag)' and '(1)' groups off a gloss."""
    tags = []
    while True:
        m = re.match(r'^\(([^)]*)\)\s*', gloss)
        if not m:
            break
        inner = m.group(1)
        parts = [p.strip() for p in inner.split(',')]
        if re.fullmatch(r'\d+', inner):
            tags.append('#' + inner)
        elif all(p in POS_TAGS for p in parts):
            tags.extend(parts)
        else:
            break
        gloss = gloss[m.end():]
    m = re.match(r'^\{([^}]*)\}\s*', gloss)
    if m:
        tags.append('{' + m.group(1) + '}')
        gloss = gloss[m.end():]
    return tags, gloss


def read_edict(path=EDICT):
    entries = []
    for line in read_euc(path):
        if not line or line.startswith('\u3000'):
            continue
        m = re.match(r'^(\S+)(?: \[([^\]]+)\])? /(.*)/$', line)
        if not m:
            continue
        written, reading, body = m.group(1), m.group(2), m.group(3)
        if reading is None:
            reading = written
        glosses = body.split('/')
        common = False
        if glosses and glosses[-1] == '(P)':
            common = True
            glosses = glosses[:-1]
        if glosses and re.match(r'^Ent?L\d', glosses[-1]):
            glosses = glosses[:-1]
        senses = []
        cur_tags = []
        for g in glosses:
            tags, text = _split_tags(g)
            starts = any(t.startswith('#') for t in tags) or not senses
            if starts:
                pos = [t for t in tags if not t.startswith('#')]
                senses.append((pos, []))
            elif tags:
                senses[-1][0].extend(t for t in tags if not t.startswith('#'))
            if text:
                senses[-1][1].append(text)
        entries.append(Entry(written, reading, senses, common, line))
    return entries


class KanjiTree:
    """Composition trees of the npm package 'kanji' (data derived from a
    stroke-order project under CC BY-SA 3.0)."""

    def __init__(self, folder):
        self.folder = folder
        self.cache = {}

    def tree(self, ch):
        if ch in self.cache:
            return self.cache[ch]
        path = os.path.join(self.folder, '%05x.json' % ord(ch))
        t = None
        if os.path.exists(path):
            with open(path, encoding='utf-8') as f:
                t = json.load(f)
        self.cache[ch] = t
        return t

    @staticmethod
    def _parts(node):
        out = []
        for child in node.get('g', []):
            if 'element' in child:
                out.append(child)
            else:
                out.extend(KanjiTree._parts(child))
        return out

    def parts(self, ch):
        """The top-level components of a kanji, in stroke order, repeats
        dropped."""
        t = self.tree(ch)
        if not t:
            return []
        seen = []
        for p in self._parts(t):
            e = p['element']
            if e != ch and e not in seen:
                seen.append(e)
        return seen

    def elements(self, ch):
        """Every component at every depth."""
        t = self.tree(ch)
        out = []

        def walk(node):
            for p in self._parts(node):
                e = p['element']
                if e != ch and e not in out:
                    out.append(e)
                walk(p)
        if t:
            walk(t)
        return out

    def subparts(self, node_char, parent):
        t = self.tree(parent)
        found = []

        def walk(node):
            for p in self._parts(node):
                if p['element'] == node_char and not found:
                    found.append([q['element'] for q in self._parts(p)])
                walk(p)
        if t:
            walk(t)
        return found[0] if found else []
