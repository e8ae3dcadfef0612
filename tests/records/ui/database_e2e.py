"""The records database is never silently replaced, through the sheet driver:
a records.ini the programs cannot use is said (file and key) and the student
then practises without records or quits; a database in a directory that
does not exist, or deleted while the teacher program runs, is said with its
path and nothing is created; `quilora-records --init-db` and the settings
window still create."""
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
from quilora_driver import Driver, last  # noqa: E402

QUESTION = "不记录成绩，直接练习吗？选择“否”将退出程序。"


class Place:
    """XDG directories of their own, and a driver reading them."""

    def __init__(self, driver_exe):
        self.dir = tempfile.mkdtemp()
        self.config = os.path.join(self.dir, "config", "quilora")
        self.data = os.path.join(self.dir, "data", "quilora")
        self.ini = os.path.join(self.config, "records.ini")
        os.environ["XDG_CONFIG_HOME"] = os.path.join(self.dir, "config")
        os.environ["XDG_DATA_HOME"] = os.path.join(self.dir, "data")
        os.environ["QUILORA_FAST_HASH"] = "1"
        self.driver_exe = driver_exe
        self.d = None
        self.boxes = []

    def write_ini(self, content):
        os.makedirs(self.config, exist_ok=True)
        with open(self.ini, "wb") as f:
            f.write(content)

    def start(self):
        """A fresh program: the settings are read once per program."""
        if self.d:
            self.d.close()
        self.d = Driver(self.driver_exe)

    def run(self, step):
        out = self.d.step(step)
        self.boxes += [r["msgbox"]["text"] for r in out if "msgbox" in r]
        return last(out)

    def loaded(self):
        return self.d.step({"loaded": 1})[-1]["loaded"]

    def files(self):
        return sorted(os.path.relpath(os.path.join(p, f), self.dir) for p, _, fs in os.walk(self.dir) for f in fs)

    def teacher_login(self, uid, pwd):
        self.run({"show": "FrmLogin"})
        self.run({"type": "FrmLogin.TxtID", "text": uid})
        self.run({"type": "FrmLogin.TxtPWD", "text": pwd})
        self.run({"click": "FrmLogin.CmdOK"})

    def close(self):
        if self.d:
            self.d.close()
        shutil.rmtree(self.dir, ignore_errors=True)


def unusable_settings(driver_exe, init_exe):
    """Each unusable records.ini, in the student program (message, then
    practise or quit) and in the teacher program (message at login)."""
    cases = [
        (b"engine=unknown\n", "engine"),
        (b"engine=postgresql\nport=fifty\n", "port"),
        (b"\x7fELF\x02\x01\x01\x00\x00\x00\xff\xfe\x00garbage", "不是文本文件"),
        (b"engin=postgresql\n", "engin"),
    ]
    for content, key in cases:
        for answer, first in (("Yes", "mainForm"), ("No", "")):
            p = Place(driver_exe)
            try:
                p.write_ini(content)
                before = p.files()
                p.start()
                p.run({"answer": [answer]})
                got = p.run({"studentrecords": "mainForm"})
                assert got["first"] == first, (content, got)
                assert len(p.boxes) == 1, p.boxes
                assert p.ini in p.boxes[0] and key in p.boxes[0] and p.boxes[0].endswith(QUESTION), p.boxes
                if first:
                    p.run({"show": first})
                    assert p.loaded() == ["mainForm"], p.loaded()
                # The teacher program says the same at login.
                p.boxes.clear()
                p.teacher_login("root", "pw")
                assert p.boxes == [p.boxes[0]] and p.ini in p.boxes[0] and key in p.boxes[0], p.boxes
                assert "FrmQuery" not in p.loaded() and "FrmSetup" not in p.loaded()
                assert p.files() == before, p.files()
                # --init-db stops on it as well.
                r = subprocess.run([init_exe, "--init-db"], capture_output=True, text=True)
                assert r.returncode == 1 and p.ini in r.stderr, r
                assert p.files() == before, p.files()
            finally:
                p.close()
    # A usable file: the student logs in first.
    p = Place(driver_exe)
    try:
        subprocess.run([init_exe, "--init-db"], check=True, stdout=subprocess.DEVNULL)
        p.start()
        assert p.run({"studentrecords": "mainForm"})["first"] == "FrmLogin"
        assert p.boxes == []
    finally:
        p.close()


def missing_directory(driver_exe, init_exe):
    """A database in a directory that does not exist: the teacher program
    says where it looked and creates nothing; --init-db then creates it."""
    p = Place(driver_exe)
    try:
        where = os.path.join(p.dir, "lab", "term1", "records.sqlite")
        p.write_ini(("engine=sqlite\nsqlite_path=%s\n" % where).encode())
        before = p.files()
        p.start()
        p.teacher_login("root", "pw")
        assert p.boxes == ["找不到记录数据库 %s。请用设置窗口或 quilora-records --init-db 创建它。" % where], p.boxes
        assert p.loaded() == ["FrmLogin"], p.loaded()
        assert not os.path.exists(os.path.join(p.dir, "lab")) and p.files() == before
        r = subprocess.run([init_exe, "--init-db"], capture_output=True, text=True)
        assert r.returncode == 0, r
        assert os.path.isfile(where) and oct(os.stat(where).st_mode & 0o777) == "0o600"
        # The root account is offered on the database --init-db made.
        p.start()
        p.boxes.clear()
        p.teacher_login("root", "pw")
        assert p.loaded() == ["FrmSetup"], (p.loaded(), p.boxes)
    finally:
        p.close()


def settings_window_creates(driver_exe):
    """The settings window is the other place that creates: its directory,
    a private file and the schema, then the root account is offered."""
    p = Place(driver_exe)
    try:
        where = os.path.join(p.dir, "lab", "records.sqlite")
        p.start()
        p.run({"show": "FrmSettings"})
        p.run({"type": "FrmSettings.TxtPath", "text": where})
        p.run({"click": "FrmSettings.CmdOK"})
        assert p.loaded() == ["FrmSetup"], (p.loaded(), p.boxes)
        assert os.path.isfile(where) and oct(os.stat(where).st_mode & 0o777) == "0o600"
        assert oct(os.stat(p.ini).st_mode & 0o777) == "0o600"
    finally:
        p.close()


def foreign_file_refused(driver_exe, init_exe):
    """A file of another program, named in the settings window or for
    --init-db: refused, naming one of its tables; the file keeps every byte
    (not even switched to a write-ahead log), and no settings are kept."""
    p = Place(driver_exe)
    try:
        where = os.path.join(p.dir, "accounts.sqlite")
        c = sqlite3.connect(where)
        with c:
            c.execute("CREATE TABLE invoices (id INTEGER, amount REAL)")
            c.execute("INSERT INTO invoices VALUES (1, 9.5)")
        c.close()
        with open(where, "rb") as f:
            before = f.read()
        said = ("%s 中已有不属于记录数据库的表 invoices，不能在其中创建记录数据库。请换一个新文件或空数据库。" % where)
        p.start()
        p.run({"show": "FrmSettings"})
        p.run({"type": "FrmSettings.TxtPath", "text": where})
        p.run({"click": "FrmSettings.CmdOK"})
        assert p.boxes == [said], p.boxes
        assert p.loaded() == ["FrmSettings"] and not os.path.exists(p.ini), (p.loaded(), p.files())
        p.write_ini(("engine=sqlite\nsqlite_path=%s\n" % where).encode())
        r = subprocess.run([init_exe, "--init-db"], capture_output=True, text=True)
        assert r.returncode == 1 and said in r.stderr, r
        with open(where, "rb") as f:
            assert f.read() == before
        assert not any(os.path.exists(where + s) for s in ("-wal", "-shm", "-journal")), p.files()
    finally:
        p.close()


def deleted_file(driver_exe, init_exe, tool_exe):
    """The database deleted while the teacher program runs: his next action
    says where it looked, and no empty database takes its place."""
    p = Place(driver_exe)
    try:
        subprocess.run([init_exe, "--init-db"], check=True, stdout=subprocess.DEVNULL)
        db = os.path.join(p.data, "records.sqlite")
        seed = os.path.join(os.path.dirname(__file__), "..", "seed", "seed.json")
        subprocess.run([tool_exe, "seed", db, seed], check=True)
        p.start()
        p.teacher_login("root", "rootpw")
        assert "FrmQuery" in p.loaded(), p.boxes
        for suffix in ("", "-wal", "-shm"):
            if os.path.exists(db + suffix):
                os.remove(db + suffix)
        said = "找不到记录数据库 %s。请用设置窗口或 quilora-records --init-db 创建它。" % db
        p.run({"select": "FrmQuery.CboUserKind", "text": "按系别"})
        p.run({"type": "FrmQuery.TxtQryDepartment", "text": "数学系"})
        p.run({"click": "FrmQuery.CmdUserList"})
        assert p.boxes[-1] == said, p.boxes
        p.run({"click": "FrmQuery.CmdLogout"})
        p.teacher_login("root", "rootpw")
        assert p.boxes[-1] == said, p.boxes
        assert "FrmSetup" not in p.loaded() and "FrmQuery" not in p.loaded(), p.loaded()
        assert not any(os.path.exists(db + s) for s in ("", "-wal", "-shm")), p.files()
    finally:
        p.close()


def main(driver_exe, init_exe, tool_exe):
    unusable_settings(driver_exe, init_exe)
    missing_directory(driver_exe, init_exe)
    settings_window_creates(driver_exe)
    foreign_file_refused(driver_exe, init_exe)
    deleted_file(driver_exe, init_exe, tool_exe)
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
