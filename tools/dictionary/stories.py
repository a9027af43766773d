"""One mnemonic story per kanji, told with the keywords of its parts. A
hand-written story in overrides/stories.tsv replaces the composed one."""

TWO = [
    '{A} and {b} together: {kw}.',
    '{A} beside {b}: {kw}.',
    'Put {a} with {b} and you get {kw}.',
    '{A} joined with {b} makes {kw}.',
    'Where {a} meets {b}, there is {kw}.',
    '{A} added to {b} gives {kw}.',
]
THREE = [
    '{A}, {b} and {c} together: {kw}.',
    'Put {a}, {b} and {c} in one place and you get {kw}.',
    '{A} with {b} and {c} makes {kw}.',
]
ONE = [
    '{A}, with a stroke more, becomes {kw}.',
    'Add a stroke to {a} and it turns into {kw}.',
]
ALONE = [
    'A picture of its own, learnt by sight: {kw}.',
]


def cap(text):
    return text[:1].upper() + text[1:]


def plain(kw):
    return kw.replace('-', ' ')


def component_names(rows, kanjidic, component_rows):
    # A part's own name wins over the keyword of the kanji it also is: the
    # hook of 乙 reads better in a story than its keyword.
    names = {}
    for r in component_rows:
        names[r[0]] = r[1]
    for r in rows:
        names.setdefault(r['kanji'], plain(r['keyword']))
    return names


def name_of(element, names, kanjidic):
    if element in names:
        return names[element]
    k = kanjidic.get(element)
    if k is not None:
        for m in k.meanings:
            if 'radical' not in m and m.isascii():
                return m.split(';')[0].split('(')[0].strip().lower()
    return None


def compose(char, kw, trees, names, kanjidic):
    parts = []
    for p in trees.parts(char):
        n = name_of(p, names, kanjidic)
        if n is None:
            for q in trees.subparts(p, char):
                m = name_of(q, names, kanjidic)
                if m and m not in parts:
                    parts.append(m)
            continue
        if n not in parts and n != kw:
            parts.append(n)
    seed = ord(char)
    k = plain(kw)
    if not parts:
        t = ALONE[seed % len(ALONE)]
        return t.format(kw=k)
    if len(parts) == 1:
        t = ONE[seed % len(ONE)]
        return cap(t.format(A=cap(parts[0]), a=parts[0], kw=k))
    if len(parts) == 2:
        t = TWO[seed % len(TWO)]
        return cap(t.format(A=cap(parts[0]), a=parts[0], b=parts[1], kw=k))
    a, b, c = parts[0], parts[1], ' and '.join(parts[2:])
    if len(parts) > 3:
        b = ', '.join(parts[1:-1])
        c = parts[-1]
    t = THREE[seed % len(THREE)]
    return cap(t.format(A=cap(a), a=a, b=b, c=c, kw=k))


def attach(rows, kanjidic, trees, component_rows, hand):
    names = component_names(rows, kanjidic, component_rows)
    for r in rows:
        story = hand.get(r['kanji'])
        if story:
            # A story ends on the keyword, whatever the keyword now is.
            head, sep, _ = story.rpartition(': ')
            if sep and story.endswith('.'):
                story = head + ': ' + plain(r['keyword']) + '.'
        else:
            story = compose(r['kanji'], r['keyword'], trees, names, kanjidic)
        r['story'] = story
