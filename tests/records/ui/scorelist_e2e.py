"""The score report through the sheet driver, on the shared seed: a teacher's
one-student and class reports opened from the query screen, two reports side
by side, a student's own report, and the export read back with openpyxl."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
from records_e2e import HOSTILE, Records  # noqa: E402

SEED = os.path.join(os.path.dirname(__file__), "..", "seed", "seed.json")
NO_STUDENT = "查询的学生不存在或者此学生没有参加本章的考试！"
CH1 = ["学号", "姓名", "班级", "考试章节", "分数", "排列", "行列式定义", "行列式性质", "代数余子式", "行列式计算", "克莱姆法则", "几何题证明题"]
ZHANG_1 = ["2024001", "张三", "数学1班", "第一章", "85", "100%", "100%", "100%", "100%", "100%", "100%", "0%"]
ZHANG_2 = ["2024002", "张三", "数学1班", "第一章", "56", "100%", "77.27%", "50%", "0%", "64.29%", "42.86%", "66.67%"]
MISMATCH = "成绩与答卷不符"


def report(r, test, scope, name="", cls=""):
    r.run({"select": "FrmQuery.CboTest", "text": test})
    r.run({"select": "FrmQuery.CboScope", "text": scope})
    r.fill("FrmQuery", {"TxtQryName": name, "TxtQryClass": cls})
    before = set(r.loaded())
    r.run({"click": "FrmQuery.CmdScore"})
    opened = [w for w in r.loaded() if w not in before]
    assert len(opened) == 1 and opened[0].startswith("FrmScoreList"), opened
    return opened[0]


def grid(r, window):
    return r.grid(window)


def teacher(r):
    assert r.login("t1", "pw")
    one = report(r, "第一章", "个人", "张三", "数学1班")
    assert one == "FrmScoreList", one
    # Laid out from the 1024 x 768 screen of the driver (15360 x 11520 twips).
    d = r.d.dump(one)
    place = lambda n: [d[n][k] for k in ("left", "top", "width", "height")]  # noqa: E731
    assert d["FrmScoreList"]["text"] == "学生成绩报表"
    assert [d["FrmScoreList"]["width"], d["FrmScoreList"]["height"]] == [13960, 11120], d["FrmScoreList"]
    assert place("GrdTBL") == [100, 100, 13760, 9920], place("GrdTBL")
    assert place("CmdExit") == [11445, 10245, 1215, 375] and d["CmdExit"]["text"] == "退  出", d["CmdExit"]
    assert place("cmdBaobiao") == [10230, 10245, 1215, 375] and d["cmdBaobiao"]["text"] == "打  印"
    first = grid(r, one)
    # Namesakes of one class are both listed, told apart by the ID column.
    assert first == [CH1, [""] * 12, ZHANG_1, ZHANG_2], first

    r.boxes.clear()
    cls = report(r, "实验三", "班级", "", " 数学1班 ")
    assert cls == "FrmScoreList#2", cls
    assert grid(r, cls) == [
        ["学号", "姓名", "班级", "实验三", "分数"], [""] * 5,
        ["2024001", "张三", "数学1班", "实验三", "85"],
        ["2024002", "张三", "数学1班", "实验三", "86"],
        ["平均分", "", "", "实验三", "85.5"]], grid(r, cls)
    assert r.boxes == [], r.boxes
    # The first report still shows its own query.
    assert grid(r, one) == first

    # Export of the class report: the workbook holds the grid as shown, the
    # scores as numbers.
    r.export_equals_grid(cls, numeric_from=4)

    # A student the teacher does not reach reads as one without results.
    other = report(r, "第四章", "个人", "孙八", "数学2班")
    assert grid(r, other)[2:] == [], grid(r, other)
    assert r.boxes == [NO_STUDENT], r.boxes
    r.boxes.clear()

    # A class report with knowledge points and its average row.
    c1 = report(r, "第一章", "班级", "", "数学1班")
    rows = grid(r, c1)
    assert [row[0] for row in rows[2:]] == ["2024001", "2024002", "2024003", "平均分"], rows
    assert rows[-1] == ["平均分", "", "", "第一章", "80.33", "100%", "92.42%", "83.33%", "66.67%", "88.1%", "80.95%",
                        "55.56%"], rows[-1]
    # Its rates are percents in the workbook.
    r.export_equals_grid(c1, numeric_from=4)

    # A comprehensive 100 written into the table by hand has no paper that
    # gives it: shown as such, counted nowhere, and exported as that text.
    zh = report(r, "综合测试", "班级", "", "数学1班")
    rows = grid(r, zh)
    assert rows[3] == ["2024002", "张三", "数学1班", "综合测试", MISMATCH] + [""] * 6, rows
    assert rows[-1][:5] == ["平均分", "", "", "综合测试", "100"], rows[-1]
    r.export_equals_grid(zh, numeric_from=4)

    for w in (zh, c1, other, cls, one):
        r.run({"click": w + ".CmdExit"})
    r.run({"show": "FrmQuery"})
    left = [w for w in r.loaded() if w.startswith("FrmScoreList")]
    assert left == [], left

    # Hostile names and classes find nothing and change nothing.
    before = r.state()
    for h in HOSTILE:
        for test, scope, name, cls in (("第一章", "个人", h, "数学1班"), ("第一章", "个人", "张三", h), ("实验三", "班级", "", h)):
            w = report(r, test, scope, name, cls)
            assert grid(r, w)[2:] == [], (h, test, scope)
            r.run({"click": w + ".CmdExit"})
            r.run({"show": "FrmQuery"})
    assert r.state() == before
    r.no_sql_in_messages()
    r.logout()


def student(r):
    assert r.login("2024002", "pw")
    w = report(r, "第一章", "个人", "", "")
    # His own row only, not his namesake's, whatever the boxes say.
    assert grid(r, w) == [CH1, [""] * 12, ZHANG_2], grid(r, w)
    r.run({"click": w + ".CmdExit"})
    r.logout()

    # Logging out closes every report of that login, further instances too:
    # the next user finds none of them on screen.
    assert r.login("t1", "pw")
    report(r, "第一章", "个人", "张三", "数学1班")
    report(r, "第一章", "班级", "", "数学1班")
    r.logout()
    assert not [w for w in r.loaded() if w.startswith("FrmScoreList")], r.loaded()


def main(driver_exe, init_exe, tool_exe):
    r = Records(driver_exe, init_exe)
    try:
        subprocess.run([tool_exe, "seed", r.db, SEED], check=True)
        teacher(r)
        student(r)
    finally:
        r.close()
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
