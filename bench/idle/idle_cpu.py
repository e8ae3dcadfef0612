#!/usr/bin/python3
"""CPU the real program uses while a student only looks: each chapter window
opened from the start window by a real click under Xvfb, then 5 seconds of
waiting before and after 生成试题. An idle window should cost next to
nothing (the clock's tick only); the target is at most 0.05 s of CPU in 5 s.

    idle_cpu.py [BUILD_BIN_DIR]     (needs Xvfb and xdotool)

Prints one line a window and exits 1 when a figure misses the target.
"""
import json
import os
import shutil
import subprocess
import sys
import time

BIN = sys.argv[1] if len(sys.argv) > 1 else "build/bin"
SCREEN = (1024, 768)
TARGET = 0.05  # CPU seconds in WAIT seconds
WAIT = 5.0
TWIPS_PER_PX = 15  # 96 dpi, as Xvfb reports it
CHAPTERS = [("Form0", "线性代数第一章测试题"), ("Form20", "线性代数第二章测试题"),
            ("Form30", "线性代数第三章测试题"), ("Form40", "线性代数第四章测试题"),
            ("Form50", "线性代数第五章测试题")]


def driver_rects(steps, names):
    """Pixel centres of controls, as the sheet driver lays them out for the
    same screen; the real program lays them out alike."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    lines = [json.dumps({"screen": list(SCREEN)})] + [json.dumps(s) for s in steps]
    out = subprocess.run([os.path.join(BIN, "quilora-driver")], input="\n".join(lines) + "\n",
                         capture_output=True, text=True, env=env, check=True).stdout
    found = {}
    for line in out.splitlines():
        r = json.loads(line)
        key = "%s.%s" % (r.get("form"), r.get("name"))
        if key in names:
            x = (r.get("winleft", r["left"]) + r["width"] / 2) / TWIPS_PER_PX
            y = (r.get("wintop", r["top"]) + r["height"] / 2) / TWIPS_PER_PX
            found[key] = (round(x), round(y))
    return found


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def idle_cpu(pid):
    before = cpu_seconds(pid)
    time.sleep(WAIT)
    return cpu_seconds(pid) - before


def xdo(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=30).stdout


def main():
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print("idle_cpu: needs %s (apt-get install xvfb xdotool)" % tool)
            return 2
    display = ":57"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "%dx%dx24" % SCREEN],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    os.environ["DISPLAY"] = display
    missed = False
    try:
        starts = driver_rects([{"show": "mainForm"}, {"dump": "mainForm"}],
                              {"mainForm.Command1(%d)" % i for i in range(5)})
        print("%-8s %22s %22s" % ("window", "CPU s, 5 s before paper", "CPU s, 5 s with paper"))
        for i, (form, caption) in enumerate(CHAPTERS):
            generate = "Command3" if form == "Form40" else "Command1"
            buttons = driver_rects([{"show": form}, {"get": form + "." + generate}], {form + "." + generate})
            prog = subprocess.Popen([os.path.join(BIN, "quilora")], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                xdo("search", "--sync", "--onlyvisible", "--name", "^Quilora$")
                time.sleep(0.5)
                x, y = starts["mainForm.Command1(%d)" % i]
                xdo("mousemove", str(x), str(y), "click", "1")
                xdo("search", "--sync", "--onlyvisible", "--name", "^%s$" % caption)
                time.sleep(1)
                empty = idle_cpu(prog.pid)
                x, y = buttons[form + "." + generate]
                xdo("mousemove", str(x), str(y), "click", "1")
                time.sleep(1)
                paper = idle_cpu(prog.pid)
            finally:
                prog.kill()
                prog.wait()
            missed = missed or empty > TARGET or paper > TARGET
            print("%-8s %22.2f %22.2f" % (form, empty, paper))
    finally:
        xvfb.kill()
        xvfb.wait()
    print("target: at most %.2f s of CPU in %.0f s of waiting" % (TARGET, WAIT))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
