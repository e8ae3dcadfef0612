"""A chapter's paper printer (tests/tools/paper_cli.h) as the oracles use it.

Every oracle runs as `python3 SCRIPT PATH_TO_PRINTER [SEEDS]`: arguments()
reads that, read_papers() prints the papers of seeds 1..SEEDS, score() scores one
paper through `--score` with the box texts given.
"""
import json
import subprocess
import sys


def arguments(default=500):
    """The printer and the number of seeds from the command line."""
    return sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else default


def read_papers(cli, count, first=1):
    """The papers of seeds first .. first + count - 1, each as the printer's
    JSON object (seed, labels, keys and what the chapter adds)."""
    out = subprocess.run([cli, str(first), str(count)], capture_output=True, text=True, check=True).stdout
    found = [json.loads(line) for line in out.splitlines()]
    assert len(found) == count, (len(found), count)
    return found


def score(cli, seed, answers):
    """TScore, ZsdScore, total and marks of the paper of `seed` answered with
    {box: text}."""
    stdin = "".join(f"{box}={text}\n" for box, text in answers.items())
    out = subprocess.run([cli, "--score", str(seed)], input=stdin, capture_output=True, text=True, check=True)
    return json.loads(out.stdout)


def rank(m):
    """The rank of the sympy matrix m over the field of its entries: what
    m.rank() says, at a fraction of the cost when an oracle takes thousands."""
    from sympy.polys.matrices import DomainMatrix
    return DomainMatrix.from_Matrix(m).to_field().rank()


def box(i):
    """Answer box TxtT2(i)."""
    return f"TxtT2({i})"


def label(p, name, i=None):
    """The caption of label `name` (or of element i of the label array)."""
    return p["labels"][name if i is None else f"{name}({i})"]


def keys_of(cli, seed):
    """The answers the program's keys expect on the paper of `seed`."""
    return read_papers(cli, 1, first=seed)[0]["keys"]


def faults_of(papers, check):
    """What check(paper) finds on each paper, the paper's seed in front."""
    return [(p["seed"],) + f for p in papers for f in check(p)]


def box_keys(p, first, last):
    """The keys of the answer boxes TxtT2(first) .. TxtT2(last) on paper p."""
    return {box(i): p["keys"][box(i)] for i in range(first, last + 1) if box(i) in p["keys"]}


def report(faults, count, line="seed %s problem %s %s: program %r, oracle %r", most=30):
    """Prints the first `most` faults (all for None), each a tuple formatted
    by `line` (a %-format or a function), then the tally of `count` papers;
    returns the exit status."""
    for f in faults[:most]:
        print(line(f) if callable(line) else line % f)
    print(f"{count} papers, {len(faults)} disagreements")
    return 1 if faults else 0
