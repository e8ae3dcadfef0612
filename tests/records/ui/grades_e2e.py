"""Grade weights and grade tables through the sheet driver, from the query
screen: the Enter chain, the weight check that keeps the entries, grade
tables side by side with their own weights and class, rights, and the
export read back."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
from records_e2e import Records  # noqa: E402

SEED = os.path.join(os.path.dirname(__file__), "..", "seed", "seed.json")
HEADER = ["学号", "姓名", "班级", "第一章", "第二章", "第三章", "第四章", "第五章", "综合测试", "总评成绩"]
CLASS1 = ["2024001", "2024002", "2024003", "2024006", "2024A05"]


def grid(r, name):
    return r.grid(name)


def get(r, path):
    return r.run({"get": path})


def open_weights(r, scheme, cls):
    before = set(r.loaded())
    r.run({"select": "FrmQuery.CboScheme", "text": scheme})
    r.fill("FrmQuery", {"TxtClass2": cls})
    r.run({"click": "FrmQuery.CmdGrade"})
    new = set(r.loaded()) - before
    assert len(new) == 1, (before, r.loaded())
    return new.pop()


def type_weights(r, form, weights):
    for k, w in enumerate(weights):
        r.run({"type": "%s.Text1(%d)" % (form, k), "text": w})


def ok(r, form):
    """OK of a weight window; returns the grade table it opened, if any."""
    before = set(r.loaded())
    r.run({"click": form + ".Command1"})
    new = set(r.loaded()) - before
    return new.pop() if new else None


def enter_chain_and_first_table(r):
    w = open_weights(r, "无卷面无实验", " 数学1班 ")
    assert w == "FrmPSCJ", w
    assert get(r, "FrmPSCJ")["text"] == "无卷面无实验"
    assert get(r, "FrmPSCJ.Label1")["text"] == "输入各部分所占权值："
    assert not get(r, "FrmPSCJ.Command1")["enabled"]
    weights = [" 0.5", "0.5", "0", "0", "0", "0"]
    for k, text in enumerate(weights):
        box = "FrmPSCJ.Text1(%d)" % k
        r.run({"type": box, "text": text})
        # Enter, or a line feed, hands the focus on; the last box to OK.
        r.run({"press": box, "key": "Return", "modifiers": ["Ctrl"] if k % 2 else []})
        following = "FrmPSCJ.Text1(%d)" % (k + 1) if k + 1 < len(weights) else "FrmPSCJ.Command1"
        assert get(r, following).get("focus"), (k, following)
        # OK waits until every box holds a number.
        assert get(r, "FrmPSCJ.Command1")["enabled"] == (k + 1 == len(weights)), k
    table = ok(r, "FrmPSCJ")
    assert table == "FrmPingShiChengJi", r.loaded()
    assert "FrmPSCJ" not in r.loaded()
    rows = grid(r, table)
    assert rows[0] == HEADER and rows[1] == [""] * 10, rows[:2]
    # Results their papers do not give (2024002's comprehensive 100,
    # 2024006's chapter 3) count for nothing.
    assert rows[2:] == [
        ["2024001", "张三", "数学1班", "85", "100", "", "", "", "100", "93"],
        ["2024002", "张三", "数学1班", "56", "40", "", "", "", "", "48"],
        ["2024003", "李四", "数学1班", "100", "", "85", "", "", "", ""],
        ["2024006", "赵六", "数学1班", "", "", "", "", "", "", ""],
        ["2024A05", "王五", "数学1班", "", "", "", "", "", "", ""],
    ], rows
    labels = [get(r, "%s.Label1(%d)" % (table, k))["text"] for k in range(8)]
    assert labels == ["章节:", "权值:"] + weights, labels
    return table


def wrong_sum_keeps_entries(r, first_table):
    w = open_weights(r, "无卷面无实验", "数学1班")
    type_weights(r, w, ["0.5", "0.4998", "0", "0", "0", "0"])
    out = r.d.step({"click": w + ".Command1"})
    shown = [x["msgbox"] for x in out if "msgbox" in x]
    assert len(shown) == 1 and shown[0]["title"] == "提示" and shown[0]["buttons"] == "OK", out
    assert "权值相加应等于1" in shown[0]["text"] and "0.9998" in shown[0]["text"], shown
    assert w in r.loaded() and get(r, w + ".Text1(1)")["text"] == "0.4998"
    for k, text in ((0, "-0.5"), (1, "1.5")):
        r.run({"type": "%s.Text1(%d)" % (w, k), "text": text})
    r.boxes.clear()
    assert ok(r, w) is None and "-0.5" in r.boxes[0], r.boxes
    # A weight is its box's whole text read as one number: a unit, a number
    # beyond any range or a control character is refused, naming the box.
    for text, said in (("0.5kg", "第一章的权值“0.5kg”不是一个数"), ("1e400", "第一章的权值为 1e400"),
                       ("1\t", "第一章的权值中含有不允许的字符")):
        type_weights(r, w, [text, "0.5", "0", "0", "0", "0"])
        r.boxes.clear()
        assert ok(r, w) is None and said in r.boxes[0], (text, r.boxes)
        assert get(r, w + ".Text1(0)")["text"] == text and get(r, w + ".Text1(0)").get("focus"), text
    # Corrected in place: a second table beside the first, with its own weights.
    type_weights(r, w, ["0", "1", "0", "0", "0", "0"])
    second = ok(r, w)
    assert second == "FrmPingShiChengJi#2", r.loaded()
    assert [row[9] for row in grid(r, second)[2:4]] == ["100", "40"]
    assert [row[9] for row in grid(r, first_table)[2:4]] == ["93", "48"]
    assert get(r, second + ".Label1(3)")["text"] == "1" and get(r, first_table + ".Label1(3)")["text"] == "0.5"
    return second


def weight_windows_keep_their_class(r):
    a = open_weights(r, "有卷面有实验", "数学1班")
    b = open_weights(r, "有卷面有实验", "数学2班")
    assert (a, b) == ("FrmZPCJ1", "FrmZPCJ1#2"), (a, b)
    for w in (a, b):
        # Experiment 3 alone (box 9).
        type_weights(r, w, ["0"] * 9 + ["1"] + ["0"] * 7)
    ta = ok(r, a)
    tb = ok(r, b)
    rows_a, rows_b = grid(r, ta), grid(r, tb)
    assert len(rows_a[0]) == 20 and rows_a[0][11] == "实验三", rows_a[0]
    assert [row[0] for row in rows_a[2:]] == CLASS1, rows_a
    assert [(row[11], row[19]) for row in rows_a[2:4]] == [("85", "85"), ("86", "86")], rows_a
    assert [row[0] for row in rows_b[2:]] == ["2025001", "20_5001"], rows_b
    for t in (ta, tb):
        r.run({"click": t + ".cmdExit"})
    assert ta not in r.loaded() and tb not in r.loaded()


def export_equals_grid(r, table):
    # The scores from the first part column on, after ID, name and class.
    r.export_equals_grid(table, numeric_from=3)


def cancel_opens_nothing(r):
    w = open_weights(r, "有卷面无实验", "数学1班")
    before = r.loaded()
    r.run({"click": w + ".Command2"})
    assert set(r.loaded()) == set(before) - {w}, r.loaded()


def rights(r):
    r.logout()
    assert r.login("t2", "pw")
    w = open_weights(r, "无卷面无实验", "数学2班")
    type_weights(r, w, ["1", "0", "0", "0", "0", "0"])
    t = ok(r, w)
    assert [row[0] for row in grid(r, t)[2:]] == ["20_5001"]
    r.run({"click": t + ".cmdExit"})
    r.logout()
    assert r.login("2024001", "pw")
    assert not r.d.dump("FrmQuery")["CmdGrade"]["visible"]
    r.logout()


def main(driver_exe, init_exe, tool_exe):
    r = Records(driver_exe, init_exe)
    try:
        subprocess.run([tool_exe, "seed", r.db, SEED], check=True, stdout=subprocess.DEVNULL)
        assert r.login("root", "rootpw")
        first = enter_chain_and_first_table(r)
        second = wrong_sum_keeps_entries(r, first)
        export_equals_grid(r, second)
        weight_windows_keep_their_class(r)
        cancel_opens_nothing(r)
        rights(r)
        r.no_sql_in_messages()
    finally:
        r.close()
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
