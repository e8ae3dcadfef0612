#include "records/core/initdb.h"

#include <QStringList>

#include "records/core/access.h"
#include "records/core/database.h"
#include "records/core/schema.h"
#include "records/core/settings.h"

namespace rec {

InitResult initDatabase() {
  InitResult r;
  QString err;
  std::optional<Settings> s = loadSettings(&err);
  if (!s) {
    if (configured()) {
      r.lines << err;
      return r;
    }
    s = Settings{};
    if (!saveSettings(*s, &err)) {
      r.lines << err;
      return r;
    }
  }
  if (s->engine != Engine::SQLite && s->password.isEmpty()) {
    r.lines << QStringLiteral("records.ini 中没有保存数据库密码；请在记录程序的登录窗口中输入密码。");
    return r;
  }
  // One of the two places that may create the database (the settings
  // window is the other).
  auto db = Database::open(*s, {}, &err, Opening::Create);
  if (!db) {
    r.lines << err;
    return r;
  }
  const Migration m = migrate(*db);
  if (!m.ok) {
    r.lines << m.error;
    return r;
  }
  // The student login's grants: what the administrator's login cannot give
  // is left to a database administrator, said below.
  const AccessSetup access = setUpStudentAccess(*db);
  if (!access.ok) {
    r.lines << access.error;
    return r;
  }
  r.lines
      << QStringLiteral("记录数据库已就绪（新建 %1 个表，新增 %2 个列）。").arg(m.created.size()).arg(m.added.size());
  r.lines << m.dbaNotes << access.dbaNotes;
  r.exitCode = 0;
  return r;
}

}  // namespace rec
