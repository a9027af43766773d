"""Chooses the 1,972 kanji and cuts them into 300 lessons of look-alikes,
easy and frequent first, components before the kanji built on them."""

FIRST_LESSONS = ['一二三五七八', '四西匹六穴', '九丸力万方刀刃', '十千土士干工上下',
                 '人入火小大丈', '木本末未天夭夫']
LAST_LESSON = '染軌絞較校棟欄柱耗'
KANJI_COUNT = 1972
LESSON_COUNT = 300
# Strokes and tiny marks that every other kanji holds; sharing one says
# nothing about two kanji looking alike.
TRIVIAL = set('一丨丶丿乙亅⺊ノ㇏')


def difficulty(k):
    freq = k.freq if k.freq is not None else 2600 + (k.strokes or 0) * 10
    return (freq, k.grade or 9, k.strokes or 99, k.char)


def choose_kanji(kanjidic):
    fixed = ''.join(FIRST_LESSONS) + LAST_LESSON
    joyo = [k for k in kanjidic.values() if k.grade in (1, 2, 3, 4, 5, 6, 8)]
    joyo.sort(key=difficulty)
    chosen = list(fixed)
    for k in joyo:
        if len(chosen) >= KANJI_COUNT:
            break
        if k.char not in chosen:
            chosen.append(k.char)
    return chosen


def similarity(a, b, trees, kanjidic):
    pa, pb = set(trees.parts(a)) - TRIVIAL, set(trees.parts(b)) - TRIVIAL
    ea, eb = set(trees.elements(a)) - TRIVIAL, set(trees.elements(b)) - TRIVIAL
    score = 3 * len(pa & pb) + len((ea & eb) - (pa & pb))
    if a in eb or b in ea:
        score += 3
    ka, kb = kanjidic[a], kanjidic[b]
    if ka.radical == kb.radical:
        score += 1
    if ka.strokes and kb.strokes and abs(ka.strokes - kb.strokes) <= 2:
        score += 0.5
    return score


def order_lessons(kanjidic, trees):
    chosen = choose_kanji(kanjidic)
    fixed = set(''.join(FIRST_LESSONS) + LAST_LESSON)
    pool = sorted((c for c in chosen if c not in fixed), key=lambda c: difficulty(kanjidic[c]))
    in_table = set(chosen)
    placed = set(''.join(FIRST_LESSONS))
    comps = {c: [e for e in trees.elements(c) if e in in_table and e != c] for c in chosen}

    def ready(c, extra=()):
        return all(e in placed or e in extra for e in comps[c] if e not in LAST_LESSON)

    lessons = [list(x) for x in FIRST_LESSONS]
    remaining = list(pool)
    while remaining:
        seed = None
        for c in remaining[:60]:
            if ready(c):
                seed = c
                break
        if seed is None:
            seed = remaining[0]
        rest = [c for c in remaining if c != seed]
        window = rest[:140]
        scored = []
        for pos, c in enumerate(window):
            s = similarity(seed, c, trees, kanjidic)
            if s >= 3 and ready(c, (seed,)):
                scored.append((-s, pos, c))
        scored.sort()
        members = [c for _, _, c in scored[:6]]
        lesson = [seed] + members
        # Components inside the lesson come first.
        first = list(lesson)
        lesson.sort(key=lambda c: (sum(1 for e in comps[c] if e in first), first.index(c)))
        lessons.append(lesson)
        for c in lesson:
            placed.add(c)
        remaining = [c for c in remaining if c not in lesson]
    lessons.append(list(LAST_LESSON))
    return fit_lesson_count(lessons, trees, kanjidic)


def fit_lesson_count(lessons, trees, kanjidic):
    head = lessons[:len(FIRST_LESSONS)]
    tail = lessons[-1:]
    body = lessons[len(FIRST_LESSONS):-1]
    target = LESSON_COUNT - len(head) - len(tail)

    def link(a, b):
        return max(similarity(x, y, trees, kanjidic) for x in a for y in b)

    # Too many lessons: merge the neighbours that fit in 9 and look most
    # alike; singles and pairs go first.
    while len(body) > target:
        best = None
        for i in range(len(body) - 1):
            a, b = body[i], body[i + 1]
            if len(a) + len(b) > 9:
                continue
            small = min(len(a), len(b)) < 3
            key = (0 if small else 1, -link(a, b), len(a) + len(b), i)
            if best is None or key < best[0]:
                best = (key, i)
        if best is None:
            break
        i = best[1]
        body[i:i + 2] = [body[i] + body[i + 1]]
    # Too few: split the biggest lessons.
    while len(body) < target:
        i = max(range(len(body)), key=lambda j: (len(body[j]), -j))
        les = body[i]
        half = len(les) // 2
        body[i:i + 1] = [les[:half], les[half:]]
    # Lessons still under 3 borrow from a neighbour.
    for i, les in enumerate(body):
        while len(les) < 3:
            j = i + 1 if i + 1 < len(body) and len(body[i + 1]) > 3 else i - 1
            if j > i:
                les.append(body[j].pop(0))
            else:
                les.insert(0, body[j].pop())
    return head + body + tail
