#!/usr/bin/env python3
"""Builds the readable dictionary sources in data/dictionary/ from the Debian
packages kanjidic and edict, the composition trees of the npm package
'kanji', and the hand-written files in tools/dictionary/overrides/.

    apt-get install kanjidic edict
    (cd SCRATCH && npm install kanji@0.19.3)
    cmake --build build --target choose_kanji_answers
    tools/dictionary/import_dictionary.py --trees SCRATCH/node_modules/kanji/dist/data/kanji-tree

The kanji keywords and accepted answers are chosen by choose_kanji_answers, a
program of this tree that judges them with the game's own judging. The result
is deterministic: the same package versions and overrides give byte-identical
files. The build reads only the files written here."""

import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from sources import (read_kanjidic, read_edict, Kanji, KanjiTree, is_kana,  # noqa: E402
                     is_kanji, to_hiragana, to_katakana)
from kanji_order import order_lessons  # noqa: E402
from segment import segment  # noqa: E402
from glosses import entry_glosses, keyword, clean_gloss  # noqa: E402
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
        # Affixes ("un-", "-ization") and the signs of the zodiac are no
        # meanings a learner types, and a short affix would stand in the way
        # of real words one typing error away ("un" and "sun").
        if m.startswith('-') or m.endswith('-') or 'zodiac' in m or m.startswith('sign of the'):
            continue
        # "the rat", "the following": the article is no part of the answer.
        if m.startswith('the ') and extra and m in extra:
            continue
        kw = keyword(m)
        if kw and len(kw) <= 30 and not kw[0].isdigit() and kw not in out:
            out.append(kw)
    return out


def build_kanji(kanjidic, trees, common, chooser):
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
    hand_meanings = {}
    for r in read_tsv('kanji_meanings.tsv', 2):
        hand_meanings.setdefault(r[0], []).extend(split_list(r[1]))
    avoided = {(r[0], r[1]) for r in read_tsv('avoid_readings.tsv', 2)}
    proposals = []
    for c in order:
        k = kanjidic[c]
        main = forced_readings.get(c) or main_reading(k, use[c])
        further = [r for r in kanji_further_readings(k, main)
                   if (c, to_hiragana(r)) not in avoided]
        further += words.plain_spellings([main] + further)
        f = forced.get(c)
        by_hand = bool(f and f[1])
        keywords = ([f[1]] if by_hand else []) + keyword_candidates(k, alone.get(c, ()))
        # Hand-chosen answers first, then every meaning the dictionaries
        # give, then the glosses of the kanji written alone as a word.
        accepted = split_list(f[2]) if f and len(f) > 2 else []
        accepted += hand_meanings.get(c, [])
        accepted += keyword_candidates(k) + keyword_candidates(Kanji(c), alone.get(c, ()))
        further_kw = split_list(f[3]) if f and len(f) > 3 else []
        proposals.append({'kanji': c, 'reading': main, 'readings': further, 'by_hand': by_hand,
                          'keywords': keywords, 'accepted': words.unique(accepted),
                          'further': words.unique(further_kw)})
    choices = choose_answers(proposals, chooser)
    unresolved = [p['kanji'] for p, ch in zip(proposals, choices) if ch['unresolved']]
    if unresolved:
        print('keywords to choose by hand: ' + ''.join(unresolved), file=sys.stderr)
    for a, b in choices.clashes:
        print('chosen keywords clash: %s %s and %s %s' % (order[a], choices[a]['keyword'], order[b],
                                                         choices[b]['keyword']), file=sys.stderr)
    rows = []
    for p, ch in zip(proposals, choices):
        c = p['kanji']
        own = set(hand_meanings.get(c, [])) | set(split_list(forced[c][2]) if c in forced and
                                                   len(forced[c]) > 2 else [])
        for d in ch['dropped']:
            if d in own:
                print('%s: %s dropped, another kanji holds it' % (c, d), file=sys.stderr)
        n = notes.get(c)
        meaning_notes = split_list(n[1]) if n else []
        remarks = split_list(n[2]) if n and len(n) > 2 else []
        rows.append({'kanji': c, 'lesson': lesson_of[c], 'reading': p['reading'],
                     'readings': p['readings'], 'keyword': ch['keyword'],
                     'accepted': ch['accepted'], 'further': ch['further'],
                     'notes': meaning_notes, 'remarks': remarks})
    stories.attach(rows, kanjidic, trees, read_tsv('components.tsv', 2), read_stories())
    return rows


class Choices(list):
    clashes = ()


def choose_answers(proposals, chooser):
    """Keywords and accepted answers, chosen by the game's own judging: the
    helper program links the kanji-keyword entries of learning/ and reports,
    for each kanji, the keyword it took, the answers it keeps and the ones it
    had to give up."""
    if not os.access(chooser, os.X_OK):
        sys.exit('%s is missing: cmake --build build --target choose_kanji_answers' % chooser)
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, 'proposals.tsv')
        with open(path, 'w', encoding='euc_jp', newline='\n') as f:
            for p in proposals:
                fields = [p['kanji'], p['reading'], join_list(p['readings']),
                          '1' if p['by_hand'] else '0', join_list(p['keywords']),
                          join_list(p['accepted']), join_list(p['further'])]
                if any('\t' in x or '\n' in x for x in fields):
                    sys.exit('%s: a proposal holds a tab or newline' % p['kanji'])
                f.write('\t'.join(fields) + '\n')
        done = subprocess.run([chooser, path], stdout=subprocess.PIPE, check=False)
    if done.returncode != 0:
        sys.exit('%s failed' % chooser)
    out = Choices()
    clashes = []
    for line in done.stdout.decode('euc_jp').splitlines():
        f = line.split('\t')
        if f[0] == 'clash':
            clashes.append((int(f[1]), int(f[2])))
            continue
        out.append({'keyword': f[2], 'unresolved': f[3] == '1', 'accepted': split_list(f[4]),
                    'further': split_list(f[5]), 'dropped': split_list(f[6])})
    if len(out) != len(proposals):
        sys.exit('%s answered %d kanji of %d' % (chooser, len(out), len(proposals)))
    out.clashes = clashes
    return out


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
    ap.add_argument('--chooser', default=os.path.join(HERE, '..', '..', 'build', 'tools', 'dictionary',
                                                     'choose_kanji_answers'),
                    help='the choose_kanji_answers program of a build of this tree')
    args = ap.parse_args()
    kanjidic = read_kanjidic(args.kanjidic)
    entries = read_edict(args.edict)
    common = [e for e in entries if e.common]
    trees = KanjiTree(args.trees)
    os.makedirs(OUT, exist_ok=True)

    kanji_rows = build_kanji(kanjidic, trees, common, os.path.normpath(args.chooser))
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
