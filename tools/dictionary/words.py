"""The word tables: special readings, compounds, plain readings, and the
kana word lists."""

import re
import sys

from sources import is_kana, is_hiragana, is_katakana, is_kanji, to_hiragana, to_katakana
from segment import segment
from glosses import entry_glosses, keyword

SPECIAL_COUNT = 1414
COMPOUND_COUNT = 1401
UNHINTED_SPECIAL_DROP = 29
UNHINTED_COMPOUND_DROP = 2
PURE_WORD_COUNT = 6071 - 1972
KANA_WORD_COUNT = 1065
LOAN_COUNT = 355
EASY_KATAKANA_COUNT = 129
SIMPLE_HIRAGANA_COUNT = 103
STARTER_LESSONS = 45
# The first five lessons and the last are fixed; the others share the rest.
STARTER_SIZES = [24, 20, 23, 20, 27] + [24] * 31 + [23] * 8 + [23]
assert len(STARTER_SIZES) == STARTER_LESSONS and sum(STARTER_SIZES) == KANA_WORD_COUNT


def split_list(text):
    return [x for x in text.split('|') if x] if text else []


def unique(items):
    out = []
    for x in items:
        if x not in out:
            out.append(x)
    return out


def plain_spellings(readings):
    """The spellings most learners type for readings written with ヅ or ヂ
    (つづき as tsuzuki, はなぢ as hanaji): each with ズ and ジ in their place,
    for the readings that have none yet."""
    out = []
    for r in readings:
        v = r.replace('ヅ', 'ズ').replace('ヂ', 'ジ').replace('づ', 'ず').replace('ぢ', 'じ')
        if v != r and v not in readings and v not in out:
            out.append(v)
    return out


def shape(written):
    """'kanji' for all kanji, 'okurigana' for one kanji run then hiragana."""
    i = 0
    while i < len(written) and is_kanji(written[i]):
        i += 1
    if i == 0:
        return None, 0
    if i == len(written):
        return 'kanji', i
    if all(is_hiragana(c) and c != 'ー' for c in written[i:]):
        return 'okurigana', i
    return None, 0


class Word:
    def __init__(self, e, part, kind, kidx, glosses, rank):
        self.written = e.written
        self.reading = to_hiragana(e.reading)
        self.part = part
        self.kind = kind
        self.kidx = kidx
        self.glosses = glosses
        self.rank = rank


def gloss_fields(glosses):
    text, verb = glosses[0]
    kw = keyword(text)
    accepted = []
    for g, _ in glosses[1:]:
        k = keyword(g)
        if k and k != kw and len(k) <= 40 and k not in accepted:
            accepted.append(k)
    return text, ('(verb)' if verb else ''), kw, accepted[:4]


def candidates(common, kanjidic, index):
    out = []
    seen = set()
    for rank, e in enumerate(common):
        w = e.written
        sh, n = shape(w)
        if sh is None or len(w) > 6:
            continue
        if any(c not in index for c in w[:n]):
            continue
        reading = to_hiragana(e.reading)
        if not all(is_hiragana(c) for c in reading):
            continue
        tail = w[n:]
        if tail and not reading.endswith(tail):
            continue
        part = reading[:len(reading) - len(tail)] if tail else reading
        # A part ending in a doubled-consonant mark (やっ of 八つ) is a sound,
        # not a reading a learner can type on its own.
        if not part or part.endswith('っ'):
            continue
        gl = [g for g in entry_glosses(e) if len(keyword(g[0])) <= 40 and keyword(g[0])]
        if not gl:
            continue
        if (w, reading) in seen:
            continue
        seen.add((w, reading))
        kidx = max(index[c] for c in w[:n])
        if sh == 'kanji' and n >= 2:
            on = segment(w, reading, kanjidic, kinds=('on',))
            kind = 'compound' if on else 'special'
        else:
            kind = 'special'
            if sh == 'kanji' and n == 1:
                seg = segment(w, reading, kanjidic)
                if seg and seg[0][2] is not None and seg[0][2].kind == 'on':
                    kind = 'single-on'
        out.append(Word(e, part, kind, kidx, gl, rank))
    return out


def spread(words, count, key_of):
    """Takes count words, one per kanji index per pass, so every stretch of the
    kanji table gets its words; then orders them by kanji index."""
    by_index = {}
    for w in words:
        by_index.setdefault(w.kidx, []).append(w)
    # Pinned words first; then a kanji with its kana ending, then compounds,
    # then a kanji alone; shorter before longer, common before rare.
    def shape_rank(w):
        if w.rank < 0:
            return 0
        if any(not is_kanji(c) for c in w.written):
            return 1
        return 2 if len(w.written) > 1 else 3
    for lst in by_index.values():
        lst.sort(key=lambda w: (shape_rank(w), len(w.written), w.rank))
    picked = []
    keys = set()
    depth = 0
    indexes = sorted(by_index)
    while len(picked) < count:
        added = False
        for i in indexes:
            lst = by_index[i]
            while depth < len(lst):
                w = lst[depth]
                k = key_of(w)
                if k in keys:
                    lst.pop(depth)
                    continue
                keys.add(k)
                picked.append((depth, w))
                added = True
                break
            if len(picked) >= count:
                break
        if not added:
            sys.exit('not enough words: %d of %d' % (len(picked), count))
        depth += 1
    picked.sort(key=lambda p: (p[1].kidx, p[0], len(p[1].written), p[1].rank))
    return [w for _, w in picked]


def word_rows(words, forced):
    rows = []
    for w in words:
        hint, note, kw, accepted = gloss_fields(w.glosses)
        f = forced.get((w.written, w.reading))
        if f:
            hint = f[3] or hint
            kw = f[5] or keyword(hint)
            accepted = split_list(f[6]) if len(f) > 6 and f[6] else accepted
        meaning = f[4] if f and f[4] else hint
        rows.append([w.written, w.part, w.reading, hint, note, meaning, '', kw,
                     '|'.join(accepted), w.kidx,
                     '|'.join(plain_spellings([to_katakana(w.part), to_katakana(w.reading)]))])
    return rows


def unhinted_flags(rows, drop, ambiguous):
    """Marks the words kept without a hint: the ones whose written form also
    spells another common word go first, so the unhinted drill never asks a
    reading the learner cannot know."""
    flags = [1] * len(rows)
    order = [i for i, r in enumerate(rows) if r[0] in ambiguous]
    order += [i for i, r in enumerate(rows) if r[0] not in ambiguous and len(r[0]) == 1]
    order += [i for i in range(len(rows)) if i not in order]
    for i in order[:drop]:
        flags[i] = 0
    return flags


WORD_COLUMNS = ['written', 'kanji_reading', 'reading', 'hint', 'hint_note', 'meaning',
                'meaning_note', 'keyword', 'accepted', 'kanji_index', 'readings', 'unhinted']


def build_word_tables(common, kanjidic, index, kanji_rows, read_tsv):
    forced = {}
    for r in read_tsv('words.tsv', 6):
        forced[(r[1], r[2])] = r
    # Readings that are slurs are never taught.
    avoided = {(r[0], r[1]) for r in read_tsv('avoid_readings.tsv', 2)}
    cands = [w for w in candidates(common, kanjidic, index) if (w.written, w.reading) not in avoided]
    # Forced words that the common list lacks are not invented here.
    by_form = {}
    for e in common:
        by_form.setdefault(e.written, set()).add(to_hiragana(e.reading))
    ambiguous = {w for w, rs in by_form.items() if len(rs) > 1}

    def pin(ws, table):
        pins = [w for w in ws if forced.get((w.written, w.reading), [''])[0] == table]
        for w in pins:
            w.rank = -1
        return ws

    special = spread(pin([w for w in cands if w.kind == 'special'], 'special'), SPECIAL_COUNT,
                     lambda w: (w.written, w.part))
    compound = spread(pin([w for w in cands if w.kind == 'compound'], 'compound'), COMPOUND_COUNT,
                      lambda w: (w.written, w.part))
    srows = word_rows(special, forced)
    crows = word_rows(compound, forced)
    sflags = unhinted_flags(srows, UNHINTED_SPECIAL_DROP, ambiguous)
    cflags = unhinted_flags(crows, UNHINTED_COMPOUND_DROP, ambiguous)
    out = {
        'special_words.tsv': (WORD_COLUMNS, [r + [f] for r, f in zip(srows, sflags)]),
        'compound_words.tsv': (WORD_COLUMNS, [r + [f] for r, f in zip(crows, cflags)]),
    }

    # Plain readings: every kanji alone, then common words of two or more
    # characters, all in kanji order.
    # One record a written form: its other readings are accepted answers of
    # that record (連れ is ツレ, and ヅレ only after another word).
    pure_words = [w for w in cands if len(w.written) >= 2]
    picked = spread(pure_words, PURE_WORD_COUNT, lambda w: w.written)
    rows = []
    by_kidx = {}
    for w in picked:
        by_kidx.setdefault(w.kidx, []).append(w)
    for i, r in enumerate(kanji_rows):
        rows.append([r['kanji'], r['reading'], r['reading'], '|'.join(r['readings']), i])
        for w in by_kidx.get(i, []):
            further = sorted(to_katakana(x) for x in by_form.get(w.written, ())
                             if x != w.reading and (w.written, x) not in avoided)
            part, full = to_katakana(w.part), to_katakana(w.reading)
            further += plain_spellings([full, part] + further)
            rows.append([w.written, part, full, '|'.join(further), w.kidx])
    out['pure_readings.tsv'] = (['written', 'partial_reading', 'reading', 'accepted',
                                 'kanji_index'], rows)
    return out


# ---------------------------------------------------------------- kana words

def gojuon_key(text):
    return [('\u3000' if c == 'ー' else to_hiragana(c)) for c in text]


def single_word(g):
    return re.fullmatch(r'[a-z]+', g) is not None


def short_meaning(e):
    """The keyword of an entry's first gloss and up to two further glosses as
    accepted answers, or None when the first is missing or too long to type."""
    gl = entry_glosses(e)
    if not gl:
        return None
    kw = keyword(gl[0][0])
    if not kw or len(kw) > 20 or kw.count('-') > 1:
        return None
    return kw, [keyword(g) for g, _ in gl[1:3] if keyword(g) and keyword(g) != kw]


def build_kana_tables(common, read_tsv):
    out = {}
    # Loan words: chosen by hand (overrides/loan_words.tsv), because the
    # dictionaries cannot tell a loan word from a native word written in
    # katakana, nor give the English word it comes from.
    loans = [(r[0], r[1]) for r in read_tsv('loan_words.tsv', 2)]
    if len(loans) != LOAN_COUNT:
        sys.exit('loan_words.tsv: %d loan words, %d expected' % (len(loans), LOAN_COUNT))
    for what, values in (('word', [k for k, _ in loans]), ('meaning', [m for _, m in loans])):
        twice = sorted({v for v in values if values.count(v) > 1})
        if twice:
            sys.exit('loan_words.tsv: a %s twice: %s' % (what, ' '.join(twice)))
    common_katakana = {e.written for e in common}
    for k, m in loans:
        if not single_word(m):
            sys.exit('loan_words.tsv: %s: the meaning must be one lowercase word' % k)
        if not all(is_katakana(c) for c in k):
            sys.exit('loan_words.tsv: %s is not katakana' % k)
        if k not in common_katakana:
            print('loan word %s is not marked common in edict' % k, file=sys.stderr)
    loans.sort(key=lambda p: gojuon_key(p[0]))
    out['loan_words.tsv'] = (['katakana', 'meaning'], [list(p) for p in loans])

    # Easy katakana: short everyday loan words, meanings hyphen-joined.
    easy = []
    seen = set()
    for r in read_tsv('easy_katakana.tsv', 2):
        easy.append([r[0], r[1], r[2] if len(r) > 2 else '', r[3] if len(r) > 3 else ''])
        seen.add(r[0])
    pool = []
    for e in common:
        w = e.written
        if e.reading != w or not all(is_katakana(c) for c in w) or len(w) > 5 or w in seen:
            continue
        short = short_meaning(e)
        if short is None:
            continue
        kw, acc = short
        pool.append((len(w), gojuon_key(w), w, kw, acc))
    pool.sort()
    used_m = {x[1] for x in easy}
    for _, _, w, kw, acc in pool:
        if len(easy) >= EASY_KATAKANA_COUNT:
            break
        if kw in used_m:
            continue
        used_m.add(kw)
        easy.append([w, kw, '|'.join(acc), ''])
    easy.sort(key=lambda r: gojuon_key(r[0]))
    out['easy_katakana.tsv'] = (['kana', 'meaning', 'accepted', 'further'], easy)

    # Simple hiragana: words usually written in kana.
    simple = []
    seen = set()
    for r in read_tsv('simple_hiragana.tsv', 2):
        simple.append([r[0], r[1], r[2] if len(r) > 2 else '', r[3] if len(r) > 3 else ''])
        seen.add(r[0])
    pool = []
    for e in common:
        tags = [t for t, _ in e.senses]
        r = to_hiragana(e.reading)
        if e.reading != r or not all(is_hiragana(c) and c != 'ー' for c in r) or len(r) > 4:
            continue
        if r in seen or not any('uk' in t for t in tags) and e.written != r:
            continue
        short = short_meaning(e)
        if short is None:
            continue
        kw, acc = short
        pool.append((len(r), gojuon_key(r), r, kw, acc))
    pool.sort()
    used = {(x[0], x[1]) for x in simple}
    for _, _, r, kw, acc in pool:
        if len(simple) >= SIMPLE_HIRAGANA_COUNT:
            break
        if (r, kw) in used or r in seen:
            continue
        used.add((r, kw))
        seen.add(r)
        simple.append([r, kw, '|'.join(acc), ''])
    simple.sort(key=lambda r: gojuon_key(r[0]))
    out['simple_hiragana.tsv'] = (['kana', 'meaning', 'accepted', 'further'], simple)

    out['starter_words.tsv'] = build_starter(common, read_tsv)
    return out


def build_starter(common, read_tsv):
    """The starter vocabulary: hand-picked words by topic from
    overrides/starter_words.tsv, their homophones from the dictionary."""
    hand = read_tsv('starter_words.tsv', 5)
    # Every common word a reading spells: its first meaning, and all the
    # meanings of all its senses, so a word is known by any of them.
    spelled = {}
    for e in common:
        gl = entry_glosses(e)
        if gl and keyword(gl[0][0]):
            every = [keyword(g) for g, _ in entry_glosses(e, sense_limit=len(e.senses))]
            spelled.setdefault(to_hiragana(e.reading), []).append(
                (keyword(gl[0][0]), [m for m in every if m]))
    homophones = {r: unique([first for first, _ in ws]) for r, ws in spelled.items()}
    # The meanings of the records that share their kana: with the kana alone
    # as the prompt, かぎ is "key" as much as "lock".
    by_kana = {}
    for r in hand:
        by_kana.setdefault(r[3], []).append(r[4])
    rows = []
    sizes = STARTER_SIZES
    for lesson, pos, topic, kana, meaning, *rest in hand:
        accepted = split_list(rest[0] if len(rest) > 0 else '')
        further = split_list(rest[1] if len(rest) > 1 else '')
        own = {meaning} | set(accepted) | set(further)
        # The word's own dictionary entries are those that hold one of its
        # meanings: their other first meanings are the word's too, never a
        # homophone's (ほぼ "nearly" is also "almost").
        for first, every in spelled.get(kana, []):
            if own & set(every) and first not in own and len(first) <= 30:
                accepted.append(first)
                own.add(first)
        for m in by_kana[kana]:
            if m not in own:
                accepted.append(m)
                own.add(m)
        homs = [m for m in homophones.get(kana, []) if m not in own][:3]
        rows.append([int(lesson), pos, topic, kana, meaning, '|'.join(accepted), '|'.join(further),
                     '|'.join(homs)])
    # Until every lesson is written by hand, common kana words fill the rest.
    have = {(r[3], r[4]) for r in rows}
    pool = []
    for e in common:
        r = to_hiragana(e.reading)
        if e.reading != r or not all(is_hiragana(c) and c != 'ー' for c in r) or not 2 <= len(r) <= 4:
            continue
        gl = entry_glosses(e)
        if not gl or gl[0][1] or not single_word(gl[0][0]) or len(gl[0][0]) < 3:
            continue
        if not any(t in ('n',) for t in e.first_tags()):
            continue
        pool.append((r, gl[0][0]))
    lesson = (max(r[0] for r in rows) + 1) if rows else 0
    filled = sum(1 for r in rows if r[0] < lesson)
    start = sum(sizes[:lesson])
    del filled
    for kana, meaning in pool:
        if len(rows) >= KANA_WORD_COUNT:
            break
        if (kana, meaning) in have:
            continue
        have.add((kana, meaning))
        while len(rows) - start >= sizes[lesson]:
            start += sizes[lesson]
            lesson += 1
        homs = [m for m in homophones.get(kana, []) if m != meaning][:3]
        rows.append([lesson, 'Simple Things', 'everyday words %d' % (lesson + 1), kana, meaning,
                     '', '', '|'.join(homs)])
    return (['lesson', 'part_of_speech', 'topic', 'hiragana', 'meaning', 'accepted', 'further',
             'homophones'], rows)
