"""A login's rights follow the stored rows, through the sheet driver on the
shared seed: an administrator deleted, demoted or re-scoped while his
windows are open is refused at his next action, told why, and every window
of his login closes as at logout; nothing is written. Then two teacher
programs add users while two writers store results into the same file: no
row is lost or doubled."""
import os
import subprocess
import sys
import threading

sys.path.insert(0, os.path.dirname(__file__))
from userlist_e2e import UserList  # noqa: E402
from scorelist_e2e import report  # noqa: E402
from grades_e2e import ok, open_weights, type_weights  # noqa: E402
from quilora_driver import Driver, last  # noqa: E402

EXPIRED = "您的帐户已被删除或权限已改变，请重新登录！"

# What happens to t1 (level 1, prefix 2024) behind his back.
CHANGES = {
    "deleted": ["DELETE FROM user_info WHERE UserID = 't1'", "DELETE FROM admin_scope WHERE AdminID = 't1'"],
    "demoted": ["UPDATE user_info SET Ifadmin = 0 WHERE UserID = 't1'", "DELETE FROM admin_scope WHERE AdminID = 't1'"],
    "re-scoped": ["UPDATE admin_scope SET IDPrefix = '2024a' WHERE AdminID = 't1'"],
}


def action_list(r, form):
    r.run({"click": "FrmQuery.CmdUserList"})


def action_add(r, form):
    r.run({"click": "FrmQuery.CmdAddUser"})
    r.fill("FrmUserAdd", {"TxtID": "2024901", "TxtName": "新生", "TxtPWD": "pw", "TxtPWD2": "pw",
                          "TxtDepartment": "数学系", "TxtClass": "数学1班"})
    r.run({"click": "FrmUserAdd.CmdOK"})


def action_modify(r, form):
    r.click_id(form, "2024001")
    r.run({"click": form + ".CmdModify"})


def action_delete(r, form):
    r.click_id(form, "2024003")
    r.run({"answer": ["Yes"]})
    r.run({"click": form + ".CmdDelect"})


def action_class(r, form):
    r.fill(form, {"TxtClass": "计'A", "TxtDepartment": "数学系"})
    r.run({"answer": ["Yes"]})
    r.run({"click": form + ".CmdDeleteClass"})


def action_password(r, form):
    r.run({"click": "FrmQuery.CmdPassword"})
    r.fill("FrmPassword", {"TxtOldPWD": "pw", "TxtPWD": "pw2", "TxtPWD2": "pw2"})
    r.run({"click": "FrmPassword.CmdOK"})


ACTIONS = [action_list, action_add, action_modify, action_delete, action_class, action_password]


def expired_logins(r):
    for change, statements in CHANGES.items():
        for action in ACTIONS:
            r.fresh("t1")
            form = r.open_list("按系别", TxtQryDepartment="数学系")
            for s in statements:
                r.sql(s)
            before = r.state()
            r.boxes.clear()
            action(r, form)
            what = (change, action.__name__)
            assert r.boxes and r.boxes[-1] == EXPIRED, (what, r.boxes)
            assert r.loaded() == ["FrmLogin"], (what, r.loaded())
            assert r.state() == before, what
    # Unchanged, the same login goes on working.
    r.fresh("t1")
    form = r.open_list("按系别", TxtQryDepartment="数学系")
    action_modify(r, form)
    assert r.boxes[-1] == "修改信息成功！", r.boxes[-1]
    assert form in r.loaded()


def grade_table(r):
    w = open_weights(r, "无卷面无实验", "数学1班")
    type_weights(r, w, ["1", "0", "0", "0", "0", "0"])
    return ok(r, w)


def expired_exports(r):
    """t1's user list, class report and grade table are open when root
    deletes him: the print button of each is refused like any action,
    writes no workbook, and every window of his login closes."""
    for kind in ("user list", "class report", "grade table"):
        r.fresh("t1")
        windows = {"user list": r.open_list("按系别", TxtQryDepartment="数学系"),
                   "class report": report(r, "第一章", "班级", cls="数学1班"),
                   "grade table": grade_table(r)}
        assert all(windows.values()), windows
        for s in CHANGES["deleted"]:
            r.sql(s)
        before = r.state()
        workbook = os.path.join(r.dir, "expired.xlsx")
        r.run({"savefile": workbook})
        r.run({"preview": os.path.join(r.dir, "expired.pdf")})
        r.boxes.clear()
        r.run({"click": windows[kind] + ".cmdBaobiao"})
        assert r.boxes == [EXPIRED], (kind, r.boxes)
        assert r.loaded() == ["FrmLogin"], (kind, r.loaded())
        assert not os.path.exists(workbook) and r.state() == before, kind
        r.run({"savefile": ""})
        r.run({"preview": ""})


def teacher(driver_exe, actor, password, prefix, n, said):
    """A teacher program adding `n` students one after another."""
    d = Driver(driver_exe)
    try:
        def run(step):
            out = d.step(step)
            said.extend(rec["msgbox"]["text"] for rec in out if "msgbox" in rec)
            return last(out)
        run({"show": "FrmLogin"})
        run({"type": "FrmLogin.TxtID", "text": actor})
        run({"type": "FrmLogin.TxtPWD", "text": password})
        run({"click": "FrmLogin.CmdOK"})
        for i in range(n):
            run({"click": "FrmQuery.CmdAddUser"})
            for box, text in (("TxtID", "%s%03d" % (prefix, i)), ("TxtName", "学生%d" % i), ("TxtPWD", "pw"),
                              ("TxtPWD2", "pw"), ("TxtDepartment", "并发系"), ("TxtClass", "并发班")):
                run({"type": "FrmUserAdd." + box, "text": text})
            run({"click": "FrmUserAdd.CmdOK"})
            run({"click": "FrmUserAdd.CmdCancel"})
    finally:
        d.close()


def two_teachers_two_writers(r, driver_exe, tool_exe):
    r.restore()
    for uid in ("W1", "W2"):
        r.sql("INSERT INTO user_info (UserID, UserName, Pwd, Department, Class, Ifadmin) VALUES (?, ?, 'x', '并发系', '并发班', 0)",
              uid, uid)
    results = r.sql("SELECT COUNT(*) FROM exam_analyse_01")[0][0]
    users, n, stored = len(r.sql("SELECT UserID FROM user_info")), 40, 300
    said = [[], []]
    writers = [subprocess.Popen([tool_exe, "submit", r.db, uid, str(stored)], stderr=subprocess.PIPE, text=True)
               for uid in ("W1", "W2")]
    teachers = [threading.Thread(target=teacher, args=(driver_exe, actor, pw, prefix, n, said[k]))
                for k, (actor, pw, prefix) in enumerate((("root", "rootpw", "2024C"), ("s01", "pw", "2024D")))]
    for t in teachers:
        t.start()
    for t in teachers:
        t.join()
    for w in writers:
        assert w.wait(timeout=300) == 0, w.stderr.read()
    for k in range(2):
        assert said[k] == ["添加用户成功！"] * n, said[k][-3:]
    ids = [row[0] for row in r.sql("SELECT UserID FROM user_info")]
    assert len(ids) == users + 2 * n and len(set(ids)) == len(ids), len(ids)
    for prefix in ("2024C", "2024D"):
        assert sorted(i for i in ids if i.startswith(prefix)) == ["%s%03d" % (prefix, i) for i in range(n)]
    assert r.sql("SELECT COUNT(*) FROM exam_analyse_01")[0][0] == results + 2 * stored
    for uid in ("W1", "W2"):
        assert r.sql("SELECT COUNT(*) FROM exam_analyse_01 WHERE Userid = ?", uid)[0][0] == stored


def main(driver_exe, init_exe, tool_exe):
    r = UserList(driver_exe, init_exe, tool_exe)
    try:
        expired_logins(r)
        expired_exports(r)
        two_teachers_two_writers(r, driver_exe, tool_exe)
    finally:
        r.close()
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
