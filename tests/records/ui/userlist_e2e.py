"""The user list and its maintenance through the sheet driver, on the shared
seed: every role lists, modifies, deletes and deletes a class, allowed or
refused; a refusal leaves every table as it was, an allowed action changes
only its target's rows and brings only its own grid rows up to date."""
import json
import os
import shutil
import sqlite3
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
from records_e2e import HOSTILE, Records  # noqa: E402
from quilora_driver import last  # noqa: E402

SEED = os.path.join(os.path.dirname(__file__), "..", "seed", "seed.json")
PASSWORD = {"root": "rootpw"}
SUPER_ONLY = "只有超级管理员才能修改其他管理员信息！"
REFUSED = "您没有执行此操作的权限！"
QUESTION = "数据删除后将不能恢复，确认要删除当前数据吗？"
NOT_SELECTED = "请先在列表中点击要修改的用户，学号须与所选的行一致！"
CAPTIONS = ["", "学号", "密码", "姓名", "系别", "班级", "是否管理员"]
BOXES = ("TxtID", "TxtName", "TxtPWD", "TxtDepartment", "TxtClass", "TxtIf")

with open(SEED, encoding="utf-8") as f:
    SEEDED = json.load(f)
USERS = {u["id"]: u for u in SEEDED["users"]}


def reaches(actor, user):
    """Which stored users an administrator's list shows, from the rights
    table as documented."""
    a = USERS[actor]
    if a["level"] == 2 and actor == SEEDED["root"]:
        return True
    if a["level"] == 2:
        return user["level"] != 2 and user["id"].startswith(a["prefix"])
    if a["level"] == 1:
        return user["level"] == 0 and user["id"].startswith(a["prefix"])
    return False


class UserList(Records):
    def __init__(self, driver_exe, init_exe, tool_exe):
        super().__init__(driver_exe, init_exe)
        subprocess.run([tool_exe, "seed", self.db, SEED], check=True)
        self.shown = []
        self.pristine = os.path.join(self.dir, "seeded.sqlite")
        shutil.copy(self.db, self.pristine)

    def restore(self):
        """Back to the seed, logged out, no window but the login."""
        for w in self.loaded():
            self.run({"unload": w})
        # Through SQLite's backup, so no connection sees a file swapped under it.
        src, dst = sqlite3.connect(self.pristine), sqlite3.connect(self.db)
        try:
            src.backup(dst)
        finally:
            src.close()
            dst.close()

    def sql(self, q, *args):
        c = sqlite3.connect(self.db)
        try:
            with c:
                return c.execute(q, args).fetchall()
        finally:
            c.close()

    def state(self):
        """Schema and every row of every table."""
        c = sqlite3.connect(self.db)
        try:
            tables = [r[0] for r in c.execute("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")]
            schema = c.execute("SELECT type, name, sql FROM sqlite_master ORDER BY name").fetchall()
            rows = {t: sorted(map(repr, c.execute("SELECT * FROM " + t).fetchall())) for t in tables}
        finally:
            c.close()
        return schema, rows

    def run(self, step):
        out = self.d.step(step)
        for rec in out:
            if "msgbox" in rec:
                self.boxes.append(rec["msgbox"]["text"])
                self.shown.append(rec["msgbox"])
        return last(out)

    def fresh(self, uid):
        """The seed again, with `uid` logged in on the query screen."""
        self.restore()
        assert self.login(uid, PASSWORD.get(uid, "pw")), uid

    def open_list(self, kind, **values):
        """The list of one query from the query screen; returns its key."""
        before = set(self.loaded())
        self.run({"select": "FrmQuery.CboUserKind", "text": kind})
        boxes = {"TxtQryID": "", "TxtQryName": "", "TxtQryDepartment": "", "TxtQryClass": ""}
        boxes.update(values)
        self.fill("FrmQuery", boxes)
        self.run({"click": "FrmQuery.CmdUserList"})
        new = [w for w in self.loaded() if w not in before]
        assert len(new) == 1, new
        return new[0]

    def ids(self, form):
        return [row[1] for row in self.grid(form)[2:]]

    def click_id(self, form, uid):
        row = self.ids(form).index(uid) + 2
        self.run({"gridclick": form + ".GrdTBL", "row": row, "col": 1})

    def boxes_of(self, form):
        dump = self.d.dump(form)
        return {b: dump[b]["text"] for b in BOXES}

    def rows_without(self, ids):
        """Every table's rows that do not belong to `ids`."""
        schema, rows = self.state()
        keep = {}
        for t, rs in rows.items():
            keep[t] = [r for r in rs if not any(repr(i) in r for i in ids)]
        return schema, keep

    def user(self, uid):
        rows = self.sql("SELECT UserName, Department, Class, Ifadmin, Pwd FROM user_info WHERE UserID = ?", uid)
        return rows[0] if rows else None

    def last_box(self):
        return self.boxes[-1] if self.boxes else None


def listing(r):
    """Each role lists the department: exactly the users he reaches, in ID
    order; a student gets no list."""
    for actor in ("root", "s01", "a2", "t1", "t2"):
        r.fresh(actor)
        form = r.open_list("按系别", TxtQryDepartment=" 数学系 ")
        grid = r.grid(form)
        assert grid[0] == CAPTIONS and grid[1] == [""] * 7, grid[:2]
        want = sorted(u["id"] for u in SEEDED["users"] if u["department"] == "数学系" and reaches(actor, u))
        assert r.ids(form) == want, (actor, r.ids(form), want)
        for row in grid[2:]:
            u = USERS[row[1]]
            assert row == ["", u["id"], "******", u["name"], u["department"], u["class"], "√" if u["level"] else "×"], row
        dump = r.d.dump(form)
        assert dump["TxtPWD"]["enabled"] == (actor == "root"), actor
        r.run({"unload": form})
    # A row click fills the boxes, never with a password.
    r.fresh("root")
    form = r.open_list("按学号", TxtQryID="t1")
    r.click_id(form, "t1")
    assert r.boxes_of(form) == {"TxtID": "t1", "TxtName": "李老师", "TxtPWD": "", "TxtDepartment": "数学系",
                                "TxtClass": "", "TxtIf": "是"}, r.boxes_of(form)
    r.run({"gridclick": form + ".GrdTBL", "row": 1, "col": 3})
    assert r.boxes_of(form) == dict.fromkeys(BOXES, "") | {"TxtIf": "否"}
    # A student: no list button, and the window itself refuses him.
    r.fresh("2024001")
    assert not r.d.dump("FrmQuery")["CmdUserList"]["visible"]
    before = r.state()
    r.run({"show": "FrmInfoList"})
    assert r.last_box() == REFUSED, r.boxes[-3:]
    assert len(r.grid("FrmInfoList")) == 2 and not r.d.dump("FrmInfoList")["TxtPWD"]["enabled"]
    assert r.state() == before


# (actor, target, listed: the row is clicked in a list, else the ID is typed
#  into an empty list, expected message). A modify acts on the highlighted
#  row only: a typed ID that no row shows is refused before the rights are.
MODIFY = [
    ("root", "2024003", True, "修改信息成功！"),
    ("root", "root", True, "修改信息成功！"),
    ("root", "s01", True, SUPER_ONLY),
    ("s01", "2024a1", True, "修改信息成功！"),
    ("s01", "a2", False, NOT_SELECTED),
    ("a2", "2024003", True, "修改信息成功！"),
    ("a2", "2024a1", True, SUPER_ONLY),
    ("a2", "3001", False, NOT_SELECTED),
    ("t1", "2024003", True, "修改信息成功！"),
    ("t1", "3001", False, NOT_SELECTED),
    ("t1", "t2", False, NOT_SELECTED),
    ("t2", "20_5001", True, "修改信息成功！"),
    ("t2", "2025001", False, NOT_SELECTED),
    ("2024001", "2024001", False, NOT_SELECTED),
    ("t1", "2024999", False, NOT_SELECTED),
]


def typed_boxes(r, form, target):
    u = USERS.get(target, {"name": "某", "department": "数学系", "class": "", "level": 0})
    r.fill(form, {"TxtID": target, "TxtName": u["name"], "TxtPWD": "", "TxtDepartment": u["department"],
                  "TxtClass": u["class"], "TxtIf": "是" if u["level"] else "否"})


def modify(r):
    for actor, target, listed, message in MODIFY:
        r.fresh(actor)
        if listed:
            form = r.open_list("按学号", TxtQryID=target)
            r.click_id(form, target)
        else:
            form = "FrmInfoList"
            r.run({"show": form})
            typed_boxes(r, form, target)
        grid = r.grid(form)
        before = r.state()
        others = r.rows_without([target])
        r.run({"type": form + ".TxtName", "text": "新名字"})
        r.run({"click": form + ".CmdModify"})
        assert r.last_box() == message, (actor, target, r.boxes[-2:])
        if message == "修改信息成功！":
            assert r.user(target)[0] == "新名字"
            assert r.rows_without([target]) == others, (actor, target)
            row = r.ids(form).index(target) + 2
            want = [c[:] for c in grid]
            want[row][3] = "新名字"
            assert r.grid(form) == want, (actor, target)
        else:
            assert r.state() == before, (actor, target)
            assert r.grid(form) == grid
    # Root, named super administrator, keeps a level-2 administrator's
    # level; his password box writes a new hash only when it holds text.
    r.restore()
    r.sql("UPDATE quilora_meta SET MetaValue = 'root' WHERE MetaKey = 'SuperAdminID'")
    assert r.login("root", "rootpw")
    form = r.open_list("按学号", TxtQryID="a2")
    hash_before = r.user("a2")[4]
    for password, changed in (("", False), ("　", False), ("Neu#1", True)):
        r.click_id(form, "a2")
        r.run({"type": form + ".TxtPWD", "text": password})
        r.run({"click": form + ".CmdModify"})
        assert r.last_box() == "修改信息成功！", r.boxes[-2:]
        assert r.user("a2")[3] == 2
        assert (r.user("a2")[4] != hash_before) == changed, password
        assert r.d.dump(form)["TxtPWD"]["text"] == ""
    assert r.user("a2")[4].startswith("$argon2id$")
    r.run({"unload": form})
    r.logout()
    assert r.login("a2", "Neu#1")


# (actor, target, expected message)
DELETE = [
    ("root", "2024003", "删除用户成功！"),
    ("root", "s01", SUPER_ONLY),
    ("s01", "2024a1", "删除用户成功！"),
    ("a2", "2024a1", SUPER_ONLY),
    ("a2", "2024003", "删除用户成功！"),
    ("t1", "2024003", "删除用户成功！"),
    ("t2", "20_5001", "删除用户成功！"),
]


def delete(r):
    for actor, target, message in DELETE:
        r.fresh(actor)
        form = r.open_list("按学号", TxtQryID=target)
        r.click_id(form, target)
        before, grid = r.state(), r.grid(form)
        # No changes nothing.
        r.run({"answer": ["No"]})
        r.run({"click": form + ".CmdDelect"})
        assert r.last_box() == QUESTION and r.state() == before and r.grid(form) == grid
        others = r.rows_without([target])
        r.run({"answer": ["Yes"]})
        r.run({"click": form + ".CmdDelect"})
        assert r.last_box() == message, (actor, target, r.boxes[-2:])
        if message == "删除用户成功！":
            assert r.user(target) is None
            assert r.rows_without([target]) == others
            assert r.ids(form) == [] and len(r.grid(form)) == 2
            assert r.boxes_of(form) == dict.fromkeys(BOXES, "")
        else:
            assert r.state() == before and r.grid(form) == grid
    # The ID typed decides, and it must be the selected row's: another
    # clicked row is never the one removed.
    r.fresh("s01")
    form = r.open_list("按班级和系别", TxtQryClass="数学1班", TxtQryDepartment="数学系")
    ids = r.ids(form)
    assert ids == ["2024001", "2024002", "2024003", "2024A05", "2024a1"], ids
    before = r.state()
    for typed in ("2024001", "3001", "", "2024003 x"):
        r.click_id(form, "2024003")
        r.run({"type": form + ".TxtID", "text": typed})
        r.run({"click": form + ".CmdDelect"})
        assert r.last_box() != QUESTION and r.state() == before and r.ids(form) == ids, typed
    r.click_id(form, "2024002")
    r.run({"type": form + ".TxtID", "text": " 2024002　"})
    r.run({"answer": ["Yes"]})
    r.run({"click": form + ".CmdDelect"})
    assert r.last_box() == "删除用户成功！"
    assert r.ids(form) == ["2024001", "2024003", "2024A05", "2024a1"], r.ids(form)
    assert r.user("2024002") is None and r.user("2024001") is not None
    # A student's window deletes nothing, whatever he types.
    r.fresh("2024001")
    r.run({"show": "FrmInfoList"})
    before = r.state()
    typed_boxes(r, "FrmInfoList", "2024002")
    for button in ("CmdDelect", "CmdDeleteClass", "CmdModify"):
        r.run({"click": "FrmInfoList." + button})
        assert r.state() == before, button


# (actor, class, department, deleted IDs or the refusal)
CLASSES = [
    ("s01", "数学1班", "数学系", ["2024001", "2024002", "2024003", "2024A05", "2024a1"]),
    ("s01", "数学1班", "物理系", ["2024006"]),
    ("t1", "计'A", "数学系", ["2024004"]),
    ("root", "数学1班", "数学系", SUPER_ONLY),
    ("a2", "数学1班", "数学系", SUPER_ONLY),
    ("t1", "数学1班", "数学系", SUPER_ONLY),
    ("t2", "数学2班", "数学系", REFUSED),
]


def class_named(cls, dept):
    return "%s班级“%s”" % (dept, cls)


def class_question(actor, cls, dept):
    """The question names the class and how many of its users the actor sees."""
    n = sum(1 for u in SEEDED["users"] if u["class"] == cls and u["department"] == dept and reaches(actor, u))
    return "%s共 %d 人，删除后他们的信息和成绩都将不能恢复。确认要删除这个班级吗？" % (class_named(cls, dept), n)


def delete_class(r):
    for actor, cls, dept, gone in CLASSES:
        r.fresh(actor)
        form = r.open_list("按系别", TxtQryDepartment="数学系")
        grid = r.grid(form)
        before, others = r.state(), r.rows_without(gone if isinstance(gone, list) else [])
        r.fill(form, {"TxtClass": cls, "TxtDepartment": dept})
        r.run({"answer": ["No"]})
        r.run({"click": form + ".CmdDeleteClass"})
        assert r.last_box() == class_question(actor, cls, dept) and r.state() == before, r.boxes[-2:]
        r.run({"answer": ["Yes"]})
        r.run({"click": form + ".CmdDeleteClass"})
        if isinstance(gone, list):
            assert r.last_box() == "已删除%s。" % class_named(cls, dept), (actor, cls, r.boxes[-2:])
            assert r.rows_without(gone) == others and all(r.user(i) is None for i in gone)
            assert r.grid(form) == [row for row in grid if row[1] not in gone or dept != "数学系"], (actor, cls)
        else:
            assert r.last_box() == gone, (actor, cls, r.boxes[-2:])
            assert r.state() == before and r.grid(form) == grid
    # A class the actor finds nobody in is not asked about.
    r.fresh("t1")
    form = r.open_list("按系别", TxtQryDepartment="数学系")
    before = r.state()
    for cls, dept in (("数学9班", "数学系"), ("数学2班", "数学系"), ("数学1班", "")):
        r.fill(form, {"TxtClass": cls, "TxtDepartment": dept})
        r.run({"click": form + ".CmdDeleteClass"})
        assert r.shown[-1]["buttons"] == "OK" and class_named(cls, dept) in r.last_box(), r.shown[-1]
        assert r.d.dump(form)["TxtClass"].get("focus"), cls
    assert r.state() == before


def defaults_keep_the_data(r):
    """Enter on either deletion question answers 否: nothing is deleted."""
    r.fresh("s01")
    form = r.open_list("按班级和系别", TxtQryClass="数学1班", TxtQryDepartment="数学系")
    before, grid = r.state(), r.grid(form)
    for button in ("CmdDelect", "CmdDeleteClass"):
        r.click_id(form, "2024003")
        out = r.d.step({"click": form + "." + button})
        asked = [x["msgbox"] for x in out if "msgbox" in x]
        assert len(asked) == 1 and asked[0]["buttons"] == "YesNo", asked
        assert asked[0].get("unanswered") and asked[0]["answer"] == "No", asked
        assert r.state() == before and r.grid(form) == grid, button


def highlighted_row(r):
    """The boxes follow the highlighted row, by mouse or keyboard, and a
    modify changes that row's user or nobody."""
    r.fresh("s01")
    form = r.open_list("按班级和系别", TxtQryClass="数学1班", TxtQryDepartment="数学系")
    ids = r.ids(form)
    # (row clicked, keys pressed on the grid, the ID then highlighted)
    moves = [("2024003", ["Up", "Up"], "2024001"), ("2024001", ["Down"], "2024002"),
             ("2024a1", ["Up"], "2024A05"), ("2024001", ["PageDown"], "2024a1")]
    for clicked, keys, now in moves:
        r.click_id(form, clicked)
        for k in keys:
            r.run({"press": form + ".GrdTBL", "key": k})
        boxes = r.boxes_of(form)
        assert boxes["TxtID"] == now and boxes["TxtName"] == USERS[now]["name"], (clicked, keys, boxes)
    # Click A, Down, rename: the row below is renamed, A stays as it was.
    r.click_id(form, "2024001")
    r.run({"press": form + ".GrdTBL", "key": "Down"})
    a = r.user("2024001")
    r.run({"type": form + ".TxtName", "text": "改名"})
    r.run({"click": form + ".CmdModify"})
    assert r.last_box() == "修改信息成功！", r.boxes[-2:]
    assert r.user("2024002")[0] == "改名" and r.user("2024001") == a
    assert r.grid(form)[3][3] == "改名" and r.grid(form)[2][3] == "张三"
    # Boxes that no longer match the highlighted row change nobody.
    r.click_id(form, "2024001")
    before = r.state()
    for box, text in (("TxtID", "2024003"), ("TxtID", "")):
        r.click_id(form, "2024001")
        r.run({"type": form + "." + box, "text": text})
        r.run({"type": form + ".TxtName", "text": "不该改"})
        r.run({"click": form + ".CmdModify"})
        assert r.last_box() == NOT_SELECTED and r.state() == before, (box, text)
    assert r.ids(form) == ids


def hostile(r):
    """Hostile texts in the six boxes: a modify stores exactly the trimmed
    text in its target's row or refuses; deletions find nothing."""
    for actor in ("root", "s01"):
        r.fresh(actor)
        form = r.open_list("按学号", TxtQryID="2024003")
        for h in HOSTILE:
            for box in BOXES:
                r.click_id(form, "2024003")
                before, others = r.state(), r.rows_without(["2024003"])
                hash_before = r.user("2024003")[4]
                r.run({"type": "%s.%s" % (form, box), "text": h})
                r.run({"click": form + ".CmdModify"})
                assert r.rows_without(["2024003"]) == others, (actor, box, h)
                if r.last_box() != "修改信息成功！":
                    assert r.state() == before, (actor, box, h)
                else:
                    assert box not in ("TxtID", "TxtIf"), (box, h)
                    stored = r.user("2024003")
                    col = {"TxtName": 0, "TxtDepartment": 1, "TxtClass": 2}.get(box)
                    if col is not None:
                        assert stored[col] == h.strip(" \u3000"), (stored, h)
                    new_hash = box == "TxtPWD" and actor == "root" and h.strip(" \u3000") != ""
                    assert (stored[4] != hash_before) == new_hash, (actor, box, h)
                    r.fresh(actor)
                    form = r.open_list("按学号", TxtQryID="2024003")
            # Deletions by a hostile ID, class or department find nobody.
            for box, button in (("TxtID", "CmdDelect"), ("TxtClass", "CmdDeleteClass"),
                                ("TxtDepartment", "CmdDeleteClass")):
                r.click_id(form, "2024003")
                r.run({"type": "%s.%s" % (form, box), "text": h})
                before, asked = r.state(), len(r.shown)
                r.run({"click": "%s.%s" % (form, button)})
                assert r.state() == before, (actor, button, box, h)
                assert all(b["buttons"] == "OK" for b in r.shown[asked:]), (actor, button, box, h)
        # The messages that quote what was typed, an ID or a class, say
        # nothing more.
        r.boxes = [b for b in r.boxes if not b.startswith(("没有学号为 ", "班级中没有您可以删除的用户："))]
        r.no_sql_in_messages()
    # The list's query values: only exact matches, within the reach of t2
    # (whose prefix holds "_").
    r.fresh("t2")
    before = r.state()
    for h in HOSTILE + ["2025001", "20%", "20_5%"]:
        for kind, box in (("按学号", "TxtQryID"), ("按姓名", "TxtQryName"), ("按系别", "TxtQryDepartment"),
                          ("按班级和系别", "TxtQryClass")):
            form = r.open_list(kind, **{box: h})
            assert r.ids(form) == [], (h, kind, r.ids(form))
            r.run({"unload": form})
    form = r.open_list("按系别", TxtQryDepartment="数学系")
    assert r.ids(form) == ["20_5001"], r.ids(form)
    assert r.state() == before


def export_and_side_by_side(r):
    r.fresh("root")
    first = r.open_list("按系别", TxtQryDepartment="数学系")
    second = r.open_list("按姓名", TxtQryName="张三")
    assert (first, second) == ("FrmInfoList", "FrmInfoList#2"), (first, second)
    assert r.ids(second) == ["2024001", "2024002"]
    # Each keeps its own query and acts on its own grid.
    grid_first = r.grid(first)
    r.click_id(second, "2024002")
    r.run({"type": second + ".TxtName", "text": "张三二"})
    r.run({"click": second + ".CmdModify"})
    assert r.last_box() == "修改信息成功！"
    assert r.grid(second)[3][3] == "张三二" and r.grid(first) == grid_first
    for form in (first, second):
        ws = r.export_equals_grid(form)
        grid = r.grid(form)
        assert all(ws.cell(row=i + 3, column=3).value == "******" for i in range(2, len(grid)))
    r.run({"click": second + ".CmdExit"})
    assert first in r.loaded() and second not in r.loaded(), r.loaded()
    # The first window's exit leaves the query screen.
    r.run({"click": first + ".CmdExit"})
    assert first not in r.loaded() and "FrmQuery" in r.loaded(), r.loaded()


def main(driver_exe, init_exe, tool_exe):
    r = UserList(driver_exe, init_exe, tool_exe)
    try:
        listing(r)
        modify(r)
        highlighted_row(r)
        delete(r)
        defaults_keep_the_data(r)
        delete_class(r)
        export_and_side_by_side(r)
        hostile(r)
        r.no_sql_in_messages()
        # The questions before a deletion, and the list's own messages.
        for box in r.shown:
            if box["buttons"] == "YesNo":
                assert box["title"] == "删除数据", box
            elif box["text"] != "请选择查询类型！":
                assert (box["title"], box["buttons"]) == ("提示", "OK"), box
    finally:
        r.close()
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
