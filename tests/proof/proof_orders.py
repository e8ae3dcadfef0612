#!/usr/bin/python3
"""Which orders of a proof's steps make a valid proof, derived from what each
step says: the independent account of the proof windows' accepted orders.

A proof is a set of steps (the set of one of the test's keys, or a set that
proves the statement just as well) with the premises of its steps. An order of the set is a valid proof when
  - every step stands after the steps it uses (AFTER);
  - a step that opens with "所以", "于是", "即", "故" ... says it follows from
    what was just said, so it stands right after one of its premises (RIGHT);
  - a step that is only the first half of a sentence ("由于 … ≠ 0，",
    "… 知：") is followed by a step that finishes it (LEAD);
  - steps that share a hypothesis ("若 x_0 是 … 的解", "设 λ 是 …"), the
    proof of one claim of two, and the cases of one case split stand
    together (GROUPS);
  - a step that announces what follows ("考虑", "只需", "下面证明") stands
    before what it announces (an AFTER of the steps announced).
The accepted orders of a statement are the keys the test has always shown,
first and in their order, then every other valid order, ascending.

    proof_orders.py                 checks resources/proof/*.txt against this
    proof_orders.py --print WINDOW  prints the accept lines of a window
"""
import os
import sys


class Window:
    def __init__(self, after=None, right=None, lead=None):
        self.after = after or {}
        self.right = right or {}
        self.lead = lead or {}


def valid_orders(steps, w, groups=()):
    """Every order of `steps` that the rules of window `w` allow, ascending."""
    s_all = frozenset(steps)
    after = {s: w.after.get(s, set()) & s_all for s in s_all}
    right = {s: w.right[s] & s_all for s in s_all if s in w.right}
    lead = {s: w.lead[s] & s_all for s in s_all if s in w.lead}
    parts = [frozenset(g) & s_all for g in groups]
    parts = [g for g in parts if len(g) > 1]
    found = []

    def place(seq, placed):
        if len(seq) == len(s_all):
            if seq[-1] not in lead:
                found.append(list(seq))
            return
        prev = seq[-1] if seq else None
        for s in sorted(s_all - placed):
            if not after[s] <= placed:
                continue
            if s in right and prev not in right[s]:
                continue
            if prev in lead and s not in lead[prev]:
                continue
            if any(prev in g and not g <= placed and s not in g for g in parts):
                continue  # a group is left before it is complete
            if any(s in g and g & placed and prev not in g for g in parts):
                continue  # a group is entered twice
            place(seq + [s], placed | {s})

    place([], frozenset())
    assert found, steps
    return found


def accepted(keys, shapes, w):
    """The keys the test has always shown first, then every further valid
    order of the shapes (each a step list, optionally with groups)."""
    derived = []
    for shape in shapes:
        steps, groups = shape if isinstance(shape, tuple) else (shape, ())
        derived += valid_orders(steps, w, groups)
    derived_set = {tuple(o) for o in derived}
    for k in keys:
        assert tuple(k) in derived_set, ("a key the rules refuse", k)
    rest = sorted(derived_set - {tuple(k) for k in keys})
    return [list(k) for k in keys] + [list(o) for o in rest]


def r(a, b):
    return list(range(a, b + 1))


# ---------------------------------------------------------------- windows

def ch2():
    # 3, 4 and 5 cite what they use, so step 1 (ad = bc) may stand anywhere
    # before step 6, which uses it.
    w = Window(after={3: {2}, 4: {3}, 5: {4}, 6: {1, 5}, 7: {6}}, right={6: {1, 5}, 7: {6}})
    return [accepted([r(1, 7), [2, 3, 4, 5, 1, 6, 7]], [r(1, 7)], w)]


def ch3_1():
    # Two proofs: through the echelon form (a chain), or through Ax = 0:
    # the facts on A (1, 2, then 8) and those on B - C (9 and 10, then
    # 11, 12) are independent until 13 uses both.
    w = Window(after={2: {1}, 3: {2}, 4: {3}, 5: {4}, 6: {5}, 7: {6, 14}, 8: {2}, 11: {9, 10}, 12: {11},
                      13: {8, 12}, 14: {13}},
               right={2: {1}, 3: {2}, 4: {3}, 6: {5}, 7: {6, 14}, 12: {11}, 14: {13}})
    return [accepted([r(1, 7), [1, 2, 8, 9, 10, 11, 12, 13, 14, 7]], [r(1, 7), [1, 2, 8] + r(9, 14) + [7]], w)]


def ch3_2():
    # Step 8 announces the two systems; the two inclusions (10, 11 and
    # 12, 13, each with its own x_0) may come in either order.
    w = Window(after={2: {1}, 3: {2}, 4: {3}, 5: {1, 4}, 6: {5}, 7: {6, 8, 14}, 8: {1}, 9: {2}, 10: {8}, 11: {10},
                      12: {8}, 13: {9, 12}, 14: {11, 13}},
               right={3: {2}, 4: {3}, 5: {4}, 7: {6, 14}, 9: {2}, 11: {10}, 13: {12}, 14: {11, 13}})
    inclusions = [{10, 11}, {12, 13}]
    return [accepted([r(1, 7), [1, 8, 2, 9, 10, 11, 12, 13, 14, 7]], [r(1, 7), ([1, 8, 2] + r(9, 14) + [7], inclusions)],
                     w)]


def ch3_3():
    # Steps 3 and 5 are general facts, each wanted only by the step after it.
    w = Window(after={2: {1}, 4: {2, 3}, 6: {4, 5}, 7: {6}}, right={4: {2, 3}, 6: {4, 5}, 7: {6}})
    return [accepted([r(1, 7)], [r(1, 7)], w)]


def ch4_1():
    # Step 4 is the "since" of the step after it; steps 6 and 7 are the two
    # cases of step 5.
    w = Window(after={2: {1}, 3: {1, 2}, 5: {3, 4}, 6: {5}, 7: {5}, 8: {6, 7, 12, 13}, 10: {4, 9}, 11: {10},
                      12: {11}, 13: {10}},
               right={8: {6, 7, 12, 13}, 10: {4, 9}, 11: {10}, 12: {11}, 13: {10}},
               lead={4: {5, 10}, 5: {6, 7}})
    keys = [r(1, 8), [1, 2, 3, 4, 5, 7, 6, 8], [9, 4, 10, 11, 12, 8], [9, 4, 10, 13, 8]]
    return [accepted(keys, [r(1, 8), [9, 4, 10, 11, 12, 8], [9, 4, 10, 13, 8]], w)]


CH4_2_FIRST = [[1, 2, 3], [7, 8, 9, 10, 3], [7, 8, 9, 11, 12], [7, 8, 9, 11, 3]]
CH4_2_SECOND = [[4, 5, 6], [14, 15, 17, 19, 6], [14, 15, 18, 19, 6], [14, 16, 17, 19, 6], [14, 16, 18, 19, 6],
                [14, 16, 18, 20, 6]]


def ch4_2_keys():
    """The 44 orders the test has always shown, in their order."""
    x = [[10, 3], [11, 12], [11, 3]]
    y = [[15, 17, 19], [15, 18, 19], [16, 17, 19], [16, 18, 19], [16, 18, 20]]
    keys = [[1, 2, 3, 4, 5, 6]]
    keys += [[7, 8, 9] + a + [14] + b + [6] for a in x for b in y]
    keys += [[14] + b + [6, 7, 8, 9] + a for a in x for b in y]
    keys += [[1, 2, 3, 14] + b + [6] for b in y]
    keys += [[14] + b + [6, 1, 2, 3] for b in y]
    keys += [[7, 8, 9] + a + [4, 5, 6] for a in x]
    return keys


def ch4_2():
    # Each claim is proved as one piece; within a proof through a system the
    # two ranks are independent. Proving (2) by 4, 5, 6 uses (1).
    w = Window(after={2: {1}, 3: {2, 10, 11}, 4: {3, 12}, 5: {4}, 6: {5, 19, 20}, 8: {7}, 9: {7}, 10: {8, 9},
                      11: {8, 9}, 12: {11}, 15: {14}, 16: {14}, 17: {14}, 18: {14}, 19: {15, 16, 17, 18},
                      20: {16, 18}},
               right={2: {1}, 3: {2, 10, 11}, 5: {4}, 6: {5, 19, 20}, 10: {8, 9}, 11: {8, 9}, 12: {11},
                      19: {15, 16, 17, 18}, 20: {16, 18}})
    shapes = [(a + b, [set(a), set(b)]) for a in CH4_2_FIRST for b in CH4_2_SECOND]
    return [accepted(ch4_2_keys(), shapes, w)]


def ch4_3():
    # Step 1 (both systems in s unknowns) is used by 8 and 10; the two
    # inclusions, each with its own x_0, may come in either order.
    w = Window(after={3: {2}, 5: {4}, 7: {3, 6}, 8: {1, 5, 7}, 10: {1, 9}, 11: {10}, 12: {11}, 13: {12}, 14: {13}},
               right={3: {2}, 5: {4}, 8: {5, 7}, 12: {11}, 13: {12}})
    return [accepted([r(1, 8), r(9, 14)], [(r(1, 8), [{4, 5}, {6, 7}]), r(9, 14), [1] + r(9, 14)], w)]


def ch4_4():
    # One statement per subtracted index v; steps 1 and 2, 3 are
    # independent until 4 uses both.
    w = Window(after={3: {2}, 4: {1, 3}, 5: {4}, 6: {5}, 7: {6}, 19: {6}, 20: {6}, 8: {4}, 9: {8}, 10: {9},
                      11: {10}, 12: {10}, 13: {10}, 14: {9, 11, 12, 13}, 15: {14}, 16: {14}, 17: {14},
                      18: {15, 16, 17}},
               right={3: {2}, 4: {1, 3}, 7: {6}, 19: {6}, 20: {6}, 11: {10}, 12: {10}, 13: {10}, 15: {14}, 16: {14},
                      17: {14}, 18: {15, 16, 17}})
    out = []
    for v, (contra, column, rank) in enumerate([(7, 11, 15), (19, 12, 16), (20, 13, 17)], start=1):
        direct = [1, 2, 3, 4, 8, 9, 10, column, 14, rank, 18]
        out.append(accepted([r(1, 6) + [contra], direct], [r(1, 6) + [contra], direct], w))
    return out


def ch4_5():
    # Variant 5: the two inequalities in either order; variant 6: the
    # dimension (7) and the columns of B (8) in either order.
    w = Window(after={2: {1}, 3: {2}, 5: {3, 4}, 7: {6}, 8: {6}, 9: {7, 8}, 10: {9}, 11: {10}, 13: {12}, 14: {13},
                      15: {14}, 16: {15}, 17: {16}, 18: {16, 17}, 19: {18}},
               right={2: {1}, 3: {2}, 5: {3, 4}, 9: {7, 8}, 10: {9}, 11: {10}, 13: {12}, 15: {14}, 16: {15},
                      18: {16, 17}, 19: {18}})
    return [accepted([r(1, 5)], [r(1, 5)], w), accepted([r(6, 11)], [r(6, 11)], w),
            accepted([r(12, 19)], [r(12, 19)], w)]


def ch5_1():
    # Step 5 (the criterion) is used only by 9.
    w = Window(after={2: {1}, 3: {2}, 4: {3}, 5: {3}, 6: {3}, 7: {6}, 8: {7}, 9: {5, 8}},
               right={3: {2}, 8: {7}, 9: {5, 8}})
    return [accepted([r(1, 4)], [r(1, 4)], w), accepted([[1, 2, 3] + r(5, 9)], [[1, 2, 3] + r(5, 9)], w)]


def ch5_2():
    # The three leading principal minors are computed independently.
    w = Window(after={2: {1}, 3: {2}, 4: {3}, 6: {5}, 7: {5}, 8: {5}, 9: {6, 7, 8}}, right={3: {2}})
    return [accepted([r(1, 4), r(5, 9)], [r(1, 4), r(5, 9)], w)]


def ch5_3():
    # Statement 0: step 2 or step 3 alone proves the similarity that step 1
    # asks for. Statement 1: B alpha != 0 (9, 10) and the product (8) are
    # independent, and so is the eigenvalue 0 (13, 14). Statement 2: step
    # 17 is a general fact; 19 announces the proof 7..15.
    w = Window(after={2: {1}, 3: {1}, 4: {2, 3}, 8: {7}, 9: {7}, 10: {9}, 11: {8, 10}, 12: {11}, 14: {13},
                      15: {12, 14}, 18: {16, 17}, 19: {16}, 7: {19}, 13: {19}, 20: {15, 18}},
               right={4: {2, 3}, 10: {9}, 11: {8, 10}, 12: {11}, 14: {13}, 15: {12, 14}, 18: {16, 17}, 20: {15, 18}},
               lead={19: {7, 13}})
    same = [set(r(7, 12)), {13, 14}, set(r(7, 15))]
    s2 = [16, 17, 18, 19] + r(7, 15) + [20]
    return [accepted([r(1, 4)], [r(1, 4), [1, 2, 4], [1, 3, 4]], w),
            accepted([r(7, 15)], [(r(7, 15), same)], w),
            accepted([s2], [(s2, same)], w)]


def ch5_4():
    # Steps 2 and 3 both follow from 1; the three cases (4, 5, and 6 with
    # 7, 8, 9) stand together in any order, 7 and 8 as well.
    w = Window(after={2: {1}, 3: {1}, 4: {3}, 5: {3}, 6: {3}, 7: {6}, 8: {6}, 9: {2, 7, 8}}, right={9: {7, 8}},
               lead={6: {7, 8}})
    keys = [r(1, 9), [1, 2, 3, 4, 5, 6, 8, 7, 9], [1, 2, 3, 5, 4, 6, 7, 8, 9], [1, 2, 3, 5, 4, 6, 8, 7, 9]]
    return [accepted(keys, [(r(1, 9), [set(r(4, 9)), set(r(6, 9))])], w)]


def ch5_5():
    # Statement 0: the symmetry (1) and the square (2, 3) are independent.
    # Statement 1: 7, 8 with 9, and 10 are independent until 11 uses them.
    w = Window(after={3: {2}, 4: {1, 3}, 5: {4}, 7: {6}, 8: {6}, 9: {8}, 10: {6}, 11: {7, 9, 10}, 12: {11}},
               right={3: {2}, 4: {1, 3}, 5: {4}, 9: {8}, 11: {7, 9, 10}, 12: {11}})
    return [accepted([r(1, 5), [2, 3, 1, 4, 5]], [r(1, 5)], w), accepted([r(6, 12)], [r(6, 12)], w)]


# Per window, the accepted orders of each statement in the content's order.
WINDOWS = {
    "Frmch2t18": ch2, "Frmch3t18_1": ch3_1, "Frmch3t182": ch3_2, "Frmch3t18_3": ch3_3,
    "Frmch4T18_1": ch4_1, "Frmch4T18_2": ch4_2, "Frmch4T18_3": ch4_3, "Frmch4T18_4": ch4_4,
    "Frmch4T18_5": ch4_5, "Frmch5T18_1": ch5_1, "Frmch5T18_2": ch5_2, "Frmch5T18_3": ch5_3,
    "Frmch5T18_4": ch5_4, "Frmch5T18_5": ch5_5,
}


def statements(window):
    return WINDOWS[window]()


def key_text(orders):
    """A statement's orders as the content's key list: "1,2,3#2,3,1"."""
    return "#".join(",".join(map(str, o)) for o in orders)


def content_orders(path):
    """The accept lines of a content file, by statement."""
    out = []
    for line in open(path, encoding="utf-8"):
        if line.startswith("statement"):
            out.append([])
        elif line.startswith("accept "):
            out[-1].append([int(x) for x in line[7:].split(",")])
    return out


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--print":
        for i, orders in enumerate(statements(sys.argv[2])):
            print(f"# statement {i}: {len(orders)}")
            for o in orders:
                print("accept " + ",".join(map(str, o)))
        return
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.join(here, "..", "..", "resources", "proof")
    faults = 0
    for window in WINDOWS:
        listed = content_orders(os.path.join(folder, window + ".txt"))
        derived = statements(window)
        if listed != derived:
            faults += 1
            for i, (a, b) in enumerate(zip(listed, derived)):
                if a != b:
                    missing = [o for o in b if o not in a]
                    extra = [o for o in a if o not in b]
                    print(f"{window} statement {i}: missing {missing[:5]}, not valid {extra[:5]}"
                          + ("" if missing or extra else ", listed in another order"))
            if len(listed) != len(derived):
                print(f"{window}: {len(listed)} statements listed, {len(derived)} derived")
    counts = {w: [len(s) for s in statements(w)] for w in WINDOWS}
    print("accepted orders:", counts)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
