#!/usr/bin/env python3
"""Rough pacing check of the tuning tables: a greedy player in world 2, one step per game second.

Usage: tools/datatool/pacing.py [assets/data] [hours]
Prints when each purchase milestone is reached. The model is coarse on purpose: each production
line runs at the pace of its slowest unlocked machine and of the rubber the workers bring, orders
pay their average reward once a minute, and every coin is spent on the cheapest purchase at hand
(an area is unlocked as soon as its price is held, since unlocking costs nothing).
"""
import csv, math, sys

folder = sys.argv[1] if len(sys.argv) > 1 else "assets/data"
hours = float(sys.argv[2]) if len(sys.argv) > 2 else 6


def table(name):
    with open(f"{folder}/{name}.tsv") as f:
        rows = [r for r in csv.reader(f, delimiter="\t") if r and not r[0].startswith("#")]
    return [dict(zip(rows[0], r)) for r in rows[1:]]


def nums(text):
    return [float(x) for x in text.split(",")] if text else []


def value(math_type, lv, start, k):
    x = (lv - 1) * k
    return start * math.exp(x) if math_type == 2 else start + x if math_type == 1 else 0


class Area:
    def __init__(self, row):
        self.r = row
        self.id = int(row["id"])
        self.rank, self.time_lv, self.salary_lv = 0, 0, 0
        self.evo = [int(x) for x in nums(row["BaseEvoLevel"])]
        self.mult = nums(row["SalaryEvoRatio"])
        self.view = [int(x) for x in nums(row["ViewEvoLevel"])]

    def f(self, key):
        return float(self.r[key])

    def time(self):
        return value(int(self.r["TimeVarType"]), self.time_lv, self.f("BaseTime"), -self.f("TimeVarRatio"))

    def salary(self):
        idx = next((i for i, e in enumerate(self.evo) if self.salary_lv < e), len(self.evo) - 1)
        return value(int(self.r["SalaryVarType"]), self.salary_lv, self.f("BaseSalary"),
                     self.f("SalaryVarRatio")) * self.mult[idx]

    def time_cost(self):
        return value(int(self.r["TimeCostVarType"]), self.time_lv, self.f("TimeBaseCost"), self.f("TimeCostVarRatio"))

    def salary_cost(self):
        return value(int(self.r["SalaryCostVarType"]), self.salary_lv, self.f("SalaryBaseCost"),
                     self.f("SalaryCostVarRatio"))


class Workers:
    def __init__(self, kind, num):
        self.lv_rows = [r for r in table("WorkerLvData") if int(r["WorkerType"]) == kind]
        self.num_rows = [r for r in table("WorkerNumData") if int(r["WorkerType"]) == kind]
        self.lv, self.num = 1, num

    def row(self):
        return self.lv_rows[self.lv]

    def jobs_per_second(self):
        walk = 8.0 / float(self.row()["WalkSpeed"])
        return self.num / (float(self.row()["WorkTime"]) + walk)


areas = {int(r["id"]): Area(r) for r in table("AreaData")}
areas[1].rank = 1
groups = [[1, 2], [3, 5], [4, 6]]
lines = [(1, 3, 5), (2, 4, 6)]
orders = table("OrderData")
tappers, repairers = Workers(0, 3), Workers(1, 2)
coin, t, events = 100.0, 0, []


def note(text):
    events.append((t, text))


def unlockable(a):
    g = next(g for g in groups if a.id in g)
    i = g.index(a.id)
    return a.rank == 0 and (i == 0 or areas[g[i - 1]].rank > 0)


def purchases():
    for a in areas.values():
        if a.rank == 0:
            continue
        if a.time_lv < a.view[-1]:
            yield a.time_cost(), ("time", a)
        if a.salary_lv < a.evo[-1]:
            yield a.salary_cost(), ("salary", a)
    for w in (tappers, repairers):
        if w.lv < len(w.lv_rows) - 1:
            yield float(w.row()["UnlockPrice"]), ("wlv", w)
        if w.num < len(w.num_rows) - 1:
            yield float(w.num_rows[w.num]["UnlockPrice"]), ("wnum", w)


backlog = {line: 0.0 for line in lines}
first_buy = None
peak = 0
while t < hours * 3600:
    rubber = min(tappers.jobs_per_second(), repairers.jobs_per_second())
    income = 0.0
    active = [l for l in lines if areas[l[0]].rank > 0]
    for line in active:
        machines = [areas[i] for i in line if areas[i].rank > 0]
        if len(machines) < 2:
            # Soles pile up on the machine's shelf until it is full; then the machine waits.
            if backlog[line] < 20:
                rate = min(rubber, 1 / machines[0].time())
                backlog[line] += rate
                income += rate * machines[0].salary()
            continue
        rate = min([rubber / len(active)] + [1 / m.time() for m in machines])
        income += rate * sum(m.salary() for m in machines)
    used = min(rubber, sum(1 / areas[l[0]].time() for l in active))
    income += used * (float(tappers.row()["GainPerOnce"]) + float(repairers.row()["GainPerOnce"]))
    unlocked = [a for a in areas.values() if a.rank > 0]
    avg_salary = sum(a.salary() for a in unlocked) / len(unlocked)
    mean_reward = sum((nums(o["goldRewardRange"]) + [0])[:2][0] / 2 + (nums(o["goldRewardRange"]) + [0])[:2][1] / 2
                      for o in orders) / len(orders)
    if any(areas[l[1]].rank > 0 for l in lines):
        income += avg_salary * mean_reward / 60
    coin += income
    peak = max(peak, coin)
    for a in areas.values():
        if unlockable(a) and coin >= float(a.r["UnlockCost"]):
            a.rank = 1
            note(f"unlock area {a.id} {a.r['name']} (income {income:.3g}/s)")
    while True:
        options = sorted(purchases(), key=lambda o: o[0])
        if not options or options[0][0] > coin:
            break
        # Save up for an unlock that is within three minutes of income.
        goal = min((float(a.r["UnlockCost"]) for a in areas.values() if unlockable(a)), default=0)
        if goal > coin - options[0][0] and goal < coin + income * 180:
            break
        cost, (kind, obj) = options[0]
        coin -= cost
        if first_buy is None:
            first_buy = t
            note(f"first purchase: {kind} for {cost:.0f}")
        if kind == "time":
            obj.time_lv += 1
            if obj.time_lv >= obj.view[obj.rank - 1] and obj.rank < 3:
                obj.rank += 1
                note(f"area {obj.id} reaches rank {obj.rank}")
        elif kind == "salary":
            obj.salary_lv += 1
        elif kind == "wlv":
            obj.lv += 1
        else:
            obj.num += 1
    if t % 1800 == 0:
        note(f"income {income:.3g}/s, coins {coin:.3g}, areas {[a.rank for a in areas.values()]}, "
             f"time lv {[a.time_lv for a in areas.values()]}, salary lv {[a.salary_lv for a in areas.values()]}, "
             f"workers {tappers.num}/{repairers.num} lv {tappers.lv}/{repairers.lv}")
    t += 1

for when, text in events:
    print(f"{when // 3600:02d}:{when % 3600 // 60:02d}:{when % 60:02d}  {text}")
