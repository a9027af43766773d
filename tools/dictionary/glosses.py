"""Turns dictionary glosses into the English texts the game shows and the
keywords a player types."""

import re

VERB_TAGS = ('v1', 'v5', 'vs', 'vk', 'vz', 'v2', 'v4')


def is_verb(tags):
    return any(t.startswith(VERB_TAGS) and t not in ('vs-c',) for t in tags)


def is_noun_with_suru(tags):
    """A noun that also makes a verb with suru (検索, 印象): its glosses
    are nouns unless they say "to ..."."""
    return 'vs' in tags and not any(t.startswith(VERB_TAGS) and t not in ('vs', 'vs-c') for t in tags)


def clean_gloss(g):
    """Drops notes in brackets and quotes; None when nothing plain is left."""
    g = re.sub(r'\(e\.g\.[^)]*\)', '', g)
    g = re.sub(r'\([^)]*\)', '', g)
    g = re.sub(r'\{[^}]*\}', '', g)
    g = g.replace('"', '').replace('`', "'")
    g = re.sub(r'\s+', ' ', g).strip(' ,;.')
    if not g or any(ord(c) > 126 or ord(c) < 32 for c in g):
        return None
    if re.search(r'[^A-Za-z0-9 \'-]', g):
        return None
    return g


def strip_to(g):
    if g.startswith('to be '):
        return g[3:]
    if g.startswith('to '):
        return g[3:]
    return g


def keyword(text):
    """Lowercase, blanks joined by hyphens, [a-z0-9'-] only."""
    t = text.lower().strip()
    t = re.sub(r'\([^)]*\)', '', t)
    t = re.sub(r'[\s/]+', '-', t.strip())
    t = re.sub(r"[^a-z0-9'-]", '', t)
    t = re.sub(r'-+', '-', t).strip('-')
    return t


def entry_glosses(entry, sense_limit=1):
    """The plain glosses of the first senses, each (text, is_verb)."""
    out = []
    for tags, gl in entry.senses[:sense_limit]:
        verb = is_verb(tags)
        noun = is_noun_with_suru(tags)
        for g in gl:
            c = clean_gloss(g)
            if c is None:
                continue
            verb_gloss = verb and not (noun and not c.startswith('to '))
            if verb:
                c = strip_to(c)
            if c and c not in [x for x, _ in out]:
                out.append((c, verb_gloss))
    return out
