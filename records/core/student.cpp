/*
 * Carries out a student's login, result and password change in one of two ways chosen by the
 * engine: SQLite goes to login, storeResult and setPassword, a server to a database function
 * called through ask. The server functions answer with a row whose first column is a status, 0 for
 * success. ask puts it into Answer, where the status stays -1 unless the result is ok, so callers
 * can tell a database failure from a refusal.
 */
#include "records/core/student.h"

#include "records/core/fields.h"
#include "records/core/password.h"

namespace rec {
namespace {

// A call of one of the functions: its parameters as bound values.
QString call(Engine e, const char* function, int parameters) {
  // `function` goes into the statement as it is, so it must be a fixed name. Three parameters give
  // "EXEC dbo.quilora_login ?, ?, ?" on SQL Server and "SELECT * FROM quilora_login(?, ?, ?)"
  // otherwise.
  const QString marks = QStringList(parameters, QStringLiteral("?")).join(QStringLiteral(", "));
  if (e == Engine::SqlServer) return QStringLiteral("EXEC dbo.") + QLatin1String(function) + u' ' + marks;
  return QStringLiteral("SELECT * FROM ") + QLatin1String(function) + u'(' + marks + u')';
}

// The status a function answered with, or the database's failure.
struct Answer {
  Result result;
  int status = -1;
};
Answer ask(Database& db, const char* function, const std::vector<QVariant>& params) {
  Answer a;
  a.result = db.query(call(db.engine(), function, static_cast<int>(params.size())), params);
  // An answer without a row, or with a NULL status, is turned into a failure, so callers may read
  // the first row whenever the result is ok.
  if (a.result.ok && !a.result.rows.empty() && !a.result.rows.front().empty() && !a.result.rows.front().at(0).isNull())
    a.status = a.result.rows.front().at(0).toInt();
  else if (a.result.ok)
    a.result = Result{false, failureMessage(), Fault::Other, {}, -1};
  return a;
}

// The server's login function; a hash of an older version is answered
// with the proof it asks for.
Login serverLogin(Database& db, const QString& id, const QString& password) {
  Login out;
  const QVariant none(QMetaType(QMetaType::QString));
  Answer a = ask(db, "quilora_login", {id, password, none});
  if (a.status == 2) {
    const QString proof = argon2Proof(a.result.rows.front().at(4).toString(), password);
    // When no proof can be made, status 1 in an ok result makes this a wrong login and not a
    // database failure.
    a = proof.isEmpty() ? Answer{{true, {}, Fault::Other, {}, -1}, 1} : ask(db, "quilora_login", {id, password, proof});
  }
  if (!a.result.ok) {
    out.message = a.result.error;
    return out;
  }
  // A second status 2 ends here as well, so the proof is sent at most once.
  if (a.status != 0) {
    out.message = wrongLoginMessage();
    return out;
  }
  const Row& row = a.result.rows.front();
  Actor& u = out.actor;
  u.StuID = id;
  u.StuName = trimmed(row.at(1).toString());
  u.StuClass = trimmed(row.at(2).toString());
  u.CurUserLevel = row.at(3).toInt();
  u.verified = true;
  out.ok = true;
  return out;
}

}  // namespace

Login studentLogin(Database& db, const QString& typedId, const QString& typedPassword) {
  if (db.engine() == Engine::SQLite) return login(db, typedId, typedPassword);
  const Field id = checkField(typedId, QStringLiteral("学号"), kIdWidth, true);
  const Field pwd = checkField(typedPassword, QStringLiteral("密码"), kPasswordWidth, true);
  if (!id.ok() || !pwd.ok()) {
    Login out;
    out.message = wrongLoginMessage();
    return out;
  }
  return serverLogin(db, id.value, pwd.value);
}

Outcome storeStudentResult(Database& db, const Actor& a, const QString& password, const StoredResult& r) {
  if (db.engine() == Engine::SQLite) return storeResult(db, a, r);
  if (!a.verified) return {false, refusedMessage()};
  // The table is named to the function by the last two characters of its name read as a number:
  // "07" gives 7.
  std::vector<QVariant> params{a.StuID, password, a.CurUserLevel, sqlName(tableOf(r.test).name).right(2).toInt(),
                               r.submitted};
  std::vector<QVariant> values = resultValues(r);
  // The function takes a fixed number of values: a table with five points has six, and two NULLs
  // fill up the rest.
  values.resize(8, QVariant(QMetaType(QMetaType::Double)));  // the score and seven rates
  params.insert(params.end(), values.begin(), values.end());
  params.push_back(seedText(r.seed));
  params.push_back(answersText(r.answers));
  const Answer answer = ask(db, "quilora_store_result", params);
  if (!answer.result.ok) return {false, answer.result.error};
  // Any status but 0 counts as a login that no longer holds, which the last value, `expired`,
  // tells the caller.
  if (answer.status != 0) return {false, expiredMessage(), true};
  return {true, QStringLiteral("成绩已保存。")};
}

Outcome setStudentPassword(Database& db, const QString& typedId, const QString& typedOld, const QString& typedNew) {
  const Field pwd = checkField(typedNew, QStringLiteral("新密码"), kPasswordWidth, true);
  if (!pwd.ok()) return {false, pwd.error};
  // The old password logs in first: an older version's hash is then one the
  // database checks.
  const Login l = studentLogin(db, typedId, typedOld);
  if (!l.ok) return {false, l.message};
  if (db.engine() == Engine::SQLite) return setPassword(db, l.actor, l.actor.StuID, trimmed(typedOld), pwd.value);
  const Answer a = ask(db, "quilora_set_password", {l.actor.StuID, trimmed(typedOld), pwd.value});
  if (!a.result.ok) return {false, a.result.error};
  if (a.status != 0) return {false, wrongLoginMessage()};
  return {true, QStringLiteral("密码已修改。")};
}

}  // namespace rec
