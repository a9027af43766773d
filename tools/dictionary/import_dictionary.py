#!/usr/bin/env python3
"""Builds the readable dictionary sources in data/dictionary/ from the Debian
packages kanjidic and edict, the composition trees of the npm package
'kanji', and the hand-written files in tools/dictionary/overrides/.

    apt-get install kanjidic edict
    (cd SCRATCH && npm install kanji@0.19.3)
    tools/dictionary/import_dictionary.py --trees SCRATCH/node_modules/kanji/dist/data/kanji-tree

The result is deterministic: the same package versions and overrides give
byte-identical files. The build reads only the files written here."""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from sources import (read_kanjidic, read_edict, KanjiTree, is_kana, is_hiragana,  # noqa: E402
                     is_katakana, is_kanji, to_hiragana, to_katakana)
from kanji_order import order_lessons  # noqa: E402
from segment import segment  # noqa: E402
from glosses import entry_glosses, keyword, clean_gloss  # noqa: E402
from judging import keywords_clash, alternative_clashes  # noqa: E402
import words  # noqa: E402
import forms  # noqa: E402
import stories  # noqa: E402

OVERRIDES = os.path.join(HERE, 'overrides')
OUT = os.path.normpath(os.path.join(HERE, '..', '..', 'data', 'dictionary'))
HEADER = '# Made by tools/dictionary/import_dictionary.py; edit tools/dictionary/overrides/ and rerun.\n'


def read_stories():
    """Hand-written stories: overrides/stories.tsv, then every
    overrides/stories_*.tsv in name order. A kanji may have one story only."""
    names = ['stories.tsv'] + sorted(n for n in os.listdir(OVERRIDES)
                                     if n.startswith('stories_') and n.endswith('.tsv'))
    written = {}
    for name in names:
        for r in read_tsv(name, 2):
            if r[0] in written:
                sys.exit('%s: a second story for %s' % (name, r[0]))
            written[r[0]] = r[1]
    return written


def read_tsv(name, min_fields=1):
    path = os.path.join(OVERRIDES, name)
    rows = []
    if not os.path.exists(path):
        return rows
    with open(path, encoding='utf-8') as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            fields = line.split('\t')
            if len(fields) < min_fields:
                sys.exit('%s:%d: expected %d fields' % (path, n, min_fields))
            rows.append(fields)
    return rows


def split_list(text):
    return [x for x in text.split('|') if x] if text else []


def join_list(items):
    for x in items:
        if '|' in x or '\t' in x or '\n' in x:
            sys.exit('list item holds a separator: %r' % x)
    return '|'.join(items)


def write_tsv(name, columns, rows):
    path = os.path.join(OUT, name)
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(HEADER)
        f.write('# ' + '\t'.join(columns) + '\n')
        for r in rows:
            for x in r:
                if '\t' in str(x) or '\n' in str(x):
                    sys.exit('%s: field holds a tab or newline: %r' % (name, x))
            f.write('\t'.join(str(x) for x in r) + '\n')


# ---------------------------------------------------------------- kanji

def kanji_further_readings(k, main):
    out = []
    for r in k.on:
        if r != main:
            out.append(r)
    for r in k.kun:
        r = r.strip('-')
        stem, _, oku = r.partition('.')
        full = to_katakana(stem + oku)
        st = to_katakana(stem)
        # A stem of one kana ("ア" of あ.げる) is no reading anyone types.
        if oku:
            if full != main:
                out.append(full)
            if st != main and len(st) >= 2:
                out.append(st)
        elif st != main:
            out.append(st)
    return out


def count_reading_use(order, kanjidic, common):
    """How often each reading of each kanji sounds in the common words."""
    in_table = set(order)
    use = {c: {} for c in order}
    for e in common:
        w = e.written
        if not any(is_kanji(ch) for ch in w):
            continue
        if not all(is_kana(ch) or ch in in_table for ch in w):
            continue
        seg = segment(w, e.reading, kanjidic)
        if not seg:
            continue
        for ch, _, r in seg:
            if r is None or ch not in use:
                continue
            base = r.base if r.kind == 'on' else to_katakana(r.base.split('.')[0])
            use[ch][base] = use[ch].get(base, 0) + 1
    return use


def main_reading(k, use):
    cands = []
    # The on readings carry the compounds a learner meets most, so they
    # count double against the kun stems.
    for i, r in enumerate(k.on):
        cands.append((2 * use.get(r, 0), 1, -i, r))
    for i, r in enumerate(k.kun):
        st = to_katakana(r.strip('-').split('.')[0])
        # A one-kana stem says too little to be the reading to guess.
        if len(st) >= 2 or not k.on:
            cands.append((use.get(st, 0), 0, -i - 100, st))
    if not cands:
        return None
    cands.sort(reverse=True)
    return cands[0][3]


def keyword_candidates(k, extra=()):
    out = []
    for m in list(k.meanings) + list(extra):
        if 'radical' in m or 'kokuji' in m or m.startswith('counter for'):
            continue
        kw = keyword(m)
        if kw and len(kw) <= 30 and not kw[0].isdigit() and kw not in out:
            out.append(kw)
    return out


def build_kanji(kanjidic, trees, common):
    lessons = order_lessons(kanjidic, trees)
    order = [c for les in lessons for c in les]
    lesson_of = {}
    for n, les in enumerate(lessons):
        for c in les:
            lesson_of[c] = n
    use = count_reading_use(order, kanjidic, common)

    forced = {r[0]: r for r in read_tsv('kanji_keywords.tsv', 2)}
    forced_readings = {r[0]: r[1] for r in read_tsv('kanji_readings.tsv', 2)}
    notes = {r[0]: r for r in read_tsv('kanji_notes.tsv', 2)}

    # The glosses of the kanji written alone as a common word widen the choice.
    alone = {}
    for e in common:
        if len(e.written) == 1 and e.written in lesson_of:
            for g, _ in entry_glosses(e):
                alone.setdefault(e.written, []).append(g)
    chosen = {}
    taken = []
    # Forced keywords are taken first so the automatic choice avoids them.
    for c in order:
        if c in forced and forced[c][1]:
            chosen[c] = forced[c][1]
            taken.append(forced[c][1])
    unresolved = []
    for c in order:
        if c in chosen:
            continue
        pick = None
        for kw in keyword_candidates(kanjidic[c], alone.get(c, ())):
            if not any(keywords_clash(kw, t) for t in taken):
                pick = kw
                break
        if pick is None:
            unresolved.append(c)
            cands = keyword_candidates(kanjidic[c]) or ['kanji']
            pick = cands[0] + '-' + c.encode('euc_jp').hex()
        chosen[c] = pick
        taken.append(pick)
    if unresolved:
        print('keywords to choose by hand: ' + ''.join(unresolved), file=sys.stderr)
    forced_kw = [(c, chosen[c]) for c in order if c in forced and forced[c][1]]
    for i, (a, ka) in enumerate(forced_kw):
        for b, kb in forced_kw[i + 1:]:
            if keywords_clash(ka, kb):
                print('chosen keywords clash: %s %s and %s %s' % (a, ka, b, kb), file=sys.stderr)

    all_kw = set(chosen.values())
    rows = []
    for c in order:
        k = kanjidic[c]
        main = forced_readings.get(c) or main_reading(k, use[c])
        further = kanji_further_readings(k, main)
        kw = chosen[c]
        others = [x for x in all_kw if x != kw]
        accepted = []
        further_kw = []
        cands = keyword_candidates(k)
        if c in forced:
            f = forced[c]
            if len(f) > 2 and f[2]:
                cands = split_list(f[2])
            if len(f) > 3 and f[3]:
                further_kw = split_list(f[3])
        for cand in cands:
            if cand == kw or cand in accepted:
                continue
            if any(alternative_clashes(cand, o) for o in others):
                if c in forced and len(forced[c]) > 2 and forced[c][2]:
                    print('%s: accepted %s dropped, it is close to another keyword' % (c, cand),
                          file=sys.stderr)
                continue
            accepted.append(cand)
        for cand in further_kw:
            if any(alternative_clashes(cand, o) for o in others):
                print('%s: further %s is close to another keyword' % (c, cand), file=sys.stderr)
        n = notes.get(c)
        meaning_notes = split_list(n[1]) if n else []
        remarks = split_list(n[2]) if n and len(n) > 2 else []
        rows.append({'kanji': c, 'lesson': lesson_of[c], 'reading': main, 'readings': further,
                     'keyword': kw, 'accepted': accepted, 'further': further_kw,
                     'notes': meaning_notes, 'remarks': remarks})
    stories.attach(rows, kanjidic, trees, read_tsv('components.tsv', 2), read_stories())
    return rows


def write_kanji(rows):
    write_tsv('kanji.tsv',
              ['lesson', 'kanji', 'reading', 'readings', 'keyword', 'accepted', 'further',
               'story', 'meaning_notes', 'remarks'],
              [[r['lesson'], r['kanji'], r['reading'], join_list(r['readings']), r['keyword'],
                join_list(r['accepted']), join_list(r['further']), r['story'],
                join_list(r['notes']), join_list(r['remarks'])] for r in rows])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--trees', required=True, help='kanji-tree folder of the npm package kanji')
    ap.add_argument('--kanjidic', default='/usr/share/edict/kanjidic')
    ap.add_argument('--edict', default='/usr/share/edict/edict')
    args = ap.parse_args()
    kanjidic = read_kanjidic(args.kanjidic)
    entries = read_edict(args.edict)
    common = [e for e in entries if e.common]
    trees = KanjiTree(args.trees)
    os.makedirs(OUT, exist_ok=True)

    kanji_rows = build_kanji(kanjidic, trees, common)
    write_kanji(kanji_rows)
    index = {r['kanji']: i for i, r in enumerate(kanji_rows)}
    main_of = {r['kanji']: r['reading'] for r in kanji_rows}

    tables = words.build_word_tables(common, kanjidic, index, kanji_rows, read_tsv)
    for name, (columns, rows) in tables.items():
        write_tsv(name, columns, rows)
    for name, (columns, rows) in words.build_kana_tables(common, read_tsv).items():
        write_tsv(name, columns, rows)
    for name, (columns, rows) in forms.build(read_tsv).items():
        write_tsv(name, columns, rows)
    del main_of


if __name__ == '__main__':
    main()
