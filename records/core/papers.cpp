/*
 * Turns test papers into text and back, and scores them again to tell whether a stored result
 * matches its paper. PaperCheck::read() and papersOf() load the papers, the constructor rules out
 * later ones on the same draw, and trusted() takes results one at a time, using up the paper that
 * matches. Behind it rescoreStored() parses seed and answers and calls rescore(), which replays
 * the draw. The used_ flags carry over between calls, so one PaperCheck serves one pass over the
 * results.
 */
#include "records/core/papers.h"

#include <QCache>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>
#include <cmath>
#include <map>

#include "chapter1/paper/ch1paper.h"
#include "chapter2/paper/ch2paper.h"
#include "chapter3/paper/ch3paper.h"
#include "chapter4/paper/ch4paper.h"
#include "chapter5/paper/ch5paper.h"
#include "comprehensive/paper/zhpaper.h"
#include "platform/core/rng.h"

namespace rec {
namespace {

// Where a chapter report takes a knowledge point's points from, and its
// maximum: the same sums and maxima as the test's report window.
struct PointSource {
  std::vector<int> tscore;
  std::vector<int> zsd;
  int maximum;
};

// Indexed by the enum's value, so the lists must stand in the order of the chapters; Comprehensive
// has no list and must not be passed. The maxima of each chapter add up to 100.
const std::vector<PointSource>& chapterPoints(StoredTest t) {
  static const std::vector<PointSource> kPoints[] = {
      {{{6, 1}, {}, 8},
       {{7, 2, 8, 12}, {}, 22},
       {{5, 3}, {}, 6},
       {{14, 9}, {}, 14},
       {{13, 10}, {}, 14},
       {{11, 4, 15}, {}, 21},
       {{16, 17, 18}, {}, 15}},
      {{{}, {1}, 25}, {{}, {2}, 6}, {{}, {3}, 26}, {{}, {4}, 5}, {{}, {5}, 14}, {{}, {6}, 9}, {{}, {7}, 15}},
      {{{}, {1}, 19}, {{}, {2}, 13}, {{}, {3}, 8}, {{}, {4}, 45}, {{}, {5}, 15}},
      // Its geometry and proof points share the column numbered 0.
      {{{}, {1}, 5}, {{}, {2}, 25}, {{}, {3}, 9}, {{}, {4}, 25}, {{}, {5}, 12}, {{}, {6}, 9}, {{}, {7, 8}, 15}},
      // So do chapter 5's.
      {{{}, {1}, 11}, {{}, {2}, 22}, {{}, {3}, 13}, {{}, {4}, 30}, {{}, {5}, 9}, {{}, {6, 7}, 15}},
  };
  return kPoints[static_cast<int>(t)];
}

// 5 of 22 points: 50000.0 / 22 = 2272.7, rounded to 2273, gives 22.73. The double constant keeps
// the division from being an integer one.
double percent(int points, int maximum) { return std::round(10000.0 * points / maximum) / 100.0; }

template <class Paper>
ans::Score drawAndScore(Paper (*generate)(), ans::Score (*score)(const Paper&, const ans::Answers&),
                        std::uint64_t seed, bool tokenFirst, const ans::Answers& answers) {
  // The order fixes the paper: drawing moves the generator on, so the seed, the token (whose value
  // is dropped) and generate() have to follow one another as in the test window.
  rnd::seed(seed);
  if (tokenFirst) rnd::rndInt(10000, 0);
  return score(generate(), answers);
}

}  // namespace

Rates reportRates(StoredTest t, const std::array<int, 47>& TScore, const std::array<int, 9>& ZsdScore,
                  const std::array<int, 9>& ZsdMax) {
  Rates rates;
  if (t == StoredTest::Comprehensive) {
    // Areas count from 1. A maximum of 0 means no rate, which also avoids dividing by zero.
    for (size_t area = 1; area <= 6; ++area)
      rates.push_back(ZsdMax[area] > 0 ? std::optional<double>(percent(ZsdScore[area], ZsdMax[area])) : std::nullopt);
    return rates;
  }
  for (const PointSource& p : chapterPoints(t)) {
    int sum = 0;
    for (int i : p.tscore) sum += TScore[static_cast<size_t>(i)];
    for (int i : p.zsd) sum += ZsdScore[static_cast<size_t>(i)];
    rates.push_back(percent(sum, p.maximum));
  }
  return rates;
}

Rescored rescore(StoredTest t, std::uint64_t seed, const ans::Answers& a) {
  ans::Score s;
  switch (t) {
    case StoredTest::Ch1:
      s = drawAndScore(ch1::generate, ch1::score, seed, true, a);
      break;
    case StoredTest::Ch2:
      s = drawAndScore(ch2::generate, ch2::score, seed, false, a);
      break;
    case StoredTest::Ch3:
      s = drawAndScore(ch3::generate, ch3::score, seed, false, a);
      break;
    case StoredTest::Ch4:
      s = drawAndScore(ch4::generate, ch4::score, seed, false, a);
      break;
    case StoredTest::Ch5:
      s = drawAndScore(ch5::generate, ch5::score, seed, false, a);
      break;
    case StoredTest::Comprehensive:
      s = drawAndScore(zh::generate, zh::score, seed, false, a);
      break;
  }
  return {s.total, reportRates(t, s.TScore, s.ZsdScore, s.ZsdMax)};
}

QString seedText(std::uint64_t seed) { return QString::number(seed); }

// The largest seed, 18446744073709551615, has 20 digits, hence the length limit; anything larger
// clears ok in the conversion.
std::optional<std::uint64_t> seedOf(const QString& text) {
  bool ok = false;
  const qulonglong v = text.toULongLong(&ok);
  // Digits only: "+1", " 1" and "0x1" are no seed a program wrote.
  if (!ok || text.isEmpty() || text.size() > 20) return std::nullopt;
  for (QChar c : text)
    if (c < u'0' || c > u'9') return std::nullopt;
  return v;
}

QString answersText(const ans::Answers& answers) {
  QJsonObject o;
  for (const auto& [box, typed] : answers)
    if (!typed.empty()) o.insert(QString::fromStdString(box), QString::fromStdString(typed));
  return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

std::optional<ans::Answers> answersOf(const QString& text) {
  QJsonParseError e{};
  const QJsonDocument d = QJsonDocument::fromJson(text.toUtf8(), &e);
  if (e.error != QJsonParseError::NoError || !d.isObject()) return std::nullopt;
  ans::Answers a;
  const QJsonObject o = d.object();
  for (auto it = o.begin(); it != o.end(); ++it) {
    // One value that is not a string makes the whole text unreadable; an empty object is a valid
    // paper with nothing typed.
    if (!it.value().isString()) return std::nullopt;
    a[it.key().toStdString()] = it.value().toString().toStdString();
  }
  return a;
}

QString mismatchText() { return QStringLiteral("成绩与答卷不符"); }

Result PaperCheck::read(Database& db, const ResultTable& t, const QString& usersWhere,
                        const std::vector<QVariant>& params) {
  const QString exact =
      db.engine() == Engine::SqlServer ? QStringLiteral(" COLLATE Latin1_General_100_BIN2") : QString();
  // Placeholders are filled by position: TestTable's comes first in the WHERE clause, so its value
  // must stand before those of usersWhere.
  std::vector<QVariant> values{sqlName(t.name)};
  values.insert(values.end(), params.begin(), params.end());
  return db.query(QStringLiteral("SELECT p.Userid, p.Testid, p.Seed, p.Answers FROM ") + sqlName(kPapers) +
                      QStringLiteral(" p INNER JOIN ") + sqlName(kUserInfo) + QStringLiteral(" u ON p.Userid = u.UserID") +
                      exact + QStringLiteral(" WHERE ") + db.eq(QStringLiteral("p.TestTable")) +
                      QStringLiteral(" AND ") + usersWhere,
                  values);
}

std::vector<PaperCheck::Paper> PaperCheck::papersOf(const Result& read) {
  std::vector<Paper> out;
  for (const Row& row : read.rows)
    out.push_back({row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), row.at(3).toString()});
  return out;
}

// used_ takes its size from papers_, not from the parameter, which has been moved from by then;
// this needs papers_ declared before used_ in the class.
PaperCheck::PaperCheck(StoredTest test, std::vector<Paper> papers)
    : test_(test), papers_(std::move(papers)), used_(papers_.size(), false) {
  // A paper vouches for the first result stored on it: another on the same
  // draw came after its solutions could be seen.
  std::map<std::pair<QString, QString>, size_t> first;
  for (size_t i = 0; i < papers_.size(); ++i) {
    byResult_.emplace(std::pair{papers_[i].userId, papers_[i].testId}, i);
    const auto [at, fresh] = first.try_emplace({papers_[i].userId, papers_[i].seed}, i);
    if (fresh) continue;
    // Testids are compared as text, and the outcome does not depend on read order: with one user
    // and seed, “T1” read after “T2” marks T2's paper as used and takes its place in the map.
    const bool earlier = papers_[i].testId < papers_[at->second].testId;
    used_[earlier ? at->second : i] = true;
    if (earlier) at->second = i;
  }
}

namespace {

// A stored paper scored again; nothing when its seed or answers cannot be
// read. The teacher looks at the same results again and again, and a paper
// always gives the same: the last papers' scores are kept.
std::optional<Rescored> rescoreStored(StoredTest test, const QString& seedText, const QString& answersText) {
  static QCache<QByteArray, std::optional<Rescored>> known(100000);
  QCryptographicHash key(QCryptographicHash::Sha256);
  // The separators keep the parts apart, so that seed 1 with text 23 and seed 12 with text 3 do
  // not share a key.
  key.addData(QByteArray::number(static_cast<int>(test)) + '\x1f' + seedText.toUtf8() + '\x1f' + answersText.toUtf8());
  const QByteArray k = key.result();
  if (const std::optional<Rescored>* r = known.object(k)) return *r;
  const std::optional<std::uint64_t> seed = seedOf(seedText);
  const std::optional<ans::Answers> answers = answersOf(answersText);
  // A paper that cannot be read is cached as an empty result too, so a repeated look need not
  // parse it again.
  auto* r = new std::optional<Rescored>(seed && answers ? std::optional<Rescored>(rescore(test, *seed, *answers))
                                                         : std::nullopt);
  // Copied first, because insert() hands r to the cache, which may delete it.
  const std::optional<Rescored> out = *r;
  known.insert(k, r);
  return out;
}

}  // namespace

bool PaperCheck::trusted(const QString& userId, const QString& testId, const QVariant& score,
                         const std::vector<QVariant>& rates) {
  if (score.isNull()) return false;
  const auto [from, to] = byResult_.equal_range({userId, testId});
  for (auto it = from; it != to; ++it) {
    const size_t i = it->second;
    const Paper& p = papers_[i];
    if (used_[i]) continue;
    const std::optional<Rescored> again = rescoreStored(test_, p.seed, p.answers);
    if (!again) continue;
    const Rescored& r = *again;
    // The total has to be equal and the rates within 1e-6, and a NULL rate agrees only with a
    // recomputed rate that is absent. A differing number of rates fails at once.
    bool same = score.toDouble() == r.total && rates.size() == r.rates.size();
    for (size_t k = 0; same && k < rates.size(); ++k)
      same = rates[k].isNull() ? !r.rates[k] : r.rates[k] && std::fabs(rates[k].toDouble() - *r.rates[k]) < 1e-6;
    if (!same) continue;
    // The paper is spent, so a second result with the same user and Testid needs another one;
    // asking twice about one result can give true, then false.
    used_[i] = true;
    return true;
  }
  return false;
}

}  // namespace rec
