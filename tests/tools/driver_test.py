"""The sheet driver end to end on the start window: steps, dumps, errors."""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from quilora_driver import Driver  # noqa: E402

EXE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin/quilora-driver"


class DriverTest(unittest.TestCase):
    def setUp(self):
        self.d = Driver(EXE)

    def tearDown(self):
        self.d.close()

    def test_start_window_dump_names_and_twips(self):
        out = self.d.step({"show": "mainForm"})
        self.assertEqual(out[-1], {"ok": "show", "form": "mainForm", "loaded": True})
        ctl = self.d.dump("mainForm")
        self.assertEqual(ctl["mainForm"]["text"], "Quilora")
        tips = [ctl["Command1(%d)" % i]["tooltip"] for i in range(6)]
        self.assertEqual(tips, ["第一章测试题", "第二章测试题", "第三章测试题",
                                "第四章测试题", "第五章测试题", "综合测试题"])
        # 1024 x 768 pixels at 96 dpi: the first row lies at 2000 + 2h.
        self.assertEqual(ctl["Command1(0)"]["top"], 3530)
        self.assertEqual(ctl["Command1(0)"]["width"], 3615)
        self.assertEqual(ctl["Label1"]["tooltip"], "Varnholt简介")

    def test_dump_lists_every_text_a_student_sees(self):
        self.d.step({"show": "Form0"})
        self.d.step({"seed": 1})
        self.d.step({"click": "Form0.Command1"})
        rows = self.d.rows("Form0")
        unnamed = [r for r in rows if r["name"] == ""]
        self.assertIn({"parent": "Frame1", "text": "1.  排列"},
                      [{"parent": r["parent"], "text": r["text"]} for r in unnamed])
        self.assertTrue(all(r["text"] for r in unnamed))
        # A formula's markup is its text; named rows carry no parent.
        self.assertIn("\\alpha", self.d.dump("Form0")["OLECh1T16"]["text"])
        self.assertTrue(all("parent" not in r for r in rows if r["name"]))

    def test_clicks_open_windows_once(self):
        self.d.step({"show": "mainForm"})
        self.d.step({"click": "mainForm.Label1"})
        self.assertIn("Frmzhongxjj", self.d.step({"loaded": True})[0]["loaded"])
        self.d.step({"click": "mainForm.Command1(1)"})
        self.d.step({"click": "mainForm.Command1(1)"})
        loaded = self.d.step({"loaded": True})[0]["loaded"]
        self.assertEqual(loaded.count("Form20"), 1)
        self.d.step({"unload": "Form20"})
        self.assertNotIn("Form20", self.d.step({"loaded": True})[0]["loaded"])

    def test_bad_steps_answer_errors_and_the_driver_goes_on(self):
        bad = [
            {"click": "mainForm.Command1(9)"},
            {"click": "NotLoaded.Command1"},
            {"show": "NoSuchForm"},
            {"type": "mainForm.Label1", "text": "x"},
            {"press": "mainForm.Label1", "key": "NoSuchKey"},
            {"press": "mainForm.Label1", "key": "Return", "modifiers": ["Hyper"]},
            {"close": "NotLoaded"},
            {"clock": "25:61:00"},
            {"screenshot": "mainForm"},
            {"answer": ["Maybe"]},
            {"frobnicate": 1},
        ]
        self.d.step({"show": "mainForm"})
        for step in bad:
            out = self.d.step(step)
            self.assertIn("error", out[-1], step)
        # Still alive and answering.
        self.assertEqual(self.d.step({"seed": 5})[-1], {"ok": "seed"})

    def test_clock_moves_time_of_day_past_midnight(self):
        self.d.step({"clock": "23:59:50"})
        out = self.d.step({"advance_ms": 20000})
        self.assertEqual(out[-1]["time"], "00:00:10")


class QuitAtOnceTest(unittest.TestCase):
    """A process that ends as soon as it starts, or with only the start
    window shown, ends cleanly: the font list still being read then must not
    outlive the application."""

    def test_processes_that_end_at_once_end_cleanly(self):
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        for script in ["", '{"show":"mainForm"}\n'] * 12:
            run = subprocess.run([EXE], input=script, capture_output=True, text=True, env=env, timeout=60)
            self.assertEqual((run.returncode, run.stderr), (0, ""), script)


if __name__ == "__main__":
    unittest.main(verbosity=1)
