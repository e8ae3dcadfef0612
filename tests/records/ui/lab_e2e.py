"""A lab through the sheet driver: the teacher's records made by --init-db
and seeded, a student's machine with the student program's own settings.
On SQLite both share the file; with QUILORA_TEST_PG set (with_postgres.sh)
the student program logs in as quilora_student, which plain SQL (psql)
cannot use for anything but the records' functions.

The student changes his password from the login window, logs in, and
submits each of the six tests: each stores one row in its test's table with
the report's rates, and its paper (seed and answers), which the teacher's
report scores again to the same total. A score the student stores for
himself by hand is shown as not matching its paper and left out of the grade
table; once the teacher deletes him, his next submit is refused and stores
nothing."""
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
sys.path.insert(0, os.path.dirname(__file__))
from quilora_driver import Driver  # noqa: E402
from records_e2e import Records  # noqa: E402

SEED = os.path.join(os.path.dirname(__file__), "..", "seed", "seed.json")
PG = os.environ.get("QUILORA_TEST_PG")
STUDENT_LOGIN = "quilora_student"
STUDENT_PASSWORD = "lab-pw"
MISMATCH = "成绩与答卷不符"
EXPIRED = "您的帐户已被删除或权限已改变，请重新登录！"
# Start window button, test window, generate, submit, total, records table,
# report label.
TESTS = [
    (0, "Form0", "Command1", "Command2", "Label5", "exam_analyse_01", "第一章"),
    (1, "Form20", "Command1", "Command2", "Label34", "exam_analyse_02", "第二章"),
    (2, "Form30", "Command1", "Command2", "Label34", "exam_analyse_03", "第三章"),
    (3, "Form40", "Command3", "Command4", "Label14", "exam_analyse_04", "第四章"),
    (4, "Form50", "Command1", "Command2", "Label34", "exam_analyse_05", "第五章"),
    (5, "Frmzonghe", "Command1", "Command2", "Label34", "exam_analyse_00", "综合测试"),
]
ME, MY_NAME, MY_CLASS = "2024A05", "王五", "数学1班"


class Machine(Records):
    """One program's machine: its own records.ini, and a driver on it (the
    driver steps as the teacher program's tests take them)."""

    def __init__(self, root, name, ini, driver_exe):
        self.config = os.path.join(root, name, "config")
        self.data = os.path.join(root, name, "data")
        os.makedirs(os.path.join(self.config, "quilora"))
        path = os.path.join(self.config, "quilora", "records.ini")
        with open(path, "w", encoding="utf-8") as f:
            f.write(ini)
        os.chmod(path, 0o600)
        self.driver_exe = driver_exe
        self.d = None
        self.boxes = []

    def env(self):
        return dict(os.environ, XDG_CONFIG_HOME=self.config, XDG_DATA_HOME=self.data, QUILORA_FAST_HASH="1")

    def start(self):
        saved = dict(os.environ)
        os.environ.update(self.env())
        try:
            self.d = Driver(self.driver_exe)
        finally:
            os.environ.clear()
            os.environ.update(saved)

    def close(self):
        if self.d:
            self.d.close()


class Lab:
    def __init__(self, driver_exe, init_exe, tool_exe):
        self.root = tempfile.mkdtemp()
        self.tool = tool_exe
        if PG:
            self.catalog = "lab_%d" % os.getpid()
            self.admin("CREATE DATABASE " + self.catalog, db="postgres")
            odbc = os.environ.get("QUILORA_TEST_PG_ODBC")
            server = "engine=postgresql\nhost=%s\ncatalog=%s\n" % (PG, self.catalog)
            if os.environ.get("QUILORA_TEST_PG_PORT"):
                server += "port=%s\n" % os.environ["QUILORA_TEST_PG_PORT"]
            if odbc:
                server += "odbc_driver=%s\n" % odbc
            # The cluster trusts its administrator; --init-db wants a password all the same.
            teacher_ini = server + "login=%s\npassword=unused\n" % os.environ["QUILORA_TEST_PG_USER"]
            student_ini = server + "login=%s\npassword=%s\n" % (STUDENT_LOGIN, STUDENT_PASSWORD)
        else:
            self.file = os.path.join(self.root, "shared", "records.sqlite")
            teacher_ini = student_ini = "engine=sqlite\nsqlite_path=%s\n" % self.file
        self.teacher = Machine(self.root, "teacher", teacher_ini, driver_exe)
        self.student = Machine(self.root, "student", student_ini, driver_exe)
        made = subprocess.run([init_exe, "--init-db"], capture_output=True, text=True, env=self.teacher.env())
        assert made.returncode == 0, made
        self.init_lines = made.stdout.splitlines()
        subprocess.run([tool_exe, "seed", self.catalog if PG else self.file, SEED], check=True,
                       stdout=subprocess.DEVNULL)
        if PG:
            # What --init-db leaves to the database administrator.
            self.admin("ALTER ROLE %s PASSWORD '%s'" % (STUDENT_LOGIN, STUDENT_PASSWORD))

    def psql(self, sql, user, password="", db=None):
        # The cluster's own client: the wrapper in /usr/bin takes a while to start.
        psql = os.path.join(os.environ.get("QUILORA_TEST_PG_BIN", ""), "psql")
        args = [psql if os.path.exists(psql) else "psql", "-X", "-q", "-A", "-t", "-v", "ON_ERROR_STOP=1", "-h", PG, "-U", user, "-d", db or self.catalog,
                "-c", sql]
        if os.environ.get("QUILORA_TEST_PG_PORT"):
            args += ["-p", os.environ["QUILORA_TEST_PG_PORT"]]
        return subprocess.run(args, capture_output=True, text=True, env=dict(os.environ, PGPASSWORD=password))

    def admin(self, sql, db=None):
        r = self.psql(sql, os.environ["QUILORA_TEST_PG_USER"], db=db)
        assert r.returncode == 0, (sql, r.stderr)
        return [line.split("|") for line in r.stdout.splitlines() if line]

    def rows(self, sql):
        """Rows of the records, as texts, read as their administrator."""
        if PG:
            return self.admin(sql)
        with sqlite3.connect(self.file) as c:
            return [["" if v is None else (str(int(v)) if isinstance(v, float) and v.is_integer() else str(v))
                     for v in row] for row in c.execute(sql).fetchall()]

    def close(self):
        self.teacher.close()
        self.student.close()
        shutil.rmtree(self.root, ignore_errors=True)


def plain_sql_is_refused(lab):
    """The student login with psql: nothing but the records' functions."""
    before = lab.rows("SELECT COUNT(*) FROM exam_analyse_01") + lab.rows("SELECT Pwd FROM user_info ORDER BY UserID")
    for sql in ("SELECT Pwd FROM user_info",
                "SELECT * FROM exam_analyse_01 WHERE Userid = '2024001'",
                "INSERT INTO exam_analyse_01 (Userid, Testid, Score) VALUES ('2024001', '2026-01-06 08:00:00', 100)",
                "UPDATE user_info SET Pwd = (SELECT Pwd FROM user_info WHERE UserID = '%s') WHERE UserID = 'root'" % ME,
                "CREATE TABLE stolen (x INTEGER)",
                "DROP TABLE exam_analyse_01"):
        r = lab.psql(sql, STUDENT_LOGIN, STUDENT_PASSWORD)
        assert r.returncode != 0 and ("permission denied" in r.stderr or "must be owner" in r.stderr), (sql, r)
    # Another's ID through the functions needs his password.
    r = lab.psql("SELECT quilora_store_result('2024001', 'pw2', 0, 1, '2026-01-06 08:00:00', 100, "
                 "100, 100, 100, 100, 100, 100, 100, '1', '{}')", STUDENT_LOGIN, STUDENT_PASSWORD)
    assert r.returncode == 0 and r.stdout.strip() == "1", r
    r = lab.psql("SELECT quilora_set_password('root', 'pw', 'mine')", STUDENT_LOGIN, STUDENT_PASSWORD)
    assert r.returncode == 0 and r.stdout.strip() == "1", r
    assert lab.rows("SELECT COUNT(*) FROM exam_analyse_01") + lab.rows("SELECT Pwd FROM user_info ORDER BY UserID") \
        == before


def change_password_and_log_in(s):
    assert s.run({"studentrecords": "mainForm"})["first"] == "FrmLogin"
    s.run({"show": "FrmLogin"})
    s.fill("FrmLogin", {"TxtID": ME})
    s.run({"click": "FrmLogin.CmdPassword"})
    assert "FrmPassword" in s.loaded()
    assert s.run({"get": "FrmPassword.TxtID"})["text"] == ME
    assert s.run({"get": "FrmPassword.TxtOldPWD"}).get("focus")
    s.fill("FrmPassword", {"TxtOldPWD": "wrong", "TxtPWD": "new-pw", "TxtPWD2": "new-pw"})
    s.boxes.clear()
    s.run({"click": "FrmPassword.CmdOK"})
    assert s.boxes == ["学号或密码错误！"], s.boxes
    s.fill("FrmPassword", {"TxtOldPWD": "pw", "TxtPWD": "new-pw", "TxtPWD2": "new-pw"})
    s.boxes.clear()
    s.run({"click": "FrmPassword.CmdOK"})
    assert s.boxes == ["密码已修改。"], s.boxes
    assert "FrmPassword" not in s.loaded() and s.run({"get": "FrmLogin.TxtPWD"}).get("focus")
    s.fill("FrmLogin", {"TxtID": ME, "TxtPWD": "pw"})
    s.run({"click": "FrmLogin.CmdOK"})
    assert "mainForm" not in s.loaded()
    s.fill("FrmLogin", {"TxtPWD": "new-pw"})
    s.run({"click": "FrmLogin.CmdOK"})
    assert "mainForm" in s.loaded() and "FrmLogin" not in s.loaded(), s.loaded()


def submit(s, test, seed):
    """A paper of `seed`, its first boxes answered; the total shown and the
    answers typed."""
    button, form, generate, sub, total = test[:5]
    s.run({"show": "mainForm"})
    s.run({"click": "mainForm.Command1(%d)" % button})
    s.run({"seed": seed})
    s.run({"click": "%s.%s" % (form, generate)})
    boxes = [r["name"] for r in s.d.rows(form) if r.get("class") == "TextBox" and r.get("visible") and r.get("enabled")]
    typed = {}
    for i, b in enumerate(boxes[:8]):
        typed[b] = str(i % 2)
        s.run({"type": "%s.%s" % (form, b), "text": typed[b]})
    s.run({"answer": ["Yes"]})
    s.run({"click": "%s.%s" % (form, sub)})
    return int(s.run({"get": "%s.%s" % (form, total)})["text"]), typed


def six_submits(lab, s):
    shown = {}
    for k, test in enumerate(TESTS):
        seed = 7001 + k
        total, typed = submit(s, test, seed)
        table = test[5]
        # The result, its rates and its paper, joined by its Testid.
        rows = lab.rows("SELECT p.Seed, p.Answers, r.* FROM %s r INNER JOIN exam_paper p ON p.Userid = r.Userid "
                        "AND p.Testid = r.Testid AND p.TestTable = '%s' WHERE r.Userid = '%s'" % (table, table, ME))
        assert len(rows) == 1 and rows[0][2] == ME and rows[0][4] == str(total), (table, rows, total)
        rates = rows[0][5:]
        assert rates and all(r != "" for r in rates), (table, rates)
        assert rows[0][0] == str(seed), (table, rows)
        answers = json.loads(rows[0][1])
        assert all(answers.get(b) == t for b, t in typed.items() if t), (table, answers, typed)
        shown[table] = total
    assert any(shown.values()), shown
    return shown


def teacher_reports(t, shown):
    """The teacher's report of each test: the student's one row, its score as
    the paper gives it."""
    t.run({"show": "FrmLogin"})
    t.fill("FrmLogin", {"TxtID": "root", "TxtPWD": "rootpw"})
    t.run({"click": "FrmLogin.CmdOK"})
    assert "FrmQuery" in t.loaded(), t.boxes
    for test in TESTS:
        label = test[6]
        rows = report(t, label, "个人", MY_NAME, MY_CLASS)
        assert [r[:5] for r in rows[2:]] == [[ME, MY_NAME, MY_CLASS, label, str(shown[test[5]])]], rows


def report(t, label, scope, name, cls):
    t.run({"select": "FrmQuery.CboTest", "text": label})
    t.run({"select": "FrmQuery.CboScope", "text": scope})
    t.fill("FrmQuery", {"TxtQryName": name, "TxtQryClass": cls})
    before = set(t.loaded())
    t.run({"click": "FrmQuery.CmdScore"})
    window = (set(t.loaded()) - before).pop()
    rows = t.d.step({"grid": window + ".GrdTBL"})[-1]["rows"]
    t.run({"click": window + ".CmdExit"})
    t.run({"show": "FrmQuery"})
    return rows


def grade(t):
    """The grade table of the class with chapter 1 alone weighed: the
    student's row."""
    t.run({"select": "FrmQuery.CboScheme", "text": "无卷面无实验"})
    t.fill("FrmQuery", {"TxtClass2": MY_CLASS})
    before = set(t.loaded())
    t.run({"click": "FrmQuery.CmdGrade"})
    weights = (set(t.loaded()) - before).pop()
    for k, w in enumerate(["1", "0", "0", "0", "0", "0"]):
        t.run({"type": "%s.Text1(%d)" % (weights, k), "text": w})
    before = set(t.loaded())
    t.run({"click": weights + ".Command1"})
    table = (set(t.loaded()) - before).pop()
    rows = t.d.step({"grid": table + ".GrdTBL"})[-1]["rows"]
    t.run({"click": table + ".cmdExit"})
    t.run({"show": "FrmQuery"})
    return [r for r in rows if r[0] == ME][0]


def forged_score(lab, t, shown):
    """A higher chapter-1 score the student stores for himself by hand."""
    if PG:
        store = ("SELECT quilora_store_result('%s', 'new-pw', 0, 1, '2026-01-06 08:00:00', 100, "
                 "100, 100, 100, 100, 100, 100, 100, '%%s', '{}')" % ME)
        # Not on the paper he submitted (whose solutions he may have seen).
        r = lab.psql(store % 7001, STUDENT_LOGIN, STUDENT_PASSWORD)
        assert r.returncode != 0 and "paper stored already" in r.stderr, r
        r = lab.psql(store % 99, STUDENT_LOGIN, STUDENT_PASSWORD)
        assert r.returncode == 0 and r.stdout.strip() == "0", r
    else:
        with sqlite3.connect(lab.file) as c:
            c.execute("INSERT INTO exam_analyse_01 (Userid, Testid, Score) VALUES (?, '2026-01-06 08:00:00', 100)", (ME,))
    rows = report(t, "第一章", "个人", MY_NAME, MY_CLASS)
    assert [r[4] for r in rows[2:]] == [str(shown["exam_analyse_01"]), MISMATCH], rows
    row = grade(t)
    assert row[3] == str(shown["exam_analyse_01"]) and row[-1] == str(shown["exam_analyse_01"]), row


def deleted_student(lab, s):
    """Deleted by the teacher while logged in: told, nothing stored."""
    if PG:
        lab.admin("DELETE FROM user_info WHERE UserID = '%s'" % ME)
    else:
        with sqlite3.connect(lab.file) as c:
            c.execute("DELETE FROM user_info WHERE UserID = ?", (ME,))
    before = lab.rows("SELECT COUNT(*) FROM exam_analyse_02") + lab.rows("SELECT COUNT(*) FROM exam_paper")
    s.boxes.clear()
    submit(s, TESTS[1], 7101)
    assert EXPIRED in s.boxes and not any(b.endswith("是否重试？") for b in s.boxes), s.boxes
    assert lab.rows("SELECT COUNT(*) FROM exam_analyse_02") + lab.rows("SELECT COUNT(*) FROM exam_paper") == before


def main(driver_exe, init_exe, tool_exe):
    lab = Lab(driver_exe, init_exe, tool_exe)
    try:
        if PG:
            assert any(STUDENT_LOGIN in line for line in lab.init_lines[1:]), lab.init_lines
            plain_sql_is_refused(lab)
        lab.student.start()
        change_password_and_log_in(lab.student)
        shown = six_submits(lab, lab.student)
        lab.teacher.start()
        teacher_reports(lab.teacher, shown)
        forged_score(lab, lab.teacher, shown)
        deleted_student(lab, lab.student)
        assert not any(re.search("SELECT|INSERT|quilora_", b) for b in lab.student.boxes + lab.teacher.boxes)
    finally:
        lab.close()
        if PG:
            Lab.admin(lab, "DROP DATABASE IF EXISTS " + lab.catalog, db="postgres")
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
