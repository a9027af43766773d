"""Verb conjugation and the grammar tables, from the hand-written lists in
overrides/verbs.tsv, overrides/grammar_words.tsv and
overrides/grammar_commands.tsv."""

import sys

from sources import to_katakana

A_ROW = {'う': 'わ', 'く': 'か', 'ぐ': 'が', 'す': 'さ', 'つ': 'た', 'ぬ': 'な', 'ぶ': 'ば', 'む': 'ま', 'る': 'ら'}
I_ROW = {'う': 'い', 'く': 'き', 'ぐ': 'ぎ', 'す': 'し', 'つ': 'ち', 'ぬ': 'に', 'ぶ': 'び', 'む': 'み', 'る': 'り'}
E_ROW = {'う': 'え', 'く': 'け', 'ぐ': 'げ', 'す': 'せ', 'つ': 'て', 'ぬ': 'ね', 'ぶ': 'べ', 'む': 'め', 'る': 'れ'}
O_ROW = {'う': 'お', 'く': 'こ', 'ぐ': 'ご', 'す': 'そ', 'つ': 'と', 'ぬ': 'の', 'ぶ': 'ぼ', 'む': 'も', 'る': 'ろ'}
TE = {'う': 'って', 'つ': 'って', 'る': 'って', 'む': 'んで', 'ぶ': 'んで', 'ぬ': 'んで', 'く': 'いて',
      'ぐ': 'いで', 'す': 'して'}


class Verb:
    def __init__(self, kana, cls):
        self.kana = kana      # dictionary form in hiragana
        self.cls = cls        # godan, ichidan, suru, kuru, iku
        if cls not in ('godan', 'ichidan', 'suru', 'kuru', 'iku'):
            sys.exit('unknown verb class %s for %s' % (cls, kana))
        if cls in ('godan', 'iku') and kana[-1] not in A_ROW:
            sys.exit('%s does not end like a godan verb' % kana)
        if cls == 'ichidan' and kana[-1] != 'る':
            sys.exit('%s does not end like an ichidan verb' % kana)

    @property
    def stem(self):
        return self.kana[:-1]

    def _g(self, row):
        return self.stem + row[self.kana[-1]]

    def masu_stem(self):
        if self.cls == 'suru':
            return self.kana[:-2] + 'し'
        if self.cls == 'kuru':
            return self.kana[:-2] + 'き'
        if self.cls == 'ichidan':
            return self.stem
        return self._g(I_ROW)

    def te(self):
        if self.cls == 'suru':
            return self.kana[:-2] + 'して'
        if self.cls == 'kuru':
            return self.kana[:-2] + 'きて'
        if self.cls == 'ichidan':
            return self.stem + 'て'
        if self.cls == 'iku':
            return self.stem + 'って'
        return self.stem + TE[self.kana[-1]]

    def ta(self):
        t = self.te()
        return t[:-1] + ('だ' if t.endswith('で') else 'た')

    def nai_stem(self):
        if self.cls == 'suru':
            return self.kana[:-2] + 'し'
        if self.cls == 'kuru':
            return self.kana[:-2] + 'こ'
        if self.cls == 'ichidan':
            return self.stem
        return self._g(A_ROW)

    def nai(self):
        return self.nai_stem() + 'ない'

    def volitional(self):
        if self.cls == 'suru':
            return self.kana[:-2] + 'しよう'
        if self.cls == 'kuru':
            return self.kana[:-2] + 'こよう'
        if self.cls == 'ichidan':
            return self.stem + 'よう'
        return self._g(O_ROW) + 'う'

    def conditional(self):
        if self.cls == 'suru':
            return self.kana[:-2] + 'すれば'
        if self.cls == 'kuru':
            return self.kana[:-2] + 'くれば'
        if self.cls == 'ichidan':
            return self.stem + 'れば'
        return self._g(E_ROW) + 'ば'

    def causative(self):
        if self.cls == 'suru':
            return self.kana[:-2] + 'させる'
        if self.cls == 'kuru':
            return self.kana[:-2] + 'こさせる'
        if self.cls == 'ichidan':
            return self.stem + 'させる'
        return self._g(A_ROW) + 'せる'

    def passive(self):
        if self.cls == 'suru':
            return self.kana[:-2] + 'される'
        if self.cls == 'kuru':
            return self.kana[:-2] + 'こられる'
        if self.cls == 'ichidan':
            return self.stem + 'られる'
        return self._g(A_ROW) + 'れる'

    def potential(self):
        if self.cls == 'suru':
            return self.kana[:-2] + 'できる'
        if self.cls == 'kuru':
            return self.kana[:-2] + 'こられる'
        if self.cls == 'ichidan':
            return self.stem + 'られる'
        return self._g(E_ROW) + 'る'

    def command(self):
        if self.cls == 'suru':
            return self.kana[:-2] + 'しろ'
        if self.cls == 'kuru':
            return self.kana[:-2] + 'こい'
        if self.cls == 'ichidan':
            return self.stem + 'ろ'
        return self._g(E_ROW)


# The forms drilled through the model verb する: its form, then how to make
# the drilled verb's.
VERB_FORMS = [
    ('し', lambda v: v.masu_stem()),
    ('して', lambda v: v.te()),
    ('した', lambda v: v.ta()),
    ('しない', lambda v: v.nai()),
    ('しなくて', lambda v: v.nai_stem() + 'なくて'),
    ('しなかった', lambda v: v.nai_stem() + 'なかった'),
    ('します', lambda v: v.masu_stem() + 'ます'),
    ('しました', lambda v: v.masu_stem() + 'ました'),
    ('しません', lambda v: v.masu_stem() + 'ません'),
    ('しよう', lambda v: v.volitional()),
    ('すれば', lambda v: v.conditional()),
    ('させる', lambda v: v.causative()),
    ('される', lambda v: v.passive()),
]
VERB_FORM_COUNT = 507
GRAMMAR_FORM_COUNT = 455
GRAMMAR_PRIMER_COUNT = 168


def read_verbs(read_tsv):
    verbs = []
    for r in read_tsv('verbs.tsv', 6):
        kanji, kana, cls, drill, primer = r[0], r[1], r[2], r[3], r[4]
        english = r[5].split('|')
        if len(english) != 5:
            sys.exit('verbs.tsv: %s needs base|third|past|participle|ing' % kanji)
        verbs.append({'kanji': kanji, 'verb': Verb(kana, cls), 'drill': drill == '1',
                      'primer': primer == '1', 'en': english})
    return verbs


def verb_form_rows(verbs):
    rows = []
    drilled = [v for v in verbs if v['drill']]
    for model, make in VERB_FORMS:
        for v in drilled:
            rows.append([model, to_katakana(v['verb'].command()), to_katakana(make(v['verb'])), ''])
    if len(rows) != VERB_FORM_COUNT:
        sys.exit('verb forms: %d drilled verbs give %d records, not %d' %
                 (len(drilled), len(rows), VERB_FORM_COUNT))
    return rows


def verb_grammar(v, full):
    """Descriptions of a verb's plain and polite forms."""
    base, third, past, part, ing = v['en']
    vb = v['verb']
    out = [
        (third, '(plain style)', vb.kana, []),
        (third, '(polite style)', vb.masu_stem() + 'ます', []),
        (past, '(plain style)', vb.ta(), []),
        (past, '(polite style)', vb.masu_stem() + 'ました', []),
        ("doesn't " + base, '(plain style)', vb.nai(), []),
        ("doesn't " + base, '(polite style)', vb.masu_stem() + 'ません', []),
    ]
    if full:
        out += [
            ("didn't " + base, '(plain style)', vb.nai_stem() + 'なかった', []),
            ("let's " + base, '(plain style)', vb.volitional(), []),
            ("let's " + base, '(polite style)', vb.masu_stem() + 'ましょう', []),
            ('is ' + ing, '(plain style)', vb.te() + 'いる', []),
            ('please ' + base, None, vb.te() + 'ください', []),
            (base + '!', '(command)', vb.command(), []),
        ]
    return out


def adjective_grammar(r, full):
    kana, en = r[0], r[1]
    stem = r[3] if len(r) > 3 and r[3] else kana[:-1]
    out = [
        ('is ' + en, '(plain style)', kana, 0),
        ('is ' + en, '(polite style)', kana + 'です', 0),
        ("isn't " + en, '(plain style)', stem + 'くない', 0),
    ]
    if full:
        out += [
            ('was ' + en, '(plain style)', stem + 'かった', 0),
            (('an ' if en[0] in 'aeiou' else 'a ') + en + ' X', None, kana, 2),
        ]
    return out


def build(read_tsv):
    verbs = read_verbs(read_tsv)
    out = {'verb_forms.tsv': (['model_form', 'command_form', 'answer', 'accepted'],
                              verb_form_rows(verbs))}
    words = read_tsv('grammar_words.tsv', 5)
    commands = read_tsv('grammar_commands.tsv', 4)
    adjectives = read_tsv('adjectives.tsv', 3)
    known = {v['kanji'] for v in verbs}
    for r in commands:
        if r[1] not in known:
            sys.exit('grammar_commands.tsv: unknown verb %s' % r[1])

    def assemble(name, count, primer):
        rows = []
        seen = set()

        def add(desc, note, form, accepted, placement):
            key = desc + ('+' + note if note else '')
            if key in seen:
                sys.exit('%s: description used twice: %s' % (name, key))
            seen.add(key)
            rows.append([desc, note if note else '\\N', to_katakana(form),
                         '|'.join(to_katakana(a) for a in accepted), placement])
        for r in words:
            if primer and r[0] != '1':
                continue
            add(r[1], r[2] if r[2] != '-' else None, r[3],
                r[5].split('|') if len(r) > 5 and r[5] else [], int(r[4]))
        for r in adjectives:
            if primer and r[2] != '1':
                continue
            for desc, note, form, placement in adjective_grammar(r, not primer):
                add(desc, note, form, [], placement)
        for v in verbs:
            if primer and not v['primer']:
                continue
            for desc, note, form, acc in verb_grammar(v, not primer):
                add(desc, note, form, acc, 0)
            if primer:
                continue
            for r in commands:
                if r[1] == v['kanji']:
                    form = r[0] + v['verb'].command()
                    # The particles を, は and へ are said o, wa and e; typed that
                    # way they are right too.
                    spoken = {'を': 'お', 'は': 'わ', 'へ': 'え'}.get(r[0])
                    accepted = [spoken + v['verb'].command()] if spoken else []
                    add(r[2], None, form, accepted, int(r[3]))
        if len(rows) < count:
            sys.exit('%s: %d records, %d needed' % (name, len(rows), count))
        return rows[:count]

    out['grammar_forms.tsv'] = (['description', 'style_note', 'form', 'accepted', 'placement'],
                                assemble('grammar forms', GRAMMAR_FORM_COUNT, False))
    out['grammar_primer.tsv'] = (['description', 'style_note', 'form', 'accepted', 'placement'],
                                 assemble('grammar primer', GRAMMAR_PRIMER_COUNT, True))
    return out
