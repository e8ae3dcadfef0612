#pragma once
// A stored result's paper: the seed its draw took and the answers typed. The
// teacher program scores it again with the test's own paper library, so a
// score is trusted only when the paper it came from gives it; a score a
// student typed into the database by hand has no such paper.
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "answers/answer.h"
#include "records/core/catalogue.h"
#include "records/core/database.h"

namespace rec {

using Rates = std::vector<std::optional<double>>;

// The knowledge-point rates in percent that the test's report computes from
// the points of a submission, in the order of its result table's columns
// (a chapter's last column is the one numbered 0), rounded to two decimals;
// nothing for a comprehensive area the paper drew no problem from.
Rates reportRates(StoredTest t, const std::array<int, 47>& TScore, const std::array<int, 9>& ZsdScore,
                  const std::array<int, 9>& ZsdMax);

struct Rescored {
  int total = 0;
  Rates rates;
};
// The paper that `seed` draws for the test, scored with `answers`: what the
// test window showed and computed (it seeds the random source with this
// seed, chapter 1 then draws its token, and calls the paper's generate()).
Rescored rescore(StoredTest t, std::uint64_t seed, const ans::Answers& answers);

// The text forms of the papers table. The answers are a JSON object of the
// boxes that hold text; nothing when a stored text is not one.
QString seedText(std::uint64_t seed);
std::optional<std::uint64_t> seedOf(const QString& text);
QString answersText(const ans::Answers& answers);
std::optional<ans::Answers> answersOf(const QString& text);

// What the report and the grade tables say of a result whose score its paper
// does not give, or that has no paper.
QString mismatchText();

// The stored papers of one test table, each vouching for at most one result:
// a result is trusted when an unused paper of its user and Testid gives its
// score and rates. Of the papers of one user on one draw (seed) only the
// first stored counts.
class PaperCheck {
 public:
  struct Paper {
    QString userId, testId, seed, answers;
  };
  // The papers of table `t` of the users that `usersWhere`, a condition on
  // user_info u with the values `params`, selects.
  static Result read(Database& db, const ResultTable& t, const QString& usersWhere, const std::vector<QVariant>& params);
  static std::vector<Paper> papersOf(const Result& read);
  PaperCheck(StoredTest test, std::vector<Paper> papers);
  // `score` and `rates` as stored (NULL for a missing value).
  bool trusted(const QString& userId, const QString& testId, const QVariant& score, const std::vector<QVariant>& rates);

 private:
  StoredTest test_;
  std::vector<Paper> papers_;
  std::vector<bool> used_;
  std::multimap<std::pair<QString, QString>, size_t> byResult_;  // (userId, testId) -> paper
};

}  // namespace rec
