#!/usr/bin/python3
"""Form0 driven as the program runs it: opened from the start window, a paper
generated, scrolled, declined once and submitted.

    form0_e2e.py PATH_TO_quilora-driver
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from quilora_driver import Driver, last, open_from_start  # noqa: E402


def main():
    d = Driver(sys.argv[1])
    try:
        assert open_from_start(d, 0, "Form0") == "线性代数第一章测试题"
        assert "Form0" in last(d.step({"loaded": True}))["loaded"]

        last(d.step({"seed": 7}))
        last(d.step({"click": "Form0.Command1"}))
        last(d.step({"type": "Form0.Text6", "text": "1"}))
        last(d.step({"advance_ms": 3120}))
        assert last(d.step({"get": "Form0.Label98"}))["text"] == "00:00:03"

        # The start window's button on an open test shows it unchanged.
        last(d.step({"click": "mainForm.Command1(0)"}))
        assert last(d.step({"get": "Form0.Text6"}))["text"] == "1"
        assert last(d.step({"get": "Form0.Command2"}))["enabled"]
        last(d.step({"advance_ms": 1000}))
        assert last(d.step({"get": "Form0.Label98"}))["text"] == "00:00:04"

        # A heading click gives the bar the focus; one notch scrolls the
        # desktop's three lines (Qt's default), each a large change of 500.
        last(d.step({"click": "Form0.Label86"}))
        bar = last(d.step({"get": "Form0.VScroll1"}))
        assert bar.get("focus"), bar
        last(d.step({"wheel": "Form0.Frame1", "delta": -120}))
        assert last(d.step({"get": "Form0.VScroll1"}))["value"] == bar["value"] + 3 * 500
        top = last(d.step({"scroll": "Form0.VScroll1", "value": "max"}))["value"]
        assert last(d.step({"get": "Form0.Frame1"}))["top"] == 1500 - top

        # No keeps everything; the next press asks again.
        last(d.step({"answer": ["No"]}))
        out = d.step({"click": "Form0.Command2"})
        box = [r["msgbox"] for r in out if "msgbox" in r]
        assert box and box[0]["title"] == "线性代数第1章自测题" and box[0]["answer"] == "No", out
        assert last(d.step({"get": "Form0.Text6"}))["text"] == "1"
        last(d.step({"answer": ["Yes"]}))
        out = d.step({"click": "Form0.Command2"})
        assert [r["msgbox"]["answer"] for r in out if "msgbox" in r] == ["Yes"], out
        total = last(d.step({"get": "Form0.Label5"}))["text"]
        assert total in ("0", "3"), total
        assert not last(d.step({"get": "Form0.Command2"}))["enabled"]
        assert last(d.step({"get": "Form0.Command15"}))["enabled"]
    finally:
        d.close()
    print("ok")


if __name__ == "__main__":
    main()
