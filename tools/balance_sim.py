#!/usr/bin/env python3
"""Balance simulation of the school's first pass through the story (numbers 1 to 340).

Designer tool. It reads the story outline (the numbered table in
assets/story/outline.md), checks the numbering rules the game relies on, and plays the
pass with a scripted player to show when the school reaches 10,000 and 25,000 enrolment
and when grade 12 opens. With --catalogue it takes rates, salaries, candidates and
outcomes from a catalogue export file instead of the typical values below.

How the game earns, as modelled here:
  * every figure (principal included) runs a one-second loop while the calendar runs
    and the school area is shown: it adds its own income and enrolment per second and
    raises the cash event once; each cash event credits the school's whole income rate
    r once more. With n figures the school gains (n + 1) * r cash and sum(enrol) per
    running second. Nothing is earned while the calendar is paused (popups, glides).
  * accepting a regular outcome raises the cash event once more (+r).
  * at each month end every teacher except the principal is paid, if cash - salary > 0.
  * a day lasts incrementFrequency seconds (the frame the calendar waits after each day
    falls within the next day's wait); an event timer (9 s) is 24 day steps at
    0.375 s; numbers reached inside a follow-up or a hiring conversation take no timer.
  * at each year end everybody ages one year; at 60 a teacher retires and the seat is
    refilled from the kind's catalogue record (the outcome boosts of the seat are lost).

How long the player reads, as modelled here:
  * every popup stays open as long as its shown words take to read at --wpm words per
    minute (230 by default), times a factor drawn for each popup (lognormal, mean 1,
    spread --read-spread, 25 % by default), and never less than MIN_DWELL seconds. The
    words are the catalogue's texts (title, question and answers of a question; the
    outcome text and its rows of an outcome); a number without text counts typical ones.
  * the calendar stands still while a popup is open, so all of it is play time.

Usage:
  balance_sim.py [--outline PATH] [--catalogue PATH] [--texts PATH] [--scene PATH]
                 [--runs N] [--seed S] [--wpm N] [--read-spread F] [--markdown]
"""

import argparse
import json
import math
import os
import random
import re
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUTLINE = os.path.join(HERE, '..', 'assets', 'story', 'outline.md')
DEFAULT_SCENE = os.path.join(HERE, '..', 'assets', 'scene.json')
DEFAULT_TEXTS = os.path.join(HERE, '..', 'assets', 'catalogue.json')

# --- calendar -------------------------------------------------------------------------

INCREMENT_FREQUENCY = 0.375     # seconds per day (scene value of the school calendar)
EVENT_TIMER = 9.0               # every event timer after the opening ones
OPENING_TIMERS = (3.0, 7.0)     # the first two timers of a new game
START_YEAR = 2024
START_CASH, START_ENROLL, START_PRESTIGE = 2000.0, 200.0, 50

SECTION_HEADS_AT = 10_000    # the section tab opens (the first slot is the scene's)
CAMPUS_AT = 25_000           # the campus tab opens
# Every section-head slot by the enrolment that opens it (the scene's values override).
HEAD_SLOTS = [('elementary head', 10_000), ('junior head', 40_000), ('senior head', 100_000)]

# --- the teacher kinds ------------------------------------------------------------------
# enum: (name, category, income/s, enrolment/s, salary of the middle candidate per month)
# Category E = elementary, J = junior high, S = senior high, P = principal.
KINDS = {
    0: ('principal', 'P', 3.0, 1.5, 0),
    1: ('MathTeacher', 'E', 2.5, 2.0, 110),
    2: ('ArtsCraftTeacher', 'E', 2.0, 1.5, 80),
    3: ('ScienceTeacher', 'E', 2.5, 2.0, 110),
    4: ('LanguageTeacher', 'E', 2.0, 1.5, 80),
    5: ('PhyEdTeacher', 'E', 2.0, 2.5, 100),
    6: ('MathTeacherJR', 'J', 5.0, 2.5, 450),
    7: ('ScienceTeacherJR', 'J', 5.0, 2.5, 450),
    8: ('SocialSciencesTeacherJR', 'J', 4.0, 2.0, 380),
    9: ('LanguageArtsTeacherJR', 'J', 4.5, 2.0, 400),
    10: ('ComputerScienceTeacherJR', 'J', 6.0, 1.5, 500),
    11: ('PerformingArtsTeacherJR', 'J', 4.0, 2.5, 380),
    12: ('SportsTeacherJR', 'J', 4.0, 3.0, 400),
    13: ('GuidanceCounselorJR', 'J', 3.5, 3.0, 360),
    14: ('MathTeacherSR', 'S', 9.0, 6.0, 1500),
    15: ('ScienceTeacherSR', 'S', 9.0, 6.0, 1500),
    16: ('SocialScienceTeacherSR', 'S', 8.0, 5.5, 1300),
    17: ('FineArtsTeacherSR', 'S', 7.0, 6.0, 1200),
    18: ('SportsCoachSR', 'S', 7.0, 7.0, 1300),
    19: ('ForeignLanguageTeacherSR', 'S', 8.0, 5.5, 1300),
    20: ('TechnologyTeacherSR', 'S', 10.0, 5.0, 1600),
    21: ('MediaJournalismSR', 'S', 8.0, 6.0, 1300),
    22: ('CounselorStudentCareerSR', 'S', 6.0, 7.0, 1200),
}
STARTING_KINDS = (2, 4)
CANDIDATE_SALARY = (1.3, 1.0, 0.75)  # strong, balanced, green candidate vs. the middle one

# Typical size of a regular outcome by story stage: (first number, enrolment lump L,
# cash amount C). The answer archetypes below scale them.
STAGES = [
    (1, 50, 300),
    (60, 50, 1_000),
    (113, 70, 3_000),
    (180, 300, 12_000),
    (243, 500, 30_000),
]
# answer archetypes: (share of owner's base enrol/s, share of base income/s,
#                     share of L, share of C, prestige)
ARCHETYPES = {
    'invest':   (0.06, 0.03, 1.0, -1.0, 1),
    'balanced': (0.03, 0.05, 0.5, -0.3, 0),
    'thrifty':  (0.00, 0.02, -0.3, 0.6, -1),
}

# --- reading time of the player (seconds the calendar stands still) ---------------------
GLIDE = 0.5          # camera glide before every event
POP = 0.5            # pop of a teacher figure (not for the principal's events)
READ_WPM = 230       # words per minute of a typical adult reading on a phone
READ_SPREAD = 0.25   # spread of one popup's reading time around the words' time
MIN_DWELL = 1.5      # nobody takes in a popup and presses in less
# Words shown where no text is at hand (medians of the catalogue): a question with its
# title and answers, an outcome with its text and rows.
TYPICAL_QUESTION_WORDS = 57
TYPICAL_OUTCOME_WORDS = 45
HEADER_WORDS = 6     # the teacher's name and job line over a question and an outcome
ROW_WORDS = 6        # one row of an outcome with its total ("+$180 Cash", "Total Cash : $2.26K")
BUTTON_WORDS = 1     # OK, Continue
OPENING_WORDS = 60   # the first-start choice: the two cards and the continue button
TUTORIAL_WORDS = 25  # one tutorial box (first event, new grades, section heads)
RETIRE_WORDS = 16    # the retirement notice with its header


class Reader:
    """Seconds a player keeps a popup open: its words at `wpm`, times a lognormal factor
    of mean 1 and the given spread, at least MIN_DWELL."""

    def __init__(self, rng, wpm=READ_WPM, spread=READ_SPREAD):
        self.rng, self.wpm = rng, wpm
        self.sigma = math.sqrt(math.log(1 + spread * spread))
        self.mu = -self.sigma * self.sigma / 2

    def read(self, words):
        factor = self.rng.lognormvariate(self.mu, self.sigma) if self.sigma > 0 else 1.0
        return max(MIN_DWELL, words * 60.0 / self.wpm * factor)


def count_words(text):
    return len(re.findall(r'\S+', text or ''))


REWARD_FIELDS = ('iQReward', 'personaReward', 'skillReward', 'incomePerSec', 'enrollPerSec',
                 'prestigeTotalImpact', 'enrollTotalImpact', 'cashTotalImpact')


def read_texts(path):
    """Words each number shows: {number: (question words, mean outcome words)}, and the
    replacement chain of each kind: {kind: [question words of each step]}."""
    if not path or not os.path.exists(path):
        return {}, {}
    with open(path, encoding='utf-8') as f:
        data = json.load(f)
    numbers, chains = {}, {}
    for key in ('ElementarySchool', 'JuniorHighSchool', 'SeniorHighSchool'):
        for rec in data.get(key) or []:
            for q in rec.get('QnAList') or []:
                n = int(q.get('qnaSequenceNo', 0))
                if n not in numbers:
                    numbers[n] = question_words(q)
            chains.setdefault(int(rec.get('teacher', 0)),
                              [question_words(q)[0] for q in rec.get('HireQnAList') or []])
    return numbers, chains


def question_words(q):
    asked = (HEADER_WORDS + count_words(q.get('title')) + count_words(q.get('question'))
             + sum(count_words(a) for a in q.get('answers') or []))
    # The outcome repeats the question's title and header over its text and rows.
    header = HEADER_WORDS + count_words(q.get('title'))
    outcomes = [header + count_words(o.get('result')) + BUTTON_WORDS
                + ROW_WORDS * sum(1 for k in REWARD_FIELDS if o.get(k)) for o in q.get('resultsNrewards') or []]
    return asked, (sum(outcomes) / len(outcomes) if outcomes else TYPICAL_OUTCOME_WORDS)


def stage(number):
    cur = STAGES[0]
    for st in STAGES:
        if number >= st[0]:
            cur = st
    return cur


# --- outline -------------------------------------------------------------------------

ROW = re.compile(r'^\|\s*(\d+)\s*\|\s*(\d+|-)\s*\|\s*(\d+)\s+\w+\s*\|\s*(E|F|H|S1|S2)\s*\|'
                 r'\s*(?:(\d+)\s+\w+)?\s*\|')


TABLE_HEADER = '| No. | Timer | Owner | Type | Brings in | Gist |'


def read_outline(path):
    rows = {}
    in_table = False
    with open(path, encoding='utf-8') as f:
        for line in f:
            if line.startswith(TABLE_HEADER):
                in_table = True
                continue
            m = ROW.match(line) if in_table else None
            if not m:
                continue
            num = int(m.group(1))
            if num in rows:
                raise SystemExit(f'outline: number {num} appears twice')
            rows[num] = {
                'num': num,
                'timer': None if m.group(2) == '-' else int(m.group(2)),
                'owner': int(m.group(3)),
                'type': m.group(4),
                'hires': None if m.group(5) is None else int(m.group(5)),
            }
    return rows


def day_steps(seconds):
    steps, elapsed = 0, 0.0
    while seconds > elapsed:
        elapsed += INCREMENT_FREQUENCY
        steps += 1
    return steps


def days_before_timer(k):
    """Day steps that have passed when the k-th timer of a new game runs out."""
    timers = list(OPENING_TIMERS[:k]) + [EVENT_TIMER] * max(0, k - len(OPENING_TIMERS))
    return sum(day_steps(t) for t in timers)


def days_before_timer_guaranteed(k):
    """Fewest day steps that can have passed when the k-th timer runs out: a restart while
    the story is at number 3 or below starts again with a 3 s timer, so the timers of
    numbers 1 to 4 can all be 3 s long. Anything else (restarts, pauses) only adds days."""
    return day_steps(3.0) * min(k, 4) + day_steps(EVENT_TIMER) * max(0, k - 4)


def year_change_days():
    """Day steps after which year 1, 2, ... ends."""
    out, total = [], 0
    for y in range(START_YEAR, START_YEAR + 40):
        total += 366 if is_leap(y) else 365
        out.append(total)
    return out


def first_timer_with_grade(grade, guaranteed):
    need = year_change_days()[grade - 2]
    k = 1
    while True:
        days = days_before_timer_guaranteed(k) if guaranteed else days_before_timer(k)
        if days >= need:
            return k
        k += 1


def check_outline(rows):
    """The numbering rules. Returns the problems (empty when the outline is sound) and the
    numbers that nobody on staff owns when they come up in the first pass (skips)."""
    problems, skips = [], []
    if sorted(rows) != list(range(1, 341)):
        missing = sorted(set(range(1, 341)) - set(rows))
        problems.append(f'numbers missing: {missing[:10]}')
        return problems, skips
    on_staff = {0: 0, STARTING_KINDS[0]: 0, STARTING_KINDS[1]: 0}  # kind -> number hired
    hired_kinds = []
    last_timer = 0
    junior_timer = first_timer_with_grade(7, True)
    senior_timer = first_timer_with_grade(10, True)
    for n in range(1, 341):
        r = rows[n]
        prev = rows.get(n - 1)
        continuation = prev is not None and prev['type'] in ('F', 'H', 'S1')
        if continuation and r['timer'] is not None:
            problems.append(f'{n}: follows {prev["type"]} at {n - 1} but has a timer')
        if not continuation:
            if r['timer'] != last_timer + 1:
                problems.append(f'{n}: timer {r["timer"]}, expected {last_timer + 1}')
            last_timer = r['timer'] if r['timer'] is not None else last_timer + 1
        if r['owner'] not in on_staff:
            if continuation:
                problems.append(f'{n}: continues {n - 1} but its owner '
                                f'{KINDS[r["owner"]][0]} is not on staff')
            else:
                skips.append(n)
        if prev is not None and prev['type'] in ('F', 'H', 'S1') and r['owner'] != prev['owner']:
            problems.append(f'{n}: continues {n - 1} but has another owner')
        if r['type'] == 'H':
            k = r['hires']
            if k is None or k == 0:
                problems.append(f'{n}: hire question without a kind')
                continue
            if k in on_staff:
                problems.append(f'{n}: hires {KINDS[k][0]}, already on staff')
            cat = KINDS[k][1]
            if cat == 'J' and r['timer'] < junior_timer:
                problems.append(f'{n}: junior kind before timer {junior_timer}')
            if cat == 'S' and r['timer'] < senior_timer:
                problems.append(f'{n}: senior kind before timer {senior_timer}')
            if n + 2 > 340 or rows[n + 1]['type'] != 'S1' or rows[n + 2]['type'] != 'S2':
                problems.append(f'{n}: hire question not followed by S1, S2')
            hired_kinds.append(k)
            on_staff[k] = n
        if r['type'] in ('S1', 'S2') and (prev is None or prev['type'] not in ('H', 'S1')):
            problems.append(f'{n}: hire step outside a conversation')
        if r['type'] == 'F' and (n == 340 or rows[n + 1]['type'] not in ('E', 'F')):
            problems.append(f'{n}: follow-up not followed by an event')
    if rows[1]['type'] != 'E' or rows[1]['owner'] == 0:
        problems.append('1: the first event must be a regular event of a teacher')
    missing = set(range(1, 23)) - set(hired_kinds) - set(STARTING_KINDS)
    if missing:
        problems.append(f'kinds never hired: {sorted(missing)}')
    return problems, skips


# --- catalogue (optional) -------------------------------------------------------------

def read_catalogue(path):
    with open(path, encoding='utf-8') as f:
        data = json.load(f)
    kinds, events = {}, {}
    for key in ('ElementarySchool', 'JuniorHighSchool', 'SeniorHighSchool'):
        for rec in data.get(key) or []:
            kind = int(rec.get('teacher', 0))
            if kind in kinds:
                continue  # the first record of a kind is the one the game finds
            kinds[kind] = rec
            for q in rec.get('QnAList') or []:
                events.setdefault(int(q.get('qnaSequenceNo', 0)), q)
    return kinds, events


def numbers_in(text):
    return [int(x) for x in re.findall(r'\d+', text or '')]


# --- the play --------------------------------------------------------------------------

def is_leap(y):
    return y % 4 == 0 and (y % 100 != 0 or y % 400 == 0)


def month_length(m, y):
    if m in (4, 6, 9, 11):
        return 30
    if m == 2:
        return 29 if is_leap(y) else 28
    return 31


class Seat:
    def __init__(self, kind, age, salary, income, enrol):
        self.kind, self.age, self.salary = kind, age, salary
        self.income, self.enrol = income, enrol


class School:
    def __init__(self, policy, rng, reader, cat=None, texts=({}, {}), ages=(22, 58)):
        self.policy, self.rng, self.cat = policy, rng, cat
        self.reader, self.texts, self.ages = reader, texts, ages
        self.cash, self.enroll, self.prestige = START_CASH, START_ENROLL, START_PRESTIGE
        self.day, self.month, self.year = 1, 1, START_YEAR
        self.days = 0
        self.grade = 1
        self.clock = reader.read(OPENING_WORDS)   # seconds of play
        self.running = 0.0                   # seconds the calendar ran
        self.salaries_paid = self.salaries_missed = 0.0
        self.gross = 0.0
        self.min_cash = self.cash
        self.retirements = 0
        self.marks = {}
        self.skipped = []
        self.next_number = 1
        self.seats = [self.new_seat(0)] + [self.new_seat(k) for k in STARTING_KINDS]

    # rates of a kind, from the catalogue when one is given
    def base(self, kind):
        if self.cat and kind in self.cat[0]:
            rec = self.cat[0][kind]
            return (float(rec.get('incomePerSec', 0)), float(rec.get('enrollPerSec', 0)),
                    float(rec.get('salaryPerMonth', 0)))
        _, _, inc, enr, sal = KINDS[kind]
        return inc, enr, sal

    def new_seat(self, kind, salary=None):
        inc, enr, sal = self.base(kind)
        age = self.rng.randint(self.ages[0], self.ages[1])
        return Seat(kind, age, sal if salary is None else salary, inc, enr)

    def rate(self):
        return sum(s.income for s in self.seats)

    def enrol_rate(self):
        return sum(s.enrol for s in self.seats)

    def mark(self, key):
        if key not in self.marks:
            n = len(self.seats)
            self.marks[key] = (self.clock, self.running, self.next_number, self.cash,
                               self.enroll, (n + 1) * self.rate(), self.enrol_rate(), n)

    def check_marks(self):
        for name, at in HEAD_SLOTS:
            if self.enroll >= at:
                self.mark(name)
        if self.enroll >= SECTION_HEADS_AT and 'section heads' not in self.marks:
            self.mark('section heads')
            self.tutorial(4)
        if self.enroll >= CAMPUS_AT:
            self.mark('campus')

    def run(self, seconds):
        """The calendar runs: every figure credits once a second."""
        n = len(self.seats)
        r = self.rate()
        gain = (n + 1) * r * seconds
        self.cash += gain
        self.gross += gain
        self.enroll += self.enrol_rate() * seconds
        self.clock += seconds
        self.running += seconds
        self.check_marks()

    def day_step(self):
        self.run(INCREMENT_FREQUENCY)
        self.days += 1
        self.day += 1
        if self.day > month_length(self.month, self.year):
            self.day = 1
            self.month += 1
            self.month_end()
            if self.month > 12:
                self.month = 1
                self.year += 1
                self.year_end()

    def month_end(self):
        for s in self.seats:
            if s.kind == 0:
                continue
            if self.cash - s.salary > 0:
                self.cash -= s.salary
                self.salaries_paid += s.salary
            else:
                self.salaries_missed += s.salary
        self.min_cash = min(self.min_cash, self.cash)

    def year_end(self):
        for i, s in enumerate(self.seats):
            s.age += 1
            if s.age >= 60:
                self.retirements += 1
                self.clock += 2.0 + self.reader.read(RETIRE_WORDS)
                self.read_chain(s.kind)
                cand = self.pick_candidate(s.kind, None)
                self.seats[i] = self.new_seat(s.kind, cand)
        if self.grade < 12:
            self.grade += 1
            self.mark(f'grade {self.grade}')
            if self.grade <= 11:
                self.tutorial(1)

    def tutorial(self, boxes):
        for _ in range(boxes):
            self.clock += self.reader.read(TUTORIAL_WORDS)

    def words(self, number):
        return self.texts[0].get(number, (TYPICAL_QUESTION_WORDS, TYPICAL_OUTCOME_WORDS))

    def read_question(self, number, outcome=True):
        asked, told = self.words(number)
        self.clock += self.reader.read(asked)
        if outcome:
            self.clock += self.reader.read(told)

    def read_chain(self, kind):
        """A successor's hire: the kind's replacement chain, a candidate question and two
        steps with outcomes (typical words where the kind has no chain)."""
        steps = self.texts[1].get(kind) or [TYPICAL_QUESTION_WORDS] * 3
        for i, words in enumerate(steps[:3]):
            self.clock += self.reader.read(words)
            if i > 0:
                self.clock += self.reader.read(TYPICAL_OUTCOME_WORDS)

    def timer(self, seconds):
        for _ in range(day_steps(seconds)):
            self.day_step()

    def pick_candidate(self, kind, event):
        """Salary of the candidate the player hires."""
        _, _, mid = self.base(kind)
        salaries = [mid * f for f in CANDIDATE_SALARY]
        if event is not None:
            found = [numbers_in(a) for a in event.get('answers') or []]
            if len(found) >= 3 and all(len(x) >= 4 for x in found[:3]):
                salaries = [x[3] for x in found[:3]]
        if self.policy == 'random':
            return self.rng.choice(salaries)
        if self.policy == 'thrifty':
            return min(salaries)
        return sorted(salaries)[len(salaries) // 2]

    # one applied outcome of a regular event owned by seat `seat`
    def outcome(self, number, seat):
        ev = self.cat[1].get(number) if self.cat else None
        if ev and ev.get('resultsNrewards'):
            options = [(o.get('enrollPerSec', 0), o.get('incomePerSec', 0),
                        o.get('enrollTotalImpact', 0), o.get('cashTotalImpact', 0),
                        o.get('prestigeTotalImpact', 0))
                       for o in ev['resultsNrewards'][:len(ev.get('answers') or [])]]
        else:
            _, lump, cash = stage(number)
            bi, be, _ = self.base(seat.kind)
            options = [(a[0] * be, a[1] * bi, a[2] * lump, a[3] * cash, a[4])
                       for a in ARCHETYPES.values()]
        if not options:
            return
        choice = self.choose(options)
        de, di, lump, cash, prest = choice
        seat.enrol += de
        seat.income += di
        self.enroll += lump
        self.cash += cash
        self.prestige = max(-100, min(100, int(self.prestige + prest)))
        self.min_cash = min(self.min_cash, self.cash)
        if self.cash < 0:
            self.cash = 0.0
        if self.enroll < 0:
            self.enroll = 0.0
        self.cash += self.rate()  # the cash event raised by OK credits the rate once
        self.check_marks()

    def choose(self, options):
        if self.policy == 'random':
            return self.rng.choice(options)
        if self.policy == 'thrifty':
            return max(options, key=lambda o: o[3])
        n = len(self.seats)
        cash_rate = max(1e-6, (n + 1) * self.rate())
        enrol_rate = max(1e-6, self.enrol_rate())
        dollar = 0.5 * enrol_rate / cash_rate       # enrolment a dollar is worth now
        horizon = 900.0                             # seconds of running ahead
        reserve = sum(s.salary for s in self.seats if s.kind != 0)  # a month of salaries

        def score(o):
            de, di, lump, cash, prest = o
            if cash < 0 and self.cash + cash < reserve:
                return -1e18
            return lump + de * horizon + dollar * (cash + di * (n + 1) * horizon) + 5 * prest
        best = max(options, key=score)
        if score(best) == -1e18:
            return max(options, key=lambda o: o[3])
        return best

    def play(self, rows):
        k = 0
        n = 1
        while n <= 340:
            self.next_number = n
            r = rows[n]
            k += 1
            self.timer(OPENING_TIMERS[k - 1] if k <= len(OPENING_TIMERS) else EVENT_TIMER)
            owner = next((s for s in self.seats if s.kind == r['owner']), None)
            if owner is None:  # skipped number: nobody owns it
                self.skipped.append(n)
                n += 1
                continue
            self.clock += GLIDE + (POP if r['owner'] != 0 else 0.0)
            if n == 1:
                self.tutorial(3)
            if r['type'] == 'E':
                self.read_question(n)
                self.outcome(n, owner)
                n += 1
            elif r['type'] == 'F':
                while rows[n]['type'] == 'F':
                    self.read_question(n, outcome=False)
                    n += 1
                self.read_question(n)
                self.outcome(n, owner)
                n += 1
            elif r['type'] == 'H':
                kind = r['hires']
                ev = self.cat[1].get(n) if self.cat else None
                salary = self.pick_candidate(kind, ev)
                self.read_question(n, outcome=False)
                self.read_question(n + 1)
                self.read_question(n + 2)
                self.seats.append(self.new_seat(kind, salary))
                self.mark(f'hire {KINDS[kind][0]}')
                n += 3
            else:
                raise SystemExit(f'{n}: a timer reached a {r["type"]} row')
        self.next_number = 341
        self.mark('end of pass')


# --- the campus ------------------------------------------------------------------------
# A staffed building adds incomePerSec[level] to the school rate r, and every cash event
# credits r: in the school area that is (n + 1) x the building's income per second. On the
# map the teachers do not earn; every building with a builder credits incomePerSec[0] and
# raises a cash event (+r) once a second while the map clock runs.

def read_head_slots(path):
    """The section-head slots of the scene, named by the section they head."""
    names = {1: 'elementary head', 2: 'junior head', 3: 'senior head'}
    with open(path) as f:
        slots = json.load(f).get('sectionHeadManager', {}).get('sectionHeads') or []
    return [(names.get(s['sectionHead'], f"head {s['sectionHead']}"), s['unlockThreshold']) for s in slots]


def read_campus(path):
    with open(path) as f:
        mm = json.load(f)['mapManager']
    table = mm['hireAndPrestigeValues']
    heads = {t['buildingHead']: t['subjectStatdnQnAData'] for t in mm['buildingManager']}
    times = {b['buildingType']: b['buildTimeList'] for b in mm['buildings']}

    def head_price(kind):
        st = heads[kind]
        mean = int((st['iQ'] + st['persona'] + st['skill']) / 3)
        return next(row['hireCost'] for row in table if row['minRange'] <= mean <= row['maxRange'])

    out = []
    for b in mm['buildingDatas']:
        if b['isBought']:
            continue
        t = b['buildingType']
        out.append({'name': b['buildingName'], 'unlock': b['unlockCost'], 'builder': b['cost'][1],
                    'build': times[t][1], 'head': head_price(t), 'staffed': b['incomePerSec'][1],
                    'map': b['incomePerSec'][0], 'slots': b['cost'][1] + b['cost'][2],
                    'full': b['incomePerSec'][b['facaltyCount']]})
    return out


def campus_rows(campus, n, r):
    """Per building bought with the middle builder and one head: what it costs and how
    many seconds of the school area (n figures, rate r) pay it back."""
    rows = []
    for b in campus:
        price = b['builder'] + b['head']
        per_sec = (n + 1) * b['staffed']
        rows.append((b, price, per_sec, price / per_sec, b['slots'] / ((n + 1) * (b['full'] - b['staffed']))))
    return rows


def print_campus(campus, marks, markdown):
    for key in ('campus', 'grade 12'):
        if key not in marks:
            continue
        clock, _, _, cash, _, crate, _, n = marks[key]
        r = crate / (n + 1)
        print(f'\ncampus at {key} (play {fmt_time(clock)}, cash {cash:,.0f}, {n} figures, r {r:.0f} $/s):')
        if markdown:
            print('| Building | Unlock | Builder (middle) | Build | Head | Staffed +$/s in school | Pays back | '
                  'Two more slots pay back |')
            print('|---|---:|---:|---:|---:|---:|---:|---:|')
        for b, price, per_sec, back, slots in campus_rows(campus, n, r):
            if markdown:
                print(f"| {b['name']} | {b['unlock']:,.0f} | {b['builder']:,} | {fmt_time(b['build'])} | "
                      f"{b['head']:,} | {per_sec:,.0f} | {fmt_time(back)} | {fmt_time(slots)} |")
            else:
                print(f"  {b['name']:16s} unlock {b['unlock']:>8,.0f}  builder {b['builder']:>7,} "
                      f"({fmt_time(b['build'])})  head {b['head']:>6,}  +{per_sec:>6,.0f} $/s  "
                      f"pays back in {fmt_time(back)}, two more slots in {fmt_time(slots)}")


def fmt_time(sec):
    return f'{int(sec // 60)}:{int(sec % 60):02d}'


def positive(text):
    value = float(text)
    if not value > 0:
        raise argparse.ArgumentTypeError(f'must be above 0, not {text}')
    return value


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--outline', default=DEFAULT_OUTLINE)
    ap.add_argument('--catalogue')
    ap.add_argument('--runs', type=int, default=300)
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--markdown', action='store_true', help='print tables for the sheet')
    ap.add_argument('--scene', default=DEFAULT_SCENE, help='the scene values with the campus')
    ap.add_argument('--texts', help='the catalogue whose texts set the reading times '
                    '(default: --catalogue, else the game\'s)')
    ap.add_argument('--wpm', type=positive, default=READ_WPM, help='reading speed, words per minute')
    ap.add_argument('--read-spread', type=float, default=READ_SPREAD,
                    help='spread of one popup\'s reading time (0.25: 25 %%)')
    args = ap.parse_args()
    if args.read_spread < 0:
        ap.error('--read-spread cannot be below 0')
    texts = read_texts(args.texts or args.catalogue or DEFAULT_TEXTS)
    HEAD_SLOTS[:] = read_head_slots(args.scene) or HEAD_SLOTS

    rows = read_outline(args.outline)
    problems, skips = check_outline(rows)
    for p in problems:
        print('outline:', p)
    if problems:
        return 1
    print(f'outline: {340 - len(skips)} of 340 numbers owned by the staff on hand when they '
          f'come up ({100 * (340 - len(skips)) / 340:.1f} %)'
          + (f'; skipped: {skips}' if skips else ''))
    cat = read_catalogue(args.catalogue) if args.catalogue else None
    if cat:
        regular = [n for n, r in rows.items() if r['type'] == 'E']
        found = [n for n in regular if cat[1].get(n, {}).get('resultsNrewards')]
        print(f'catalogue: {len(cat[0])} kinds; outcomes of {len(found)} of {len(regular)} '
              f'regular events taken from it, the rest from the typical answers')

    timers = sum(1 for r in rows.values() if r['timer'] is not None)
    follow = sum(1 for r in rows.values() if r['type'] == 'F')
    print(f'outline: {timers} timers for 340 numbers, {follow} follow-ups, '
          f'{sum(1 for r in rows.values() if r["type"] == "H")} hiring conversations')
    print(f'incrementFrequency {INCREMENT_FREQUENCY} s: one 9 s timer = '
          f'{round(EVENT_TIMER / INCREMENT_FREQUENCY)} days')
    print('grade opens at timer (nominal / guaranteed):',
          ', '.join(f'{g}: {first_timer_with_grade(g, False)}/{first_timer_with_grade(g, True)}'
                    for g in range(2, 13)))

    # the reference run: median ages, no randomness in reading
    ref = School('sensible', random.Random(args.seed), Reader(random.Random(args.seed), args.wpm, 0.0),
                 cat, texts)
    for s in ref.seats:
        s.age = 40
    ref.ages = (40, 40)
    ref.play(rows)
    print(f'\nreference run (sensible player, everybody hired at 40, reading at {args.wpm:g} words '
          f'a minute, no spread; texts of {len(texts[0])} numbers):')
    for key, (clock, running, num, cash, enr, crate, erate, n) in ref.marks.items():
        print(f'  {key:30s} play {fmt_time(clock):>6} running {fmt_time(running):>6} '
              f'no. {num:3d}  figures {n:2d}  cash {cash:>10,.0f} ({crate:>7,.0f}/s)  '
              f'enrolment {enr:>8,.0f} ({erate:5.1f}/s)')
    print(f'  cash at the end {ref.cash:,.0f}, enrolment {ref.enroll:,.0f}, '
          f'rate r {ref.rate():.1f} $/s, '
          f'school cash {(len(ref.seats) + 1) * ref.rate():,.0f} $/s, '
          f'enrol {ref.enrol_rate():.1f}/s')
    skipped = len(ref.skipped)
    print(f'  numbers owned when they came up: {340 - skipped} of 340 '
          f'({100 * (340 - skipped) / 340:.1f} %)')
    print(f'  salaries paid {ref.salaries_paid:,.0f} of gross {ref.gross:,.0f} '
          f'({100 * ref.salaries_paid / max(1, ref.gross):.1f} %), '
          f'missed {ref.salaries_missed:,.0f}, lowest cash {ref.min_cash:,.0f}')
    print_campus(read_campus(args.scene), ref.marks, args.markdown)

    for policy in ('sensible', 'random', 'thrifty'):
        res = {key: [] for key in ['section heads'] + [name for name, _ in HEAD_SLOTS[1:]]
               + ['campus', 'grade 12', 'end of pass']}
        retire = []
        for i in range(args.runs):
            rng = random.Random(args.seed * 1000 + i)
            reader = Reader(random.Random(args.seed * 1000 + i + 500_000), args.wpm, args.read_spread)
            sch = School(policy, rng, reader, cat, texts)
            sch.play(rows)
            for key in res:
                if key in sch.marks:
                    res[key].append(sch.marks[key][0])
            retire.append(sch.retirements)
        print(f'\n{policy} player, {args.runs} runs (random ages 22-58, reading {args.wpm:g} wpm '
              f'with {100 * args.read_spread:g} % spread):')
        for key, vals in res.items():
            if not vals:
                print(f'  {key:16s} never reached in the first pass')
                continue
            q = statistics.quantiles(vals, n=10) if len(vals) > 1 else vals * 9
            miss = args.runs - len(vals)
            print(f'  {key:16s} median {fmt_time(statistics.median(vals))}  '
                  f'10-90 % {fmt_time(q[0])} - {fmt_time(q[-1])}'
                  + (f'  (not reached in {miss} runs)' if miss else ''))
        print(f'  retirements in the pass: median {statistics.median(retire)}')

    if args.markdown:
        print()
        print('| Milestone | Play time | Running time | Number | Figures | Cash | Cash/s |'
              ' Enrolment | Enrolment/s |')
        print('|---|---:|---:|---:|---:|---:|---:|---:|---:|')
        for key, (clock, running, num, cash, enr, crate, erate, n) in ref.marks.items():
            print(f'| {key} | {fmt_time(clock)} | {fmt_time(running)} | {num} | {n} | '
                  f'{cash:,.0f} | {crate:,.0f} | {enr:,.0f} | {erate:.1f} |')
    return 0


if __name__ == '__main__':
    sys.exit(main())
