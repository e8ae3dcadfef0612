"""Talks to build/bin/quilora-driver: send JSON steps, read JSON lines back."""
import json
import os
import subprocess


class Driver:
    def __init__(self, exe=None):
        exe = exe or os.environ.get("QUILORA_DRIVER", "build/bin/quilora-driver")
        env = dict(os.environ)
        env.setdefault("QT_QPA_PLATFORM", "offscreen")
        self.proc = subprocess.Popen([exe], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, env=env, text=True, encoding="utf-8")

    def step(self, obj):
        """Runs one step; returns every line it printed, up to its closing line."""
        self.proc.stdin.write(json.dumps(obj, ensure_ascii=False) + "\n")
        self.proc.stdin.flush()
        out = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError("driver ended")
            rec = json.loads(line)
            out.append(rec)
            if "ok" in rec or "error" in rec or "loaded" in rec and len(rec) == 1:
                return out
            if "form" in rec and "name" in rec and "dump" not in obj:
                return out  # a "get" answers with one control

    def dump(self, form):
        """Controls of a loaded form by name."""
        return {r["name"]: r for r in self.step({"dump": form}) if "name" in r}

    def rows(self, form):
        """Every row of a dump, unnamed pieces that show text included."""
        return [r for r in self.step({"dump": form}) if "name" in r]

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(timeout=30)
        self.proc.stdout.close()
