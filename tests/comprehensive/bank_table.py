"""The comprehensive bank table as the paper printer gives it
(`chzhpaper_cli --bank`), for the scripts that drive the window."""
import json
import subprocess


def read_bank(cli):
    """{k: {"boxes": ["TxtT2(i)", ...], "points": n, "area": a, "window": name}}
    for bank problems 1..46."""
    out = subprocess.run([cli, "--bank"], capture_output=True, text=True, check=True).stdout
    bank = {}
    for k, b in json.loads(out).items():
        first, final = b["boxes"]
        bank[int(k)] = dict(b, boxes=["TxtT2(%d)" % i for i in range(first, final + 1)])
    return bank
