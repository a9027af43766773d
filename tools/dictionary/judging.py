"""The typo-tolerant matching of English answers, as the game judges them,
so the import can keep keywords apart that the judging would confuse."""


def _common_prefix(a, t):
    i = 0
    while i < len(a) and i < len(t) and a[i] == t[i]:
        i += 1
    return i


def near_match(answer, typed):
    if answer == typed:
        return True
    a, t = answer.encode(), typed.encode()
    i = _common_prefix(a, t)
    if len(a) >= 2 and i < len(a) and a[:i] + a[i + 1:] == t:
        return True
    if i < len(t) and t[:i] + t[i + 1:] == a:
        return True
    if i + 1 < len(a) and i + 1 < len(t) and a[i] == t[i + 1] and a[i + 1] == t[i] \
            and a[i + 2:] == t[i + 2:]:
        return True
    return False


def abbreviation_match(answer, typed, n):
    if answer == typed:
        return True
    a, t = answer.encode(), typed.encode()
    i = _common_prefix(a, t)
    if i == len(t) and i >= n:
        return True
    if len(t) == i + 1 and i >= n and i + 1 < len(a) and t[i] == a[i + 1]:
        return True
    if len(t) == i + 2 and i >= n - 1 and i + 1 < len(a) and t[i] == a[i + 1] and t[i + 1] == a[i]:
        return True
    return False


def close_answer_match(answer, typed):
    bare = answer.replace('-', '')
    return (near_match(answer, typed) or near_match(bare, typed) or
            abbreviation_match(answer, typed, 2) or abbreviation_match(bare, typed, 2))


def _may_agree(a, b):
    """False only when no rule can match the two texts: they differ in their
    first letters by more than one byte, with and without their hyphens
    ("while" and "a-while" agree once the hyphen is gone)."""
    for x in (a, a.replace('-', '')):
        for y in (b, b.replace('-', '')):
            if x[:1] == y[:1] or x[1:2] == y[:1] or x[:1] == y[1:2]:
                return True
    return False


def keywords_clash(a, b):
    """True when typing one keyword, with or without its hyphens, is judged
    right for the other."""
    # Every rule needs the texts to agree in their first letters, give or take
    # one byte; most pairs fail that at once.
    if not _may_agree(a, b):
        return False
    for x, y in ((a, b), (b, a)):
        for typed in (y, y.replace('-', '')):
            if close_answer_match(x, typed):
                return True
    return False


def alternative_clashes(item, keyword):
    """True when an accepted alternative of one kanji would take another
    kanji's keyword as right, or would be taken as right for it."""
    if not _may_agree(item, keyword):
        return False
    for typed in (item, item.replace('-', '')):
        if close_answer_match(keyword, typed):
            return True
    for typed in (keyword, keyword.replace('-', '')):
        if near_match(item, typed) or near_match(item.replace('-', ''), typed):
            return True
    return False
