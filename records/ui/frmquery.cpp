#include "records/ui/frmquery.h"

#include <QComboBox>

#include "records/core/catalogue.h"
#include "records/core/fields.h"
#include "records/ui/recordsforms.h"
#include "platform/twips.h"
#include "records/core/users.h"

namespace recui {
namespace {

// The tests of the score reports and the number their kind keys carry.
const std::pair<const char*, int> kTests[] = {
    {"第一章", 1},   {"第二章", 2},  {"第三章", 3},  {"第四章", 4},  {"第五章", 5},  {"综合测试", 0},
    {"卷面成绩", 6}, {"实验一", 11}, {"实验二", 12}, {"实验三", 13}, {"实验四", 14}, {"实验五", 15},
    {"实验六", 16},  {"实验七", 17}, {"实验八", 18}, {"实验九", 19}, {"实验十", 20},
};

const char* const kUserKinds[] = {"UserID", "UserName", "Department", "Class"};

const char* const kStudentOnly[] = {"LblUsers",  "CboUserKind", "TxtQryID",  "TxtQryDepartment", "CmdUserList",
                                    "LblGrades", "CboScheme",   "TxtClass2", "CmdGrade",         "CmdAddUser"};

}  // namespace

QStringList schemeWindows() {
  return {QStringLiteral("FrmPSCJ"), QStringLiteral("FrmZPCJ"), QStringLiteral("FrmZPCJ1"), QStringLiteral("FrmPSCJ1")};
}

QStringList schemeCaptions() {
  return {QStringLiteral("无卷面无实验"), QStringLiteral("有卷面无实验"), QStringLiteral("有卷面有实验"),
          QStringLiteral("无卷面有实验")};
}

FrmQuery::FrmQuery(Session& s) : RecordsForm(QStringLiteral("FrmQuery"), s) {
  setCaption(QStringLiteral("学生成绩管理"));
  top_ = 720;
  vb::makeLabel(this, QStringLiteral("LblUser"), QString(), 360, 240);
  auto heading = [this](const char* name, const char* caption, int row) {
    vb::Label* l = vb::makeLabel(this, QLatin1String(name), QString::fromUtf8(caption), 240, top_ + 480 * row + 60);
    l->setFont(vb::songti(10.5, true));
    vb::autoSize(l);
  };
  heading("LblUsers", "用户信息", 0);
  addCombo(
      QStringLiteral("CboUserKind"), QStringLiteral("查询方式："), 1,
      {QStringLiteral("按学号"), QStringLiteral("按姓名"), QStringLiteral("按系别"), QStringLiteral("按班级和系别")});
  addBox(QStringLiteral("TxtQryID"), QStringLiteral("学号："), 2);
  addBox(QStringLiteral("TxtQryName"), QStringLiteral("姓名："), 3);
  addBox(QStringLiteral("TxtQryDepartment"), QStringLiteral("系别："), 4);
  addBox(QStringLiteral("TxtQryClass"), QStringLiteral("班级："), 5);
  auto* list = addButton(QStringLiteral("CmdUserList"), QStringLiteral("用户列表"), boxLeft_, top_ + 480 * 6);
  heading("LblScores", "成绩查询", 7);
  QStringList tests;
  for (const auto& t : kTests) tests << QString::fromUtf8(t.first);
  addCombo(QStringLiteral("CboTest"), QStringLiteral("测试："), 8, tests);
  addCombo(QStringLiteral("CboScope"), QStringLiteral("范围："), 9, {QStringLiteral("个人"), QStringLiteral("班级")});
  auto* score = addButton(QStringLiteral("CmdScore"), QStringLiteral("成绩报表"), boxLeft_, top_ + 480 * 10);
  heading("LblGrades", "总评成绩", 11);
  addCombo(QStringLiteral("CboScheme"), QStringLiteral("方案："), 12, schemeCaptions());
  addBox(QStringLiteral("TxtClass2"), QStringLiteral("班级："), 13);
  auto* grade = addButton(QStringLiteral("CmdGrade"), QStringLiteral("总评成绩"), boxLeft_, top_ + 480 * 14);
  const double bottom = top_ + 480 * 15 + 120;
  auto* add = addButton(QStringLiteral("CmdAddUser"), QStringLiteral("添加用户"), 360, bottom);
  auto* pwd = addButton(QStringLiteral("CmdPassword"), QStringLiteral("修改密码"), 1800, bottom);
  auto* logout = addButton(QStringLiteral("CmdLogout"), QStringLiteral("注  销"), 3285, bottom);
  twips::resize(this, 4860, bottom + 735);
  connect(list, &QPushButton::clicked, this, [this] { CmdUserList_Click(); });
  connect(score, &QPushButton::clicked, this, [this] { CmdScore_Click(); });
  connect(grade, &QPushButton::clicked, this, [this] { CmdGrade_Click(); });
  // Dialogs over the query screen, which keeps its values and its place.
  connect(add, &QPushButton::clicked, this, [this] { openSecondary(QStringLiteral("FrmUserAdd")); });
  connect(pwd, &QPushButton::clicked, this, [this] { openSecondary(QStringLiteral("FrmPassword")); });
  connect(logout, &QPushButton::clicked, this, [this] { CmdLogout_Click(); });
}

void FrmQuery::Form_Load() {
  const rec::Actor& a = s_.actor;
  vb::setCaption(ctl<QWidget>(QStringLiteral("LblUser")), QStringLiteral("当前用户：%1（%2）").arg(a.StuName, a.StuID));
  const bool admin = rec::allowed(a, rec::Action::ListUsers);
  for (const char* name : kStudentOnly) {
    ctl<QWidget>(QLatin1String(name))->setVisible(admin);
    if (auto* l = ctl<QWidget>(QLatin1String(name) + QStringLiteral("Label"))) l->setVisible(admin);
  }
  if (!admin) {
    // His own reports only: his name and class, fixed.
    setText(QStringLiteral("TxtQryName"), a.StuName);
    setText(QStringLiteral("TxtQryClass"), a.StuClass);
    for (const char* box : {"TxtQryName", "TxtQryClass", "CboScope"})
      ctl<QWidget>(QLatin1String(box))->setEnabled(false);
  }
}

void FrmQuery::open(const QString& window) {
  // Every query is a fresh load: the report windows run their query once.
  vb::forms::unload(window);
  vb::forms::show(window);
}

void FrmQuery::CmdUserList_Click() {
  if (!rec::allowed(s_.actor, rec::Action::ListUsers)) return info(rec::refusedMessage());
  s_.query = Query{};
  s_.query.QryType = QLatin1String(kUserKinds[ctl<QComboBox>(QStringLiteral("CboUserKind"))->currentIndex()]);
  s_.query.QryUserID = text(QStringLiteral("TxtQryID"));
  s_.query.QryUserName = text(QStringLiteral("TxtQryName"));
  s_.query.QryDepartment = text(QStringLiteral("TxtQryDepartment"));
  s_.query.QryClass = text(QStringLiteral("TxtQryClass"));
  // A list per request: one already open keeps the query it was made with.
  vb::forms::openNew(QLatin1String(kInfoList));
}

void FrmQuery::CmdScore_Click() {
  const bool perClass = ctl<QComboBox>(QStringLiteral("CboScope"))->currentIndex() == 1;
  if (perClass && !rec::allowed(s_.actor, rec::Action::ClassReport)) return info(rec::refusedMessage());
  const int test = kTests[ctl<QComboBox>(QStringLiteral("CboTest"))->currentIndex()].second;
  s_.query = Query{};
  s_.query.QryType = (perClass ? QStringLiteral("Class") : QStringLiteral("Only")) + QString::number(test);
  if (rec::allowed(s_.actor, rec::Action::ListUsers)) {
    s_.query.QryUserName = text(QStringLiteral("TxtQryName"));
    s_.query.QryClass = text(QStringLiteral("TxtQryClass"));
  } else {
    // A student's report is chosen by his ID, never by a name others share.
    s_.query.QryUserID = s_.actor.StuID;
    s_.query.QryUserName = s_.actor.StuName;
    s_.query.QryClass = s_.actor.StuClass;
  }
  // Each request a window of its own: an open report keeps what it shows.
  vb::forms::openNew(QLatin1String(kScoreList));
}

void FrmQuery::CmdGrade_Click() {
  if (!rec::allowed(s_.actor, rec::Action::Grades)) return info(rec::refusedMessage());
  s_.query = Query{};
  s_.query.Class2 = text(QStringLiteral("TxtClass2"));
  // A weight window of its own per request; it copies the class when made.
  vb::forms::openNew(schemeWindows().at(ctl<QComboBox>(QStringLiteral("CboScheme"))->currentIndex()));
}

void FrmQuery::CmdLogout_Click() {
  // Every window this login opened closes with it, further instances too:
  // the next user must not find another's lists and reports on screen.
  endSession();
}

}  // namespace recui
