// Grade weights and grade tables on the shared seed.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "records/core/grades.h"
#include "tests/records/core/hostile_texts.h"
#include "tests/records/core/records_fixture.h"

namespace {

using rectest::RecordsTest;

const rec::GradeScheme& scheme(const char* window) {
  const rec::GradeScheme* s = rec::gradeScheme(QString::fromLatin1(window));
  EXPECT_TRUE(s) << window;
  return *s;
}

QStringList texts(const std::vector<const char*>& l) {
  QStringList out;
  for (const char* t : l) out << QString::fromUtf8(t);
  return out;
}

// Row 2 onwards, as the window shows them.
std::vector<QStringList> body(const rec::ReportGrid& g) {
  // Captions fill row 0 and row 1 is blank, so a class without students gives an empty list here.
  std::vector<QStringList> rows;
  for (int r = 2; r < g.rows(); ++r) {
    QStringList cells;
    for (int c = 0; c < g.cols(); ++c) cells << g.text(r, c);
    rows.push_back(cells);
  }
  return rows;
}

// Column 0 holds the student's ID. A grid of just the two heading rows gives an empty list, which
// is how the tests below express that nobody is listed.
QStringList ids(const rec::ReportGrid& g) {
  QStringList out;
  for (int r = 2; r < g.rows(); ++r) out << g.text(r, 0);
  return out;
}

// Weights for the six-part scheme FrmPSCJ. The four zeros matter: a student without a score in one
// of those parts still gets an overall grade.
const std::vector<double> kFirstTwoHalves{0.5, 0.5, 0, 0, 0, 0};

TEST(GradeWeights, EachWithinZeroAndOneAndTheSumWithinATenThousandthOfOne) {
  struct Case {
    const char* what;
    std::vector<const char*> typed;
    bool ok;
    const char* sum;     // as the refusal gives it
    const char* detail;  // further text of the refusal
  };
  // The sum may miss 1 by a little: 0.5 + 0.49995 is 0.00005 short and passes, 0.5 + 0.4998 is
  // 0.0002 short and fails. 1.5 and -0.5 add up to exactly 1, so only the check of each single
  // weight can refuse them, and the message then names the first box out of range. With 1.0002 in
  // one box both rules are broken, and the box is what gets named.
  const Case cases[] = {
      {"fifths and tenths", {"0.2", "0.2", "0.2", "0.2", "0.1", "0.1"}, true, "", ""},
      {"0.99995", {"0.5", "0.49995", "0", "0", "0", "0"}, true, "", ""},
      {"1.00005", {"0.5", "0.50005", "0", "0", "0", "0"}, true, "", ""},
      {"blanks", {" 0.5", " 0.5\u3000", "0", "0", "0", "0"}, true, "", ""},
      {"0.9998", {"0.5", "0.4998", "0", "0", "0", "0"}, false, "0.9998", "权值相加应等于1"},
      {"1.0002", {"0.5", "0.5002", "0", "0", "0", "0"}, false, "1.0002", "权值相加应等于1"},
      {"negative", {"1.5", "-0.5", "0", "0", "0", "0"}, false, "1", "第一章的权值为 1.5"},
      {"negative first", {"0.5", "0.5", "0", "0", "-0.1", "0.1"}, false, "1", "第五章的权值为 -0.1"},
      {"above one", {"0", "0", "0", "0", "0", "1.0002"}, false, "1.0002", "综合测试的权值为 1.0002"},
  };
  for (const Case& c : cases) {
    const rec::WeightCheck w = rec::checkWeights(scheme("FrmPSCJ"), texts(c.typed));
    EXPECT_EQ(w.ok, c.ok) << c.what;
    if (c.ok) {
      EXPECT_TRUE(w.message.isEmpty()) << c.what;
      // An accepted set carries no message, so the checks below hold for refusals alone.
      continue;
    }
    EXPECT_TRUE(w.message.startsWith(QStringLiteral("你输入的权值有误！"))) << c.what;
    // The full stop after the number belongs to the pattern: an expected sum of 1 can't be
    // satisfied by a message that gives 1.0002.
    EXPECT_TRUE(w.message.contains(QStringLiteral("权值之和为 %1。").arg(QString::fromUtf8(c.sum))))
        << c.what << ": " << w.message.toStdString();
    EXPECT_TRUE(w.message.contains(QString::fromUtf8(c.detail))) << c.what << ": " << w.message.toStdString();
  }
  // Ordinary and full-width blanks around a number are dropped before it is read. Comparing
  // doubles exactly works here because 0.5 and 0 have exact binary forms.
  const rec::WeightCheck blanks = rec::checkWeights(scheme("FrmPSCJ"), texts({"0.5 ", " 0.5\u3000", "0", "0", "0", "0"}));
  EXPECT_EQ(blanks.weights, (std::vector<double>{0.5, 0.5, 0, 0, 0, 0}));
}

// A weight is its box's whole text read as one number, from 0 to 1: a
// control character, a unit, an empty box or a number beyond any range is
// refused, naming the box, before any grade is computed.
TEST(GradeWeights, EachBoxHoldsOneNumberFromZeroToOne) {
  // A 1 with 400 zeros exceeds the largest double, about 1.8e308, without using an exponent, so
  // both ways of writing a huge number are covered.
  const std::string zeros400 = "1" + std::string(400, '0');
  struct Case {
    std::string first;     // the first box; the second holds the rest of 1
    const char* second;
    const char* refusal;   // nullptr: accepted
  };
  // This text and the next are matched as beginnings of the message. The range text stops just
  // before the value, so the test doesn't fix how an overflowing number is printed.
  const char* control = "你输入的权值有误！第一章的权值中含有不允许的字符！";
  const char* range = "你输入的权值有误！每部分的权值应在0到1之间，第一章的权值为 ";
  const Case cases[] = {
      {std::string("1\0", 2), "0", control},
      {"1\t", "0", control},
      {"1\x1b", "0", control},
      {"1\n", "0", control},
      {"\x7f" "1", "0", control},
      {"1e400", "0", range},
      {zeros400, "0", range},
      {"1.0001", "0", range},
      {"-0.0001", "1", range},
      {"0.5kg", "0.5", "你输入的权值有误！第一章的权值“0.5kg”不是一个数。"},
      {"1/2", "0.5", "你输入的权值有误！第一章的权值“1/2”不是一个数。"},
      {"", "1", "你输入的权值有误！第一章的权值不能为空！"},
      {" \u3000 ", "1", "你输入的权值有误！第一章的权值不能为空！"},
      {"0.5", "0.5", nullptr},
      {"1", "0", nullptr},
      {"-0", "1", nullptr},
      {"\uFF10.\uFF15", "0.5", nullptr},  // typed through a Chinese input method
      {".25e1", "-1.5", range},
  };
  for (const Case& c : cases) {
    // Cut to 12 characters, or the trace for the 401-digit case would swamp a failure report.
    SCOPED_TRACE(c.first.substr(0, 12));
    // The first box is passed with its length, because its text may hold a NUL: read as a plain C
    // string, "1\0" would end at the NUL and arrive as an ordinary 1.
    const rec::WeightCheck w =
        rec::checkWeights(scheme("FrmPSCJ"), {QString::fromUtf8(c.first.data(), static_cast<qsizetype>(c.first.size())),
                                              QString::fromUtf8(c.second), "0", "0", "0", "0"});
    EXPECT_EQ(w.ok, !c.refusal) << w.message.toStdString();
    // The box index counts from 0 and is -1 when nothing is refused. Each refused case has its
    // fault in the first box; for ".25e1" and "-1.5", which are 2.5 and -1.5 with the sum 1, both
    // boxes are out of range and the first is reported.
    EXPECT_EQ(w.box, c.refusal ? 0 : -1);
    if (c.refusal) {
      EXPECT_TRUE(w.message.startsWith(QString::fromUtf8(c.refusal))) << w.message.toStdString();
    } else {
      // Stops the test here on a wrong size, since the next lines index into the vector.
      ASSERT_EQ(w.weights.size(), 6u);
      EXPECT_GE(w.weights[0], 0.0);
      // "-0" reads as negative zero, which compares equal to 0 and so passes the check above. Only
      // the sign bit shows whether it was turned into plain zero.
      EXPECT_FALSE(std::signbit(w.weights[0]));
    }
  }
}

// This test is looser than checkWeights: it asks only whether the text begins with a number after
// any blanks. "0.5kg" and "-0.1" pass here and are refused later with a message that says why,
// while "kg0.5" doesn't pass because its number comes too late.
TEST(GradeWeights, OkWaitsForANumberInTheBox) {
  const std::pair<const char*, bool> cases[] = {
      {"0", true},    {"0.5kg", true}, {" .25", true}, {"\u30001\u3000", true}, {"-0.1", true},
      {"", false},    {"abc", false},  {" ", false},   {"\u3000", false},       {"kg0.5", false},
  };
  for (const auto& [typed, holds] : cases) EXPECT_EQ(rec::holdsNumber(QString::fromUtf8(typed)), holds) << typed;
}

TEST(GradeWeights, OverallGradeRoundsHalfUpAndNeedsEveryWeighedScore) {
  using S = std::vector<std::optional<double>>;
  struct Case {
    S scores;
    std::vector<double> weights;
    const char* grade;
  };
  // 80 and 91 at one half each give 85.5, shown as 86. 84.4999 must give 84, so rounding happens
  // once: going through 84.5 first would give 85. An empty text means no grade and differs from
  // "0", which two real scores of 0 earn.
  const Case cases[] = {
      {{80, 91}, {0.5, 0.5}, "86"},
      {{84.5}, {1}, "85"},
      {{84.4999}, {1}, "84"},
      {{100, 100, 100, 100, 100, 100}, {0.2, 0.2, 0.2, 0.2, 0.1, 0.1}, "100"},
      {{60, 60, 60, 60, 60, 60, 60}, {0.1, 0.1, 0.1, 0.1, 0.2, 0.2, 0.2}, "60"},
      {{std::nullopt, 90}, {0, 1}, "90"},  // an unweighed gap leaves the grade
      {{std::nullopt, 90}, {0.5, 0.5}, ""},
      {{0, 0}, {0.5, 0.5}, "0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rec::overallGrade(c.scores, c.weights), QString::fromUtf8(c.grade)) << c.grade;
}

// The seed's 数学1班 with chapters 1 and 2 weighed: duplicates give their
// best score, a missing weighed result empties the grade, a student of the
// same-named class of another department is listed, administrators are not,
// and a result its paper does not give (or without a paper) is no score.
TEST_F(RecordsTest, GradeTableListsEveryStudentOfTheClassOnceInIdOrder) {
  seed();
  const rec::GradeTable t = rec::gradeTable(*db, actor("root"), scheme("FrmPSCJ"), QStringLiteral("数学1班"),
                                            kFirstTwoHalves);
  ASSERT_TRUE(t.ok) << t.message.toStdString();
  // ID, name and class, then the six parts, then the overall grade: 3 + 6 + 1.
  ASSERT_EQ(t.grid.cols(), 10);
  EXPECT_EQ(t.grid.text(0, 0), QStringLiteral("学号"));
  EXPECT_EQ(t.grid.text(0, 9), QStringLiteral("总评成绩"));
  for (int c = 0; c < 10; ++c) EXPECT_EQ(t.grid.text(1, c), QString()) << c;
  // The first student has 85 and 100 at one half each, 92.5, shown as 93; the 100 in the
  // comprehensive test has weight 0 and adds nothing. The second has 56 and 40, which give 48. The
  // third lacks the weighed chapter 2, so the overall grade stays empty in spite of the scores in
  // chapters 1 and 3.
  const std::vector<QStringList> expected = {
      texts({"2024001", "张三", "数学1班", "85", "100", "", "", "", "100", "93"}),
      texts({"2024002", "张三", "数学1班", "56", "40", "", "", "", "", "48"}),
      texts({"2024003", "李四", "数学1班", "100", "", "85", "", "", "", ""}),
      texts({"2024006", "赵六", "数学1班", "", "", "", "", "", "", ""}),
      texts({"2024A05", "王五", "数学1班", "", "", "", "", "", "", ""}),
  };
  EXPECT_EQ(body(t.grid), expected);
}

// Each part's score stands under its own caption and carries its own
// weight, in every scheme; all 100 gives 100, all 60 gives 60.
TEST_F(RecordsTest, GradeTableColumnsFollowThePartsInEveryScheme) {
  seed();
  // Written out by hand instead of taken from the schemes, so that a scheme pairing a caption with
  // the wrong table fails. Two captions, 卷面 and 卷面成绩, stand for the same table.
  const std::map<QString, QString> tableOf = {
      {"第一章", "exam_analyse_01"},     {"第二章", "exam_analyse_02"},     {"第三章", "exam_analyse_03"},
      {"第四章", "exam_analyse_04"},     {"第五章", "exam_analyse_05"},     {"综合测试", "exam_analyse_00"},
      {"卷面", "exam_analyse_06"},       {"卷面成绩", "exam_analyse_06"},   {"实验一", "exam_experiment_01"},
      {"实验二", "exam_experiment_02"},  {"实验三", "exam_experiment_03"},  {"实验四", "exam_experiment_04"},
      {"实验五", "exam_experiment_05"},  {"实验六", "exam_experiment_06"},  {"实验七", "exam_experiment_07"},
      {"实验八", "exam_experiment_08"},  {"实验九", "exam_experiment_09"},  {"实验十", "exam_experiment_10"},
  };
  // 9001's score per table, all different and even (the comprehensive
  // paper's scores are).
  std::map<QString, int> own;
  int next = 50;
  // The 17 tables get 52, 54 and so on up to 84. The count check keeps a table's first score when
  // a second caption leads to it again.
  for (const auto& [caption, table] : tableOf)
    if (!own.count(table)) own[table] = next += 2;
  // A class of its own keeps the seed's users out of the grid. In ID order these three fill rows
  // 2, 3 and 4, which the checks below address by number.
  for (const char* id : {"9001", "9060", "9100"})
    putUser(QString::fromLatin1(id), 0, QStringLiteral("pw"), QStringLiteral("满分班"));
  for (const auto& [table, score] : own) {
    putTrusted(table, QStringLiteral("9001"), score);
    putTrusted(table, QStringLiteral("9060"), 60);
    putTrusted(table, QStringLiteral("9100"), 100);
  }
  const rec::Actor root = actor("root");
  for (const rec::GradeScheme& s : rec::gradeSchemes()) {
    const size_t n = s.tables.size();
    const int cols = static_cast<int>(s.columns.size());
    // The parts stand directly before the last column, the overall grade. With 10 columns and 6
    // parts the first part is column 3.
    const int first = cols - 1 - static_cast<int>(n);
    // Equal shares such as 1/7 have no exact binary form, so the weighted sum may be off by a
    // hair; 60 and 100 must still come out whole.
    const std::vector<double> even(n, 1.0 / static_cast<double>(n));
    const rec::GradeTable all = rec::gradeTable(*db, root, s, QStringLiteral("满分班"), even);
    ASSERT_TRUE(all.ok) << all.message.toStdString();
    ASSERT_EQ(ids(all.grid), texts({"9001", "9060", "9100"})) << s.gradeWindow;
    EXPECT_EQ(all.grid.text(3, cols - 1), QStringLiteral("60")) << s.gradeWindow;
    EXPECT_EQ(all.grid.text(4, cols - 1), QStringLiteral("100")) << s.gradeWindow;
    for (size_t k = 0; k < n; ++k) {
      const int col = first + static_cast<int>(k);
      // The table is found through the caption the grid itself shows, and at() throws on a caption
      // missing from the map.
      const QString table = tableOf.at(all.grid.text(0, col));
      EXPECT_EQ(all.grid.text(2, col), QString::number(own[table])) << s.gradeWindow << " " << col;
      // With the whole weight on part k the overall grade must equal that part's score. As 9001's
      // scores differ from table to table, a weight applied to a neighbouring part would show
      // another number.
      std::vector<double> only(n, 0);
      only[k] = 1;
      const rec::GradeTable one = rec::gradeTable(*db, root, s, QStringLiteral("满分班"), only);
      ASSERT_TRUE(one.ok);
      EXPECT_EQ(one.grid.text(2, cols - 1), QString::number(own[table])) << s.gradeWindow << " part " << k;
    }
  }
}

TEST_F(RecordsTest, GradeTableListsOnlyStudentsTheViewerReaches) {
  seed();
  putUser(QStringLiteral("1999001"), 0);  // 数学1班, outside every prefix but root's
  const QStringList class1 = texts({"2024001", "2024002", "2024003", "2024006", "2024A05"});
  struct Case {
    const char* who;
    const char* cls;
    bool ok;
    QStringList listed;
  };
  // Reaching nobody in the class is no refusal: 2024a1 gets an accepted but empty table, whereas
  // 2024001 is turned away with a message. For 数学2班 the same class gives t2 one student and root
  // two.
  const Case cases[] = {
      {"root", "数学1班", true, QStringList{QStringLiteral("1999001")} + class1},
      {"s01", "数学1班", true, QStringList{QStringLiteral("1999001")} + class1},  // an empty prefix reaches all
      {"a2", "数学1班", true, class1},
      {"t1", "数学1班", true, class1},
      {"2024a1", "数学1班", true, {}},  // "2024A05" does not begin with "2024a"
      {"t2", "数学2班", true, texts({"20_5001"})},
      {"root", "数学2班", true, texts({"20_5001", "2025001"})},
      {"2024001", "数学1班", false, {}},
  };
  for (const Case& c : cases) {
    const rec::GradeTable t =
        rec::gradeTable(*db, actor(QString::fromLatin1(c.who)), scheme("FrmPSCJ"), QString::fromUtf8(c.cls),
                        kFirstTwoHalves);
    EXPECT_EQ(t.ok, c.ok) << c.who;
    // Sorted here: engines order "_" against digits by their own collations.
    QStringList listed = ids(t.grid), expected = c.listed;
    listed.sort();
    expected.sort();
    if (c.ok) {
      EXPECT_EQ(listed.join(u' '), expected.join(u' ')) << c.who << " " << c.cls;
    } else {
      EXPECT_EQ(t.message, rec::refusedMessage()) << c.who;
    }
  }
  // A default-constructed actor, belonging to no user, is refused as well.
  const rec::GradeTable nobody =
      rec::gradeTable(*db, rec::Actor{}, scheme("FrmPSCJ"), QStringLiteral("数学1班"), kFirstTwoHalves);
  EXPECT_FALSE(nobody.ok);
}

TEST_F(RecordsTest, GradeTableMatchesTheTrimmedClassExactly) {
  seed();
  const QStringList class1 = texts({"2024001", "2024002", "2024003", "2024006", "2024A05"});
  // Wildcards count as ordinary characters: as a LIKE pattern "数学_班" would match 数学1班, yet it
  // lists nobody. Letter case counts too, so "计'a" doesn't find "计'A". A class nobody belongs to
  // is accepted and gives an empty table.
  const std::pair<const char*, QStringList> cases[] = {
      {" 数学1班 ", class1},
      {"\u3000数学1班\u3000", class1},
      {"计'A", texts({"2024004"})},
      {"计'a", {}},
      {"数学_班", {}},
      {"数学%", {}},
      {"[数]学1班", {}},
      {"数学1班' OR '1'='1", {}},
  };
  const rec::Actor root = actor("root");
  for (const auto& [cls, listed] : cases) {
    const rec::GradeTable t = rec::gradeTable(*db, root, scheme("FrmPSCJ"), QString::fromUtf8(cls), kFirstTwoHalves);
    ASSERT_TRUE(t.ok) << cls;
    EXPECT_EQ(ids(t.grid), listed) << cls;
  }
}

TEST_F(RecordsTest, GradeTableRefusesUnfitClassTextsAndChangesNothing) {
  seed();
  const rec::Actor root = actor("root");
  const QByteArray before = checksum();
  for (const QString& h : rectest::hostileTexts()) {
    const rec::GradeTable t = rec::gradeTable(*db, root, scheme("FrmZPCJ1"), h, std::vector<double>(17, 0));
    // Either outcome is fine for such a text, provided that an accepted one lists no student and a
    // refused one gives a reason.
    if (t.ok) {
      EXPECT_EQ(t.grid.rows(), 2) << h.left(40).toStdString();
    } else {
      EXPECT_FALSE(t.message.isEmpty());
    }
  }
  // The first text is an existing class with a NUL behind it; if it were cut at the NUL it would
  // list 数学1班. The second is 41 characters long. The message must begin with the name of the field
  // at fault.
  for (const QString& unfit : {QStringLiteral("数学1班") + QChar(0), QString(41, u'班')}) {
    const rec::GradeTable t = rec::gradeTable(*db, root, scheme("FrmPSCJ"), unfit, kFirstTwoHalves);
    EXPECT_FALSE(t.ok);
    EXPECT_TRUE(t.message.startsWith(QStringLiteral("班级"))) << t.message.toStdString();
  }
  EXPECT_EQ(checksum(), before);
}

TEST_F(RecordsTest, GradeTableReportsADatabaseFailure) {
  seed();
  // Loaded before any failure is planted, so the four actor reads counted below are the ones
  // gradeTable makes itself.
  const rec::Actor root = actor("root");
  // The four reads of the actor, the table's own statement, then the
  // results and papers of the two chapters and the comprehensive test.
  for (int k = 1; k <= 11; ++k) {
    SCOPED_TRACE(k);
    db->failNthStatement(k);
    const rec::GradeTable t = rec::gradeTable(*db, root, scheme("FrmPSCJ"), QStringLiteral("数学1班"), kFirstTwoHalves);
    // Cleared before the checks, so that a planted failure can't carry over into later statements.
    db->failNthStatement(0);
    EXPECT_FALSE(t.ok);
    EXPECT_EQ(t.message, rec::failureMessage());
    // A failure halfway leaves no partial table behind, only a 2 by 2 grid without student rows.
    EXPECT_EQ(t.grid.rows(), 2);
    EXPECT_EQ(t.grid.cols(), 2);
  }
}

}  // namespace
