"""The teacher program through the sheet driver: set-up, login, adding
users, the user list within an administrator's reach, export and preview,
and every typed box against hostile texts."""
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
from quilora_driver import Driver, last  # noqa: E402

HOSTILE = [
    "' OR '1'='1", "'; DROP TABLE user_info;--", '" OR ""="', "%", "_", "[a]%", "\\", "root' --",
    "a\u0000b", "x" * 10000, "\u3000", "\u202eroot", "1; DELETE FROM exam_analyse_01", "!%",
    "*/ SELECT 1 /*", "$argon2id$v=19$m=65536,t=2,p=1$c29tZXNhbHQ$aGFzaA",
]
SQL_WORDS = ("SELECT", "DELETE", "INSERT", "UPDATE", "DROP", "user_info", "WHERE")


class Records:
    def __init__(self, driver_exe, init_exe):
        self.dir = tempfile.mkdtemp()
        os.environ["XDG_CONFIG_HOME"] = os.path.join(self.dir, "config")
        os.environ["XDG_DATA_HOME"] = os.path.join(self.dir, "data")
        os.environ["QUILORA_FAST_HASH"] = "1"
        subprocess.run([init_exe, "--init-db"], check=True, stdout=subprocess.DEVNULL)
        self.db = os.path.join(self.dir, "data", "quilora", "records.sqlite")
        ini = os.path.join(self.dir, "config", "quilora", "records.ini")
        assert oct(os.stat(ini).st_mode & 0o777) == "0o600", oct(os.stat(ini).st_mode)
        self.d = Driver(driver_exe)
        self.boxes = []

    def run(self, step):
        out = self.d.step(step)
        for r in out:
            if "msgbox" in r:
                self.boxes.append(r["msgbox"]["text"])
        return last(out)

    def fill(self, form, values):
        for box, text in values.items():
            self.run({"type": "%s.%s" % (form, box), "text": text})

    def loaded(self):
        return self.d.step({"loaded": 1})[-1]["loaded"]

    def sql(self, q, *args):
        with sqlite3.connect(self.db) as c:
            return c.execute(q, args).fetchall()

    def state(self):
        """Schema and every row of every table."""
        with sqlite3.connect(self.db) as c:
            tables = [r[0] for r in c.execute("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")]
            schema = c.execute("SELECT type, name, sql FROM sqlite_master ORDER BY name").fetchall()
            rows = {t: sorted(map(repr, c.execute("SELECT * FROM " + t).fetchall())) for t in tables}
        return schema, rows

    def login(self, uid, pwd):
        self.run({"show": "FrmLogin"})
        self.fill("FrmLogin", {"TxtID": uid, "TxtPWD": pwd})
        self.run({"click": "FrmLogin.CmdOK"})
        return "FrmQuery" in self.loaded()

    def logout(self):
        self.run({"click": "FrmQuery.CmdLogout"})

    def grid(self, window):
        return self.d.step({"grid": window + ".GrdTBL"})[-1]["rows"]

    def export_equals_grid(self, window, numeric_from=None):
        """Prints WINDOW: the workbook holds its grid as shown, in a sheet
        named after the window's caption, with every column given a width.
        From column `numeric_from` on (none when None) a number is a number
        and a rate a percent showing its decimals; every other text (a
        result its paper does not give says so there) is text.
        The preview was drawn. Returns the workbook's sheet."""
        import openpyxl
        stem = os.path.join(self.dir, window.replace("#", "_"))
        self.run({"savefile": stem + ".xlsx"})
        self.run({"preview": stem + ".pdf"})
        self.run({"click": window + ".cmdBaobiao"})
        book = openpyxl.load_workbook(stem + ".xlsx")
        assert book.sheetnames == [self.run({"get": window})["text"]], book.sheetnames
        ws = book.active
        shown = self.grid(window)
        for i, line in enumerate(shown):
            for c, text in enumerate(line):
                cell = ws.cell(row=i + 3, column=c + 1)
                where = (window, i, c, cell.value, text)
                numeric = re.fullmatch(r"-?[0-9]+(\.[0-9]+)?%?", text)
                if i > 0 and numeric_from is not None and c >= numeric_from and numeric:
                    rate = text.endswith("%")
                    digits = text.rstrip("%")
                    assert cell.data_type == "n", where
                    assert abs(cell.value - float(digits) / (100 if rate else 1)) < 1e-12, where
                    places = len(digits.partition(".")[2])
                    form = ("0." + "0" * places if places else "0") + "%" if rate else "General"
                    assert cell.number_format == form, (where, cell.number_format)
                elif text == "%" and numeric_from is not None and c >= numeric_from:
                    assert cell.value is None, where
                else:
                    assert cell.value == (text or None), where
                    assert not text or cell.data_type == "s", where
        assert ws.max_row == len(shown) + 2, (window, ws.max_row)
        for c in range(len(shown[0])):
            assert ws.column_dimensions[openpyxl.utils.get_column_letter(c + 1)].width >= 4, (window, c)
        assert os.path.getsize(stem + ".pdf") > 0
        return ws

    def close(self):
        self.d.close()
        shutil.rmtree(self.dir, ignore_errors=True)

    def add_user(self, values):
        self.run({"click": "FrmQuery.CmdAddUser"})
        base = {"TxtID": "", "TxtName": "", "TxtPWD": "pw", "TxtPWD2": "pw", "TxtDepartment": "数学系", "TxtClass": "1班"}
        base.update(values)
        level = base.pop("level", None)
        if level:
            self.run({"select": "FrmUserAdd.CboLevel", "text": level})
        self.fill("FrmUserAdd", base)
        self.run({"click": "FrmUserAdd.CmdOK"})
        self.run({"click": "FrmUserAdd.CmdCancel"})

    def no_sql_in_messages(self):
        for text in self.boxes:
            for w in SQL_WORDS:
                assert w.lower() not in text.lower(), text
        self.boxes.clear()


def set_up_and_list(r):
    pristine = r.db + ".pristine"
    shutil.copy(r.db, pristine)
    # Set-up: each box of the root account hostile in turn, each on a fresh
    # database: refused, or one root row holding exactly the trimmed text.
    for h in HOSTILE:
        for box in ("TxtID", "TxtName", "TxtDepartment", "TxtClass", "TxtPWD"):
            for suffix in ("", "-wal", "-shm"):
                if os.path.exists(r.db + suffix):
                    os.remove(r.db + suffix)
            shutil.copy(pristine, r.db)
            before = r.state()[0]
            r.run({"show": "FrmSetup"})
            values = {"TxtID": "root", "TxtName": "王老师", "TxtPWD": "Root#1", "TxtPWD2": "Root#1", "TxtDepartment": "数学系", "TxtClass": ""}
            values[box] = h
            if box == "TxtPWD":
                values["TxtPWD2"] = h
            r.fill("FrmSetup", values)
            r.run({"click": "FrmSetup.CmdOK"})
            assert r.state()[0] == before, (h, box)
            rows = r.sql("SELECT UserID, UserName, Department, Class FROM user_info")
            assert len(rows) <= 1, rows
            if rows:
                col = {"TxtID": 0, "TxtName": 1, "TxtDepartment": 2, "TxtClass": 3}.get(box)
                if col is not None:
                    assert rows[0][col] == h.strip(" \u3000"), (rows, h)
            for w in ("FrmSetup", "FrmLogin"):
                r.run({"unload": w})
            r.no_sql_in_messages()

    for suffix in ("", "-wal", "-shm"):
        if os.path.exists(r.db + suffix):
            os.remove(r.db + suffix)
    shutil.copy(pristine, r.db)
    r.run({"show": "FrmSetup"})
    r.fill("FrmSetup", {"TxtID": "root", "TxtName": "王老师", "TxtPWD": "Root#1", "TxtPWD2": "Root#1", "TxtDepartment": "数学系"})
    r.run({"click": "FrmSetup.CmdOK"})
    assert r.loaded() == ["FrmLogin"], r.loaded()
    assert r.sql("SELECT Pwd FROM user_info")[0][0].startswith("$argon2id$")

    assert not r.login("root", "wrong")
    assert r.boxes[-1] == "学号或密码错误！", r.boxes
    assert not r.login("nobody", "Root#1")
    assert r.boxes[-1] == "学号或密码错误！", r.boxes
    r.run({"unload": "FrmLogin"})
    assert r.login(" root ", "Root#1")
    r.add_user({"TxtID": "t1", "TxtName": "李老师", "level": "一级管理员", "TxtPrefix": "2024"})
    for uid, name, cls in (("2024001", "张三", "1班"), ("2024002", "李四", "1班"), ("3001", "王五", "2班"), ("007", "赵六", "1班")):
        r.add_user({"TxtID": uid, "TxtName": name, "TxtClass": cls})
    assert len(r.sql("SELECT * FROM user_info")) == 6
    r.logout()

    # The level-1 administrator lists the department: students of his prefix only.
    assert r.login("t1", "pw")
    r.run({"select": "FrmQuery.CboUserKind", "text": "按系别"})
    r.fill("FrmQuery", {"TxtQryDepartment": "数学系"})
    r.run({"click": "FrmQuery.CmdUserList"})
    grid = r.d.step({"grid": "FrmInfoList.GrdTBL"})[-1]["rows"]
    assert grid[0] == ["", "学号", "密码", "姓名", "系别", "班级", "是否管理员"], grid[0]
    assert grid[1] == [""] * 7
    assert sorted(row[1] for row in grid[2:]) == ["2024001", "2024002"], grid
    assert all(row[2] == "******" for row in grid[2:])
    r.run({"unload": "FrmInfoList"})
    r.logout()

    # Root exports his list: texts stay texts.
    assert r.login("root", "Root#1")
    r.run({"select": "FrmQuery.CboUserKind", "text": "按学号"})
    r.fill("FrmQuery", {"TxtQryID": "007"})
    r.run({"click": "FrmQuery.CmdUserList"})
    xlsx = os.path.join(r.dir, "list.xlsx")
    pdf = os.path.join(r.dir, "list.pdf")
    r.run({"savefile": xlsx})
    r.run({"preview": pdf})
    r.run({"click": "FrmInfoList.cmdBaobiao"})
    import openpyxl
    ws = openpyxl.load_workbook(xlsx).active
    assert ws["C1"].value is None and ws["C1"].font.b and ws["C1"].font.sz == 16
    assert ws["B3"].value == "学号" and ws["B5"].value == "007" and ws["B5"].data_type == "s", ws["B5"].value
    assert ws["C5"].value == "******" and ws["A5"].value is None and ws["B4"].value is None
    r.run({"unload": "FrmInfoList"})

    # 200 rows: the preview runs over several pages, each headed by the captions.
    with sqlite3.connect(r.db) as c:
        c.executemany("INSERT INTO user_info (UserID, UserName, Pwd, Department, Class, Ifadmin) VALUES (?, ?, 'x', '物理系', '3班', 0)",
                      [("P%03d" % i, "学生%d" % i) for i in range(200)])
    r.run({"select": "FrmQuery.CboUserKind", "text": "按系别"})
    r.fill("FrmQuery", {"TxtQryDepartment": "物理系"})
    r.run({"click": "FrmQuery.CmdUserList"})
    assert len(r.d.step({"grid": "FrmInfoList.GrdTBL"})[-1]["rows"]) == 202
    pdf200 = os.path.join(r.dir, "200.pdf")
    r.run({"savefile": os.path.join(r.dir, "200.xlsx")})
    r.run({"preview": pdf200})
    r.run({"click": "FrmInfoList.cmdBaobiao"})
    pages = open(pdf200, "rb").read().count(b"/Type /Page\n") + open(pdf200, "rb").read().count(b"/Type /Page ")
    assert pages >= 3, pages
    assert len(openpyxl.load_workbook(os.path.join(r.dir, "200.xlsx")).active["B"]) == 204
    r.run({"unload": "FrmInfoList"})
    r.logout()

    # A student sees his own reports and his password, nothing else.
    assert r.login("2024001", "pw")
    query = r.d.dump("FrmQuery")
    for hidden in ("CmdUserList", "CmdGrade", "CmdAddUser", "TxtQryID", "CboScheme"):
        assert not query[hidden]["visible"], hidden
    assert query["TxtQryName"]["text"] == "张三" and not query["TxtQryName"]["enabled"]
    r.logout()


def hostile_boxes(r):
    """Every box a logged-in root types into, against every hostile text."""
    assert r.login("root", "Root#1")
    for h in HOSTILE:
        before = r.state()
        for box in ("TxtID", "TxtPWD"):
            r.run({"click": "FrmQuery.CmdLogout"})
            values = {"TxtID": "root", "TxtPWD": "Root#1"}
            values[box] = h
            r.run({"show": "FrmLogin"})
            r.fill("FrmLogin", values)
            r.run({"click": "FrmLogin.CmdOK"})
            assert "FrmQuery" not in r.loaded(), (h, box)
            assert r.login("root", "Root#1")
        assert r.state() == before, h
        for box in ("TxtID", "TxtName", "TxtPWD", "TxtDepartment", "TxtClass", "TxtPrefix"):
            values = {"TxtID": "h1", "TxtName": "名", "level": "一级管理员"}
            values[box] = h
            if box == "TxtPWD":
                values["TxtPWD2"] = h
            r.add_user(values)
            added = r.sql("SELECT UserID, UserName, Department, Class FROM user_info WHERE UserID NOT IN (SELECT UserID FROM user_info WHERE UserID IN ('root','t1','2024001','2024002','3001','007') OR Department = '物理系')")
            assert len(added) <= 1, added
            if added:
                col = {"TxtID": 0, "TxtName": 1, "TxtDepartment": 2, "TxtClass": 3}.get(box)
                if col is not None:
                    assert added[0][col] == h.strip(" \u3000"), (added, h)
                with sqlite3.connect(r.db) as c:
                    c.execute("DELETE FROM user_info WHERE UserID = ?", (added[0][0],))
                    c.execute("DELETE FROM admin_scope WHERE AdminID = ?", (added[0][0],))
            assert r.state() == before, (h, box)
        r.run({"click": "FrmQuery.CmdPassword"})
        for box in ("TxtID", "TxtOldPWD", "TxtPWD"):
            values = {"TxtID": "2024002", "TxtOldPWD": "", "TxtPWD": "np", "TxtPWD2": "np"}
            values[box] = h
            if box == "TxtPWD":
                values["TxtPWD2"] = h
            r.fill("FrmPassword", values)
            r.run({"click": "FrmPassword.CmdOK"})
            # Only the target's hash may change.
            s = r.state()
            assert s[0] == before[0], (h, box)
            assert {k: v for k, v in s[1].items() if k != "user_info"} == {k: v for k, v in before[1].items() if k != "user_info"}
            assert len(s[1]["user_info"]) == len(before[1]["user_info"])
        r.run({"click": "FrmPassword.CmdCancel"})
        before = r.state()
        for kind, box in (("按学号", "TxtQryID"), ("按姓名", "TxtQryName"), ("按系别", "TxtQryDepartment"), ("按班级和系别", "TxtQryClass")):
            r.run({"select": "FrmQuery.CboUserKind", "text": kind})
            r.fill("FrmQuery", {"TxtQryID": "", "TxtQryName": "", "TxtQryDepartment": "", "TxtQryClass": ""})
            r.fill("FrmQuery", {box: h})
            r.run({"click": "FrmQuery.CmdUserList"})
            grid = r.d.step({"grid": "FrmInfoList.GrdTBL"})[-1]["rows"]
            stored = {row[0] for row in r.sql("SELECT UserID FROM user_info")}
            assert all(row[1] in stored for row in grid[2:]), grid
            assert len(grid) == 2, (h, kind, len(grid))  # nothing matches a hostile text
            r.run({"unload": "FrmInfoList"})
        assert r.state() == before, h
        r.no_sql_in_messages()
    r.logout()


def main(driver_exe, init_exe):
    r = Records(driver_exe, init_exe)
    try:
        set_up_and_list(r)
        hostile_boxes(r)
    finally:
        r.d.close()
        shutil.rmtree(r.dir, ignore_errors=True)
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
