"""What a teacher meets in the windows themselves, through the sheet driver,
on the shared seed: closing a secondary window by the window manager or by
Esc is its Cancel or Exit and leaves the query screen as it was (values and
place); closing a main window ends every window; Enter presses a dialog's
default button; after a success the focus is on the next entry's first box,
after an error on the box at fault; a window with a grid lays itself out
again when resized and keeps every control inside at its minimum; Qt's save
dialog speaks Chinese and starts where the last export went."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
from records_e2e import Records  # noqa: E402

SEED = os.path.join(os.path.dirname(__file__), "..", "seed", "seed.json")
QUERY = {"TxtQryID": "2024", "TxtQryName": "张三", "TxtQryDepartment": "数学系", "TxtQryClass": "数学1班",
         "TxtClass2": "数学2班"}
CHOICES = {"CboUserKind": "按姓名", "CboTest": "第三章", "CboScope": "班级", "CboScheme": "有卷面有实验"}


def query_screen(r):
    """The query screen's values, its place, and whether it shows."""
    d = r.d.dump("FrmQuery")
    values = {n: d[n]["text"] for n in list(QUERY) + list(CHOICES)}
    return values, (d["FrmQuery"]["left"], d["FrmQuery"]["top"]), d["FrmQuery"]["visible"]


def open_grade_table(r):
    r.run({"click": "FrmQuery.CmdGrade"})
    for k in range(17):
        r.run({"type": "FrmZPCJ1.Text1(%d)" % k, "text": "1" if k == 0 else "0"})
    r.run({"click": "FrmZPCJ1.Command1"})


# (how the query screen opens it, the window, a control of it that has the
#  focus when Esc is pressed)
SECONDARY = [
    ({"click": "FrmQuery.CmdAddUser"}, "FrmUserAdd", "TxtName"),
    ({"click": "FrmQuery.CmdPassword"}, "FrmPassword", "TxtPWD"),
    ({"click": "FrmQuery.CmdUserList"}, "FrmInfoList", "GrdTBL"),
    ({"click": "FrmQuery.CmdScore"}, "FrmScoreList", "CmdExit"),
    ({"click": "FrmQuery.CmdGrade"}, "FrmZPCJ1", "Text1(3)"),
    (open_grade_table, "frmZongPingChengJi1", "GrdTBL"),
]


def closing(r):
    """Every secondary window, closed by the close box and by Esc, is gone;
    the query screen shows with what was typed into it, where it was."""
    assert r.login("root", "rootpw")
    for box, text in CHOICES.items():
        r.run({"select": "FrmQuery." + box, "text": text})
    r.fill("FrmQuery", QUERY)
    start = query_screen(r)
    assert start[0] == QUERY | CHOICES and start[2], start
    for opener, window, control in SECONDARY:
        for how in ("close box", "Esc"):
            opener(r) if callable(opener) else r.run(opener)
            assert window in r.loaded(), (window, r.loaded())
            if how == "close box":
                r.run({"close": window})
            else:
                r.run({"press": "%s.%s" % (window, control), "key": "Escape"})
            assert r.loaded() == ["FrmQuery"], (window, how, r.loaded())
            assert query_screen(r) == start, (window, how, query_screen(r))
    # The main window: closing it closes every window of the program.
    r.run({"click": "FrmQuery.CmdUserList"})
    r.run({"close": "FrmQuery"})
    assert r.loaded() == [], r.loaded()
    # The login is a main window too: Esc leaves it, its close box ends it.
    r.run({"show": "FrmLogin"})
    r.run({"press": "FrmLogin.TxtID", "key": "Escape"})
    assert r.loaded() == ["FrmLogin"], r.loaded()
    for leave in ({"close": "FrmSettings"}, {"press": "FrmSettings.TxtPath", "key": "Escape"}):
        r.run({"click": "FrmLogin.CmdSettings"})
        r.run(leave)
        assert r.loaded() == ["FrmLogin"], (leave, r.loaded())
    r.run({"close": "FrmLogin"})
    assert r.loaded() == [], r.loaded()


def focus_of(r, form):
    return [n for n, c in r.d.dump(form).items() if c.get("focus")]


def enter(r, form, box):
    """Enter in `box`; returns the message boxes it brought."""
    out = r.d.step({"press": "%s.%s" % (form, box), "key": "Return"})
    assert not any("error" in x for x in out), out
    return [x["msgbox"]["text"] for x in out if "msgbox" in x]


# (boxes typed, level, message, the box with the focus afterwards)
ADD_USER = [
    ({"TxtID": "2024300", "TxtName": "新生"}, None, "添加用户成功！", "TxtID"),
    ({"TxtID": "2024001", "TxtName": "重号"}, None, "该学号已存在！", "TxtID"),
    ({"TxtID": "2024301", "TxtName": "新生", "TxtPWD2": "pw2"}, None, "两次输入的密码不一致！", "TxtPWD2"),
    ({"TxtID": "2024302", "TxtName": "长" * 41}, None, "姓名不能超过 40 个字符！", "TxtName"),
    ({"TxtID": "2024303", "TxtName": "新生", "TxtPWD": "", "TxtPWD2": ""}, None, "密码不能为空！", "TxtPWD"),
    ({"TxtID": "t9", "TxtName": "新老师"}, "一级管理员", "一级管理员必须有学号前缀！", "TxtPrefix"),
    ({"TxtID": "t9", "TxtName": "新老师", "TxtPrefix": "2024\u0001"}, "一级管理员", "学号前缀中含有不允许的字符！",
     "TxtPrefix"),
]


def keyboard(r):
    """Enter presses the default button; the focus after success and error."""
    # The login: Enter after the ID goes on to the password, then logs in.
    r.run({"show": "FrmLogin"})
    r.fill("FrmLogin", {"TxtID": "root", "TxtPWD": ""})
    assert enter(r, "FrmLogin", "TxtID") == [] and focus_of(r, "FrmLogin") == ["TxtPWD"]
    r.fill("FrmLogin", {"TxtPWD": "wrong"})
    assert enter(r, "FrmLogin", "TxtPWD") == ["学号或密码错误！"] and focus_of(r, "FrmLogin") == ["TxtPWD"]
    r.fill("FrmLogin", {"TxtPWD": "rootpw"})
    assert enter(r, "FrmLogin", "TxtPWD") == [] and "FrmQuery" in r.loaded()
    r.logout()
    # Adding users as the super administrator, each case from a fresh
    # window; Enter in the last box.
    assert r.login("s01", "pw")
    for values, level, message, focused in ADD_USER:
        r.run({"click": "FrmQuery.CmdAddUser"})
        typed = {"TxtID": "", "TxtName": "", "TxtPWD": "pw", "TxtPWD2": "pw", "TxtDepartment": "数学系",
                 "TxtClass": "数学3班"} | values
        if level:
            r.run({"select": "FrmUserAdd.CboLevel", "text": level})
        r.fill("FrmUserAdd", typed)
        said = enter(r, "FrmUserAdd", "TxtClass")
        assert said == [message], (values, said)
        assert focus_of(r, "FrmUserAdd") == [focused], (values, focus_of(r, "FrmUserAdd"))
        if message == "添加用户成功！":
            # The next student of the same class: his ID, name and passwords.
            dump = r.d.dump("FrmUserAdd")
            assert [dump[b]["text"] for b in ("TxtID", "TxtName", "TxtPWD", "TxtPWD2", "TxtClass")] == \
                ["", "", "", "", "数学3班"], dump
        r.run({"click": "FrmUserAdd.CmdCancel"})
    # A password: wrong old one, then right; Enter in the last box each time.
    r.run({"click": "FrmQuery.CmdPassword"})
    for old, message in (("nope", "原密码不正确！"), ("pw", "密码已修改。")):
        r.fill("FrmPassword", {"TxtOldPWD": old, "TxtPWD": "Neu#2", "TxtPWD2": "Neu#2"})
        assert enter(r, "FrmPassword", "TxtPWD2") == [message], r.boxes[-2:]
        assert focus_of(r, "FrmPassword") == ["TxtOldPWD"], focus_of(r, "FrmPassword")
    r.run({"click": "FrmPassword.CmdCancel"})
    r.logout()
    assert r.login("s01", "Neu#2")
    r.logout()


def inside(r, form, names):
    """Every control named lies wholly inside its window; returns the dump."""
    d = r.d.dump(form)
    width, height = d[form]["width"], d[form]["height"]
    for n in names:
        c = d[n]
        assert c["visible"], (form, n)
        assert c["winleft"] >= 0 and c["wintop"] >= 0, (form, n, c)
        assert c["winleft"] + c["width"] <= width + 1 and c["wintop"] + c["height"] <= height + 1, \
            (form, n, c, width, height)
    return d


def resizing(r):
    """A grade table at 700 x 500 and the lists at their smallest keep every
    control inside; the grid follows the window both ways."""
    assert r.login("root", "rootpw")
    r.run({"select": "FrmQuery.CboScheme", "text": "有卷面有实验"})
    r.fill("FrmQuery", {"TxtClass2": "数学1班"})
    open_grade_table(r)
    table = ["GrdTBL", "cmdBaobiao", "cmdExit", "Label1(0)", "Label1(1)", "PartLabels"]
    grids = []
    for size in ([700, 500], [1000, 700], [100, 100]):
        got = r.run({"resize": "frmZongPingChengJi1", "size": size})["size"]
        assert got == size or size == [100, 100], (size, got)
        grids.append(inside(r, "frmZongPingChengJi1", table)["GrdTBL"])
    assert grids[0]["width"] < grids[1]["width"] and grids[0]["height"] < grids[1]["height"], grids
    r.run({"click": "frmZongPingChengJi1.cmdExit"})
    for opener, form, names in (
            ("CmdUserList", "FrmInfoList",
             ["GrdTBL", "CmdDeleteClass", "CmdModify", "CmdDelect", "cmdBaobiao", "CmdExit"] +
             [b + suffix for b in ("TxtID", "TxtName", "TxtPWD", "TxtDepartment", "TxtClass", "TxtIf")
              for suffix in ("", "Label")]),
            ("CmdScore", "FrmScoreList", ["GrdTBL", "cmdBaobiao", "CmdExit"])):
        r.run({"click": "FrmQuery." + opener})
        r.run({"resize": form, "size": [100, 100]})
        inside(r, form, names)
        r.run({"close": form})
    r.logout()


def save_dialog(r):
    """Qt's save dialog in Chinese, offering the window's caption, in the
    folder of the last export."""
    assert r.login("root", "rootpw")
    r.fill("FrmQuery", {"TxtQryDepartment": "数学系"})
    r.run({"select": "FrmQuery.CboUserKind", "text": "按系别"})
    r.run({"click": "FrmQuery.CmdUserList"})
    d = r.run({"filedialog": "FrmInfoList"})
    assert d["title"] == "导出到 Excel 文件", d
    assert "保存(&S)" in d["buttons"] and "取消" in d["buttons"], d["buttons"]
    assert {"查找范围：", "文件名称(&N)：", "文件类型："} <= set(d["labels"]), d["labels"]
    for text in d["buttons"] + d["labels"]:
        assert not any(c.isascii() and c.isalpha() for c in text.replace("&N", "").replace("&S", "")), text
    assert os.path.basename(d["file"]) == "学生信息报表.xlsx", d["file"]
    folder = os.path.join(r.dir, "exports")
    os.makedirs(folder)
    r.run({"savefile": os.path.join(folder, "list.xlsx")})
    r.run({"preview": os.path.join(folder, "list.pdf")})
    r.run({"click": "FrmInfoList.cmdBaobiao"})
    assert os.path.exists(os.path.join(folder, "list.xlsx"))
    d = r.run({"filedialog": "FrmInfoList"})
    assert d["directory"] == os.path.realpath(folder), d
    # Cancelling the file still prints: the preview needs no file.
    r.run({"savefile": ""})
    r.run({"preview": os.path.join(folder, "again.pdf")})
    r.run({"click": "FrmInfoList.cmdBaobiao"})
    assert os.path.getsize(os.path.join(folder, "again.pdf")) > 0
    assert sorted(os.listdir(folder)) == ["again.pdf", "list.pdf", "list.xlsx"], os.listdir(folder)
    r.logout()


def set_up(driver_exe, init_exe):
    """On a database without users, Enter in the set-up creates root."""
    r = Records(driver_exe, init_exe)
    try:
        r.run({"show": "FrmSetup"})
        # Esc does not cancel the set-up: that would end the program.
        r.run({"press": "FrmSetup.TxtID", "key": "Escape"})
        assert r.loaded() == ["FrmSetup"], r.loaded()
        r.fill("FrmSetup", {"TxtID": "root", "TxtName": "王老师", "TxtPWD": "Root#1", "TxtPWD2": "Root#2"})
        assert enter(r, "FrmSetup", "TxtPWD2") == ["两次输入的密码不一致！"]
        assert focus_of(r, "FrmSetup") == ["TxtPWD2"]
        r.fill("FrmSetup", {"TxtPWD2": "Root#1"})
        assert enter(r, "FrmSetup", "TxtClass") == ["根帐户已创建。"]
        assert r.loaded() == ["FrmLogin"], r.loaded()
    finally:
        r.close()


def main(driver_exe, init_exe, tool_exe):
    set_up(driver_exe, init_exe)
    r = Records(driver_exe, init_exe)
    try:
        subprocess.run([tool_exe, "seed", r.db, SEED], check=True)
        closing(r)
        keyboard(r)
        resizing(r)
        save_dialog(r)
    finally:
        r.close()
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
