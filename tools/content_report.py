#!/usr/bin/env python3
"""Figures on how the story and the building events read as choices.

Designer tool, run after editing assets/catalogue.json or assets/building_events.json:

  * dominated answers: events where one answer is at least as good as another in every
    field of the outcome (stats, rates, prestige, enrolment, cash), so the other one has
    no reason to be picked;
  * costliest first: the share of events with a cost whose costliest answer is shown first
    (players learn to tap the top strip if it is always the big spend);
  * identical hire questions: hire-step questions that read the same once the job title is
    masked, and how many open with the same words;
  * the prestige path: the number at which a player who always takes the answer with the
    largest prestige gain reaches 100, starting from the new school's 50;
  * late-game enrolment: how often the full school's events repeat one trio of enrolment
    impacts;
  * spelling: British spellings left in the texts (the game's school words are American);
  * repeats: answers written alike in several events, and questions or outcome texts that
    share most of their word triples with another.

Usage: content_report.py [--catalogue PATH] [--buildings PATH] [--list]
"""

import argparse
import collections
import itertools
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, '..', 'assets')

FIELDS = ('iQReward', 'personaReward', 'skillReward', 'incomePerSec', 'enrollPerSec',
          'prestigeTotalImpact', 'enrollTotalImpact', 'cashTotalImpact')
START_PRESTIGE = 50
PRESTIGE_TOP = 100
FULL_SCHOOL_FROM = 243

# British forms and the American ones the texts use instead.
BRITISH = {
    r'colour': 'color', r'favour': 'favor', r'behaviour': 'behavior', r'honour': 'honor',
    r'neighbour': 'neighbor', r'labour': 'labor', r'humour': 'humor', r'rumour': 'rumor',
    r'harbour': 'harbor', r'centre': 'center', r'theatre': 'theater', r'metre': 'meter',
    r'programme': 'program', r'catalogue': 'catalog', r'dialogue': 'dialog',
    r'licence': 'license', r'defence': 'defense', r'offence': 'offense', r'practise': 'practice',
    r'travell': 'travel', r'counsell': 'counsel', r'councillor': 'council member', r'spoilt': 'spoiled',
    r'spilt': 'spilled', r'half-term': 'midterm', r'cancell': 'cancel', r'labell': 'label', r'modell': 'model',
    r'jewellery': 'jewelry', r'grey': 'gray', r'mum\b': 'mom', r'maths': 'math',
    r'enrolment': 'enrollment', r'draught': 'draft', r'tyre': 'tire', r'cheque': 'check',
    r'aluminium': 'aluminum', r'pyjama': 'pajama', r'storey': 'story', r'whilst': 'while',
    r'learnt': 'learned', r'spelt': 'spelled', r'fulfil\b': 'fulfill', r'enrol\b': 'enroll',
    r'sceptic': 'skeptic', r'plough': 'plow', r'mould': 'mold', r'kerb': 'curb',
    r'headteacher': 'principal', r'queue': 'line',
    r'enquir': 'inquir', r'\b\w+(?:is|ys)(?:e|es|ed|ing|ation)\b': '-ize',
}
# Words that end in -ise/-yse in American English too.
ISE_OK = {'advise', 'advised', 'advises', 'advising', 'arise', 'arises', 'arising', 'comprise',
          'compromise', 'compromised', 'compromises', 'despise', 'devise', 'devised', 'exercise',
          'exercised', 'exercises', 'exercising', 'expertise', 'franchise', 'improvise',
          'improvised', 'merchandise', 'noise', 'noises', 'otherwise', 'poise', 'praise',
          'praised', 'praises', 'praising', 'premise', 'premises', 'promise', 'promised',
          'promises', 'promising', 'raise', 'raised', 'raises', 'raising', 'revise', 'revised',
          'revises', 'revising', 'rise', 'rises', 'sunrise', 'supervise', 'supervised',
          'supervising', 'surprise', 'surprised', 'surprises', 'surprising', 'televise',
          'televised', 'wise', 'likewise', 'clockwise', 'concise', 'precise', 'paradise',
          'chastise', 'chastised', 'disguise', 'disguised', 'enterprise', 'cruise', 'bruise',
          'bruised', 'bruises', 'treatise', 'demise', 'excise', 'incise', 'apprise', 'reprise',
          'anise', 'guise', 'moise', 'poised', 'raisins', 'analysis', 'paralysis', 'noisy',
          'lise', 'surmise', 'turquoise', 'tortoise', 'porpoise', 'precisely', 'wisest',
          'wiser', 'advertise', 'advertised', 'advertises', 'advertising', 'exercisable',
          'uprising', 'appraise', 'appraised', 'dais', 'promisingly', 'improvising',
          'expertises', 'bruising', 'cruises', 'cruising', 'rised', 'circumcise', 'mise',
          'valise', 'chemise', 'marquise', 'denise', 'louise', 'elise'}


def load(path):
    with open(path, encoding='utf-8') as f:
        return json.load(f)


def story_kinds(catalogue):
    """The records the game finds: the first of each kind, in the file's order."""
    seen = {}
    for key in ('ElementarySchool', 'JuniorHighSchool', 'SeniorHighSchool'):
        for rec in catalogue.get(key) or []:
            seen.setdefault(int(rec['teacher']), rec)
    return seen


def regular_events(catalogue, buildings):
    """(label, event) for every event whose outcome is applied."""
    out = []
    for kind, rec in story_kinds(catalogue).items():
        for q in rec['QnAList']:
            if not q['isSpecialQna'] and not q['isFollowUpQna']:
                out.append((f'story {q["qnaSequenceNo"]}', q))
    for b in buildings['buildingQnAList']:
        for i, q in enumerate(b['QnAList']):
            out.append((f'building {b["buildingType"]}/{i}', q))
    return out


def outcomes(q):
    return q['resultsNrewards'][:len(q['answers'])]


def dominated_pairs(q):
    """(better, worse) answer indexes where `better` is at least as good in every field."""
    out = []
    rows = [[o[f] for f in FIELDS] for o in outcomes(q)]
    for i, j in itertools.permutations(range(len(rows)), 2):
        if all(a >= b for a, b in zip(rows[i], rows[j])) and (rows[i] != rows[j] or i < j):
            out.append((i, j))
    return out


def costliest_first(q):
    """None when no answer costs anything, else whether the costliest one is first."""
    cash = [o['cashTotalImpact'] for o in outcomes(q)]
    if min(cash) >= 0:
        return None
    return cash[0] == min(cash)


# --- hire conversations ----------------------------------------------------------------

def job_mask(catalogue):
    words = set()
    for rec in story_kinds(catalogue).values():
        words |= set(re.split(r'[ -]', rec['jobTitle'].lower()))
    words |= {'new', 'junior', 'senior', 'high', 'school', 'retired', 'retiring', 'old'}
    words -= {'teacher', 'counselor', 'coach', 'principal'}
    alt = '|'.join(sorted((re.escape(w) for w in words if w), key=len, reverse=True))
    return re.compile(r"\b(?:(?:%s)[ -])*(?:teacher|counselor|coach|principal)s?\b" % alt)


def hire_questions(catalogue):
    out = []
    for kind, rec in story_kinds(catalogue).items():
        for q in rec['QnAList']:
            if q['isSpecialQna']:
                out.append((f'story {q["qnaSequenceNo"]}', q['question']))
        for i, q in enumerate(rec['HireQnAList']):
            out.append((f'R{i} of kind {kind}', q['question']))
    return out


def identical_hire_questions(catalogue):
    mask = job_mask(catalogue)
    groups = collections.defaultdict(list)
    for label, text in hire_questions(catalogue):
        groups[mask.sub('<job>', text.lower()).strip()].append(label)
    return {k: v for k, v in groups.items() if len(v) > 1}


def common_openings(catalogue, words=4):
    counts = collections.Counter()
    for _, text in hire_questions(catalogue):
        for sentence in re.split(r'(?<=[.?!:])\s+', text):
            head = ' '.join(sentence.lower().split()[:words])
            if len(head.split()) == words:
                counts[head] += 1
    return counts.most_common(3)


# --- prestige and enrolment across the pass --------------------------------------------

def story_numbers(catalogue):
    """number -> event, over the numbers a pass walks."""
    out = {}
    for rec in story_kinds(catalogue).values():
        for q in rec['QnAList']:
            out.setdefault(int(q['qnaSequenceNo']), q)
    return out


def prestige_path(catalogue):
    """Number at which always taking the largest prestige gain reaches the top, and the
    prestige at the end of the pass."""
    events = story_numbers(catalogue)
    prestige, reached = START_PRESTIGE, None
    for n in range(1, 341):
        q = events.get(n)
        if q is None or q['isSpecialQna'] or q['isFollowUpQna']:
            continue
        gain = max(o['prestigeTotalImpact'] for o in outcomes(q))
        prestige = max(-100, min(PRESTIGE_TOP, prestige + gain))
        if prestige >= PRESTIGE_TOP and reached is None:
            reached = n
    return reached, prestige


def late_enrolment(catalogue):
    events = story_numbers(catalogue)
    trios = collections.Counter()
    total = 0
    for n, q in events.items():
        if n < FULL_SCHOOL_FROM or q['isSpecialQna'] or q['isFollowUpQna']:
            continue
        total += 1
        trios[tuple(sorted((o['enrollTotalImpact'] for o in outcomes(q)), reverse=True))] += 1
    return total, trios.most_common(1)[0] if trios else ((), 0)


# --- spelling ---------------------------------------------------------------------------

def texts(catalogue, buildings):
    for kind, rec in story_kinds(catalogue).items():
        yield f'kind {kind} description', rec['decriptions']
        for where, lst in (('story', rec['QnAList']), ('hire', rec['HireQnAList'])):
            for q in lst:
                label = f'{where} {q["qnaSequenceNo"]} of kind {kind}'
                yield label, q['title']
                yield label, q['question']
                for a in q['answers']:
                    yield label, a
                for o in q['resultsNrewards']:
                    yield label, o['result']
    for b in buildings['buildingQnAList']:
        for i, q in enumerate(b['QnAList']):
            label = f'building {b["buildingType"]}/{i}'
            for t in [q['title'], q['question']] + q['answers'] + [o['result'] for o in q['resultsNrewards']]:
                yield label, t


def british_spellings(catalogue, buildings):
    found = []
    for label, text in texts(catalogue, buildings):
        for pattern in BRITISH:
            for m in re.finditer(pattern, text, re.IGNORECASE):
                word = m.group(0).lower()
                if pattern.startswith(r'\b\w+') and word in ISE_OK:
                    continue
                found.append((label, m.group(0)))
    return found


def shingles(text):
    words = re.findall(r"[a-z']+", text.lower())
    return {tuple(words[i:i + 3]) for i in range(len(words) - 2)}


def repeats(catalogue, buildings):
    """Answers used by more than one event, and pairs of questions or outcome texts whose
    word triples overlap by half or more."""
    answers = collections.defaultdict(set)
    long_texts = []
    for label, q in [(f'story {q["qnaSequenceNo"]} of kind {k}', q) for k, rec in story_kinds(catalogue).items()
                     for q in rec['QnAList'] + rec['HireQnAList']] + \
            [(f'building {b["buildingType"]}/{i}', q) for b in buildings['buildingQnAList']
             for i, q in enumerate(b['QnAList'])]:
        for a in q['answers']:
            if not re.match(r'IQ \d', a):
                answers[a.lower().strip(' .')].add(label)
        long_texts.append((label, q['question']))
        long_texts += [(label, o['result']) for o in q['resultsNrewards'] if o['result']]
    same_answers = {a: sorted(v) for a, v in answers.items() if len(v) > 1}
    sets = [(label, text, shingles(text)) for label, text in long_texts]
    index = collections.defaultdict(set)
    for i, (_, _, sh) in enumerate(sets):
        for t in sh:
            index[t].add(i)
    pairs = []
    for i, (label, text, sh) in enumerate(sets):
        counts = collections.Counter(j for t in sh for j in index[t] if j > i)
        for j, common in counts.items():
            other = sets[j][2]
            if common / max(1, len(sh | other)) >= 0.5:
                pairs.append((label, sets[j][0], text))
    return same_answers, pairs


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--catalogue', default=os.path.join(ASSETS, 'catalogue.json'))
    ap.add_argument('--buildings', default=os.path.join(ASSETS, 'building_events.json'))
    ap.add_argument('--list', action='store_true', help='list the events behind each figure')
    args = ap.parse_args()
    cat, bld = load(args.catalogue), load(args.buildings)

    events = regular_events(cat, bld)
    for scope in ('story', 'building'):
        mine = [(label, q) for label, q in events if label.startswith(scope)]
        dominated = [(label, dominated_pairs(q)) for label, q in mine if dominated_pairs(q)]
        costly = [costliest_first(q) for _, q in mine]
        with_cost = [c for c in costly if c is not None]
        share = 100 * sum(with_cost) / max(1, len(with_cost))
        lowering = sum(1 for _, q in mine for o in outcomes(q) if o['incomePerSec'] < 0)
        print(f'{scope} events: {len(mine)}; with a dominated answer: {len(dominated)}; '
              f'costliest answer first: {sum(with_cost)} of {len(with_cost)} with a cost '
              f'({share:.0f} %); answers lowering income per second: {lowering}')
        if args.list:
            for label, pairs in dominated:
                print(f'  {label}: ' + ', '.join(f'{i} beats {j}' for i, j in pairs))

    same = identical_hire_questions(cat)
    print(f'hire questions: {len(hire_questions(cat))}; identical once the job title is masked: '
          f'{sum(len(v) for v in same.values())} in {len(same)} shapes')
    if args.list:
        for shape, labels in same.items():
            print(f'  {shape!r}: {", ".join(labels)}')
    print('hire questions, commonest four-word openings: '
          + '; '.join(f'{head!r} x{n}' for head, n in common_openings(cat)))

    reached, end = prestige_path(cat)
    print(f'prestige, largest-gain path from {START_PRESTIGE}: '
          + (f'reaches {PRESTIGE_TOP} at number {reached}' if reached else
             f'never reaches {PRESTIGE_TOP}') + f', {end} at the end of the pass')
    total, (trio, count) = late_enrolment(cat)
    print(f'full-school events ({FULL_SCHOOL_FROM}-340): {total}; commonest enrolment trio '
          f'{trio} in {count}')

    british = british_spellings(cat, bld)
    print(f'British spellings: {len(british)}'
          + (': ' + ', '.join(sorted({w.lower() for _, w in british})) if british else ''))
    if args.list:
        for label, word in british:
            print(f'  {label}: {word}')
    same_answers, pairs = repeats(cat, bld)
    print(f'answers written alike in several events: {len(same_answers)}; near-duplicate '
          f'questions or outcomes: {len(pairs)}')
    if args.list:
        for a, labels in same_answers.items():
            print(f'  {a!r}: {", ".join(labels)}')
        for a, b, text in pairs:
            print(f'  {a} ~ {b}: {text}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
