#!/usr/bin/python3
"""Form0 through the sheet driver: closing over a paper, and the wheel over
the sheet while an answer box has the focus.

    form0_window_e2e.py PATH_TO_quilora-driver
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from quilora_driver import Driver  # noqa: E402

EXE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin/quilora-driver"

CLOSE_QUESTION = "试卷尚未提交，关闭后已填写的答案将全部丢失。确定关闭吗？"
SUBMIT_QUESTION = "提交后就不能再修改了，确定提交吗？"

GENERATE = [{"seed": 7}, {"click": "Form0.Command1"}]
TYPE = [{"type": "Form0.Text6", "text": "1"}]
SUBMIT = [{"answer": ["Yes"]}, {"click": "Form0.Command2"}]


class Form0Case(unittest.TestCase):
    def setUp(self):
        self.d = Driver(EXE)
        self.run_step({"show": "Form0"})

    def tearDown(self):
        self.d.close()

    def restart(self):
        self.tearDown()
        self.setUp()

    def run_step(self, step):
        """The step's lines; a driver error fails the test."""
        out = self.d.step(step)
        self.assertFalse([r for r in out if "error" in r], (step, out))
        return out

    def get(self, path):
        return self.run_step({"get": path})[-1]

    def close_form(self):
        """The message boxes the close showed, and its closing line."""
        out = self.run_step({"close": "Form0"})
        return [r["msgbox"] for r in out if "msgbox" in r], out[-1]


class CloseTest(Form0Case):
    def test_close_asks_only_over_typed_unsubmitted_answers(self):
        # (what was done, answer queued for the close, question shown); each
        # ends with the window unloaded.
        cases = [
            ("before generate", [], None, False),
            ("generated, nothing typed", GENERATE, None, False),
            ("typed, then submitted", GENERATE + TYPE + SUBMIT, None, False),
            ("typed, close confirmed", GENERATE + TYPE, "Yes", True),
        ]
        for name, steps, answer, asks in cases:
            with self.subTest(name):
                self.restart()
                for step in steps:
                    self.run_step(step)
                if answer:
                    self.run_step({"answer": [answer]})
                boxes, done = self.close_form()
                self.assertEqual([b["text"] for b in boxes], [CLOSE_QUESTION] if asks else [])
                self.assertEqual(done, {"ok": "close", "form": "Form0", "loaded": False})
                self.assertNotIn("Form0", self.run_step({"loaded": True})[-1]["loaded"])

    def test_declined_close_keeps_window_answers_and_clock(self):
        for step in GENERATE + TYPE:
            self.run_step(step)
        self.run_step({"advance_ms": 3120})
        self.assertEqual(self.get("Form0.Label98")["text"], "00:00:03")

        self.run_step({"answer": ["No"]})
        boxes, done = self.close_form()
        self.assertEqual([(b["text"], b["buttons"], b["answer"]) for b in boxes],
                         [(CLOSE_QUESTION, "YesNo", "No")])
        self.assertTrue(done["loaded"])
        self.assertTrue(self.get("Form0")["visible"])
        self.assertEqual(self.get("Form0.Text6")["text"], "1")
        self.run_step({"advance_ms": 2000})
        self.assertEqual(self.get("Form0.Label98")["text"], "00:00:05")

        self.run_step({"answer": ["Yes"]})
        out = self.run_step({"click": "Form0.Command2"})
        self.assertEqual([r["msgbox"]["text"] for r in out if "msgbox" in r], [SUBMIT_QUESTION])
        self.assertFalse(self.get("Form0.Command2")["enabled"])
        self.assertIn(self.get("Form0.Label5")["text"], ("0", "3"))


class WheelTest(Form0Case):
    def test_wheel_over_sheet_scrolls_and_leaves_focus_in_answer_box(self):
        for step in GENERATE:
            self.run_step(step)
        self.assertTrue(self.run_step({"focus": "Form0.Text6"})[-1]["hasFocus"])
        # A notch: the desktop's three lines (Qt's default), each a large
        # change.
        page = 3 * self.get("Form0.VScroll1")["largechange"]
        # (under the mouse, notches down move the bar)
        for target, pages in [("Form0.Frame1", 1), ("Form0.Text6", 1), ("Form0.Picture1", 0)]:
            with self.subTest(target):
                before = self.get("Form0.VScroll1")["value"]
                self.run_step({"wheel": target, "delta": -120})
                self.assertEqual(self.get("Form0.VScroll1")["value"], before + pages * page)
                self.assertTrue(self.get("Form0.Text6").get("focus"))


if __name__ == "__main__":
    unittest.main(verbosity=1)
