/*
 * Builds the SQL that lets the student login work through a few server functions instead of the
 * tables, and applies the rights that go with it. accessDdl() returns the CREATE statements for an
 * engine; setUpStudentAccess() makes the login where it can, takes away table rights and grants
 * the functions named in studentCalls(). The grants name those functions, so the DDL has to run
 * first. A statement that fails there becomes a note for the database administrator and does not
 * end the setup. Both engines' functions check passwords on the server and give the same status
 * numbers.
 */
#include "records/core/access.h"

#include "records/core/catalogue.h"
#include "records/core/fields.h"

namespace rec {
namespace {

// The number a stored test goes by in the functions: its table's (01 .. 05,
// 00 the comprehensive test).
int testNumber(const ResultTable& t) { return sqlName(t.name).right(2).toInt(); }

// The store function's INSERT of each stored test, chosen by the test's
// number: `elseIf` and `then` as the dialect spells them, its variables
// named with `prefix`, the user's ID as `user`, tables in `schema`.
QString storeBranches(const QString& elseIf, const QString& then, const QString& prefix, const QString& user,
                      const QString& schema) {
  QString out;
  // These six tests have the numbers 0 to 5, the range the store functions accept before they
  // reach the branches.
  for (StoredTest t : {StoredTest::Comprehensive, StoredTest::Ch1, StoredTest::Ch2, StoredTest::Ch3, StoredTest::Ch4,
                       StoredTest::Ch5}) {
    const ResultTable& r = tableOf(t);
    QStringList cols{QStringLiteral("Userid"), QStringLiteral("Testid"), QStringLiteral("Score")};
    QStringList values{user, prefix + QStringLiteral("testid"), prefix + QStringLiteral("score")};
    // The position of a point decides its parameter: the first goes to r1, the second to r2. The
    // caller must pass the rates in this order. rateParams() declares seven, so a test with more
    // points would name a parameter that does not exist.
    for (size_t i = 0; i < r.points.size(); ++i) {
      cols << sqlName(r.points[i].field);
      values << prefix + QStringLiteral("r%1").arg(i + 1);
    }
    // The three arg() calls fill the places in turn: the first two, then the number, then the
    // other five. Only the first branch opens with IF, which the still empty `out` tells. The
    // closing END IF that PostgreSQL needs is added by pgStoreBody().
    out += QStringLiteral("  %1 %2test = %3%4\n    INSERT INTO %5%6 (%7) VALUES (%8);\n")
               .arg(out.isEmpty() ? QStringLiteral("IF") : elseIf, prefix)
               .arg(testNumber(r))
               .arg(then, schema, sqlName(r.name), cols.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
  }
  return out;
}

// Declares the seven rates with their numbers and type, for example "p_r1 double precision" or
// "@r1 FLOAT". Both store functions have all seven, also for a test that stores fewer.
QStringList rateParams(const QString& prefix, const QString& type) {
  QStringList out;
  for (int i = 1; i <= 7; ++i) out << prefix + QString::number(i) + u' ' + type;
  return out;
}

// The functions the student login may run, as GRANT names them.
const QStringList& studentCalls(Engine e);

// ---- PostgreSQL ------------------------------------------------------------

// Every function's body names its objects through this search path only: a
// schema the caller could write to never comes first.
QString pgHeader(const QString& signature, const QString& returns, bool definer, const QString& path) {
  // A definer function runs with its owner's rights, which is how a caller without table rights
  // gets at the records. The path passed in names pg_temp last; PostgreSQL would search it first
  // for tables if it were left out.
  return QStringLiteral("CREATE OR REPLACE FUNCTION ") + signature + QStringLiteral(" RETURNS ") + returns +
         QStringLiteral(" LANGUAGE plpgsql VOLATILE") + (definer ? QStringLiteral(" SECURITY DEFINER") : QString()) +
         QStringLiteral(" SET search_path = ") + path + QStringLiteral(" AS $f$\n");
}

// The password is pre-hashed so that bcrypt, which reads 72 bytes, sees all
// of a long one.
const char* const kPgHash = R"sql(BEGIN
  RETURN crypt(encode(digest(p_pwd, 'sha256'), 'base64'), gen_salt('bf', p_cost));
END
$f$)sql";

// Computes the hash again with the stored string as salt, since that string holds its own salt and
// cost; the right password gives back the same string. A null, an empty password or a hash of
// another kind is false, so an account of an older kind must first log in, which stores it again
// as bcrypt.
const char* const kPgCheck = R"sql(BEGIN
  IF p_pwd IS NULL OR p_pwd = '' OR p_stored IS NULL OR left(p_stored, 4) <> '$2a$' THEN
    RETURN false;
  END IF;
  RETURN crypt(encode(digest(p_pwd, 'sha256'), 'base64'), p_stored) = p_stored;
END
$f$)sql";

// Gives NULL when the meta table has no such row.
const char* const kPgVersion = R"sql(BEGIN
  RETURN (SELECT MetaValue FROM quilora_meta WHERE MetaKey = 'SchemaVersion');
END
$f$)sql";

// Status 0: right, with the student's name, class and level; 1: no such ID
// or a wrong password (alike, in about the same time); 2: the stored hash is
// an Argon2id string of an older version, which the server cannot compute:
// `argon2` is that string without its hash, and the client calls again with
// the whole string its typed password gives. A right password of an older
// kind is stored again as bcrypt.
const char* const kPgLogin = R"sql(DECLARE
  u record;
BEGIN
  SELECT UserID, UserName, Class, Pwd, COALESCE(Ifadmin, 0)::integer AS lvl INTO u
    FROM user_info WHERE UserID = p_id;
  IF NOT FOUND THEN
    PERFORM crypt('', gen_salt('bf', 10));
    RETURN QUERY SELECT 1, NULL::varchar, NULL::varchar, NULL::integer, NULL::varchar;
    RETURN;
  END IF;
  IF left(u.Pwd, 4) = '$2a$' THEN
    IF NOT quilora_check(p_pwd, u.Pwd) THEN
      RETURN QUERY SELECT 1, NULL::varchar, NULL::varchar, NULL::integer, NULL::varchar;
      RETURN;
    END IF;
  ELSE
    IF left(u.Pwd, 7) = '$argon2' THEN
      IF p_proof IS NULL THEN
        RETURN QUERY SELECT 2, NULL::varchar, NULL::varchar, NULL::integer,
          substring(u.Pwd from '^(.*[$])[^$]*$')::varchar;
        RETURN;
      END IF;
      IF digest(p_proof, 'sha256') <> digest(u.Pwd, 'sha256') THEN
        RETURN QUERY SELECT 1, NULL::varchar, NULL::varchar, NULL::integer, NULL::varchar;
        RETURN;
      END IF;
    ELSIF u.Pwd IS NULL OR p_pwd IS NULL OR p_pwd = '' OR digest(p_pwd, 'sha256') <> digest(u.Pwd, 'sha256') THEN
      PERFORM crypt('', gen_salt('bf', 10));
      RETURN QUERY SELECT 1, NULL::varchar, NULL::varchar, NULL::integer, NULL::varchar;
      RETURN;
    END IF;
    IF p_pwd IS NULL OR p_pwd = '' THEN
      RETURN QUERY SELECT 1, NULL::varchar, NULL::varchar, NULL::integer, NULL::varchar;
      RETURN;
    END IF;
    UPDATE user_info SET Pwd = quilora_hash(p_pwd) WHERE UserID = u.UserID;
  END IF;
  RETURN QUERY SELECT 0, u.UserName::varchar, u.Class::varchar, u.lvl, NULL::varchar;
END
$f$)sql";

// 0: stored; 1: the ID and password no longer log in, or the level is no
// longer the one the login read. The user's row is held until the result is
// in, so a deletion either comes before (and nothing is stored) or after. A
// paper is stored once: the same submission again (its answer lost on the
// way) is stored already, and another result on a paper already stored (one
// whose solutions the student has seen since) is refused.
QString pgStoreBody() {
  // `u` is the row the function has read and locked, so the result is stored under the ID as the
  // table holds it, not as the caller typed it.
  QString inserts = storeBranches(QStringLiteral("ELSIF"), QStringLiteral(" THEN"), QStringLiteral("p_"),
                                  QStringLiteral("u.UserID"), QString());
  inserts += QStringLiteral("  END IF;\n");
  // The account is checked first, then the form of the result, then whether the paper is stored.
  // The form is held to a date and time, a seed of 1 to 20 digits, a test from 0 to 5 and a JSON
  // object. A paper is known by user, test table and seed: the same Testid returns 0 without a
  // second insert, another one raises an error. The result and its paper are inserted in the same
  // call, so an error in either undoes both.
  return QStringLiteral(R"sql(DECLARE
  u record;
  t varchar;
  done varchar;
BEGIN
  SELECT UserID, Pwd, COALESCE(Ifadmin, 0)::integer AS lvl INTO u FROM user_info WHERE UserID = p_id FOR UPDATE;
  IF NOT FOUND OR NOT quilora_check(p_pwd, u.Pwd) OR u.lvl <> p_level THEN
    RETURN 1;
  END IF;
  IF p_testid IS NULL OR p_testid !~ '^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]$'
     OR p_seed IS NULL OR p_seed !~ '^[0-9]+$' OR length(p_seed) > 20 OR p_test IS NULL OR p_test < 0 OR p_test > 5
     OR p_answers IS NULL OR length(p_answers) > 1000000 OR json_typeof(p_answers::json) <> 'object' THEN
    RAISE EXCEPTION 'invalid result' USING ERRCODE = '22023';
  END IF;
  t := 'exam_analyse_0' || p_test;
  SELECT Testid INTO done FROM %1 WHERE Userid = u.UserID AND TestTable = t AND Seed = p_seed LIMIT 1;
  IF FOUND THEN
    IF done = p_testid THEN
      RETURN 0;
    END IF;
    RAISE EXCEPTION 'paper stored already' USING ERRCODE = '22023';
  END IF;
)sql")
             .arg(sqlName(kPapers)) +
         inserts +
         QStringLiteral(R"sql(  INSERT INTO %1 (Userid, TestTable, Testid, Seed, Answers) VALUES (u.UserID, t, p_testid, p_seed, p_answers);
  RETURN 0;
END
$f$)sql")
             .arg(sqlName(kPapers));
}

// 0: changed; 1: no such ID, or not the right old password.
QString pgSetPasswordBody() {
  // The new password is checked before the account is read: null, empty, too long or with control
  // characters is an error, not status 1. An unknown ID costs a bcrypt run all the same, as a
  // wrong password does. The row stays locked from the check to the update, so two changes at once
  // cannot both pass on the same old password.
  return QStringLiteral(R"sql(DECLARE
  u record;
BEGIN
  IF p_new IS NULL OR p_new = '' OR length(p_new) > %1 OR p_new ~ '[[:cntrl:]]' THEN
    RAISE EXCEPTION 'invalid password' USING ERRCODE = '22023';
  END IF;
  SELECT UserID, Pwd INTO u FROM user_info WHERE UserID = p_id FOR UPDATE;
  IF NOT FOUND THEN
    PERFORM crypt('', gen_salt('bf', 10));
    RETURN 1;
  END IF;
  IF NOT quilora_check(p_old, u.Pwd) THEN
    RETURN 1;
  END IF;
  UPDATE user_info SET Pwd = quilora_hash(p_new) WHERE UserID = u.UserID;
  RETURN 0;
END
$f$)sql")
      .arg(kPasswordWidth);
}

// The store function's parameters, and its types as GRANT and REVOKE name it.
QString pgStoreParameters() {
  // The order here is the order in which a call passes its values. pgStoreTypes() splits this
  // text, so each parameter must be written as name, space, type, with a comma and a space between
  // them.
  return QStringLiteral("p_id varchar, p_pwd varchar, p_level integer, p_test integer, p_testid varchar, "
                        "p_score double precision, ") +
         rateParams(QStringLiteral("p_r"), QStringLiteral("double precision")).join(QStringLiteral(", ")) +
         QStringLiteral(", p_seed varchar, p_answers text");
}
QString pgStoreTypes() {
  QStringList types;
  // Drops the name and keeps everything after the first space, so "p_score double precision"
  // leaves "double precision" whole.
  for (const QString& p : pgStoreParameters().split(QStringLiteral(", "))) types << p.section(u' ', 1);
  return QStringLiteral("quilora_store_result(") + types.join(QStringLiteral(", ")) + u')';
}

// Returns the statements in the order they must run. The schema names go into the SQL as they are,
// so the caller has to pass them ready quoted where they need it.
QStringList postgresDdl(const QString& schema, const QString& cryptoSchema) {
  const QString path = schema + QStringLiteral(", ") + cryptoSchema + QStringLiteral(", pg_temp");
  const QString store = QStringLiteral("quilora_store_result(") + pgStoreParameters() + u')';
  QStringList out;
  // The digest is 32 bytes and its base64 form 44 characters, within the 72 that bcrypt reads. The
  // default cost of 10 is also the cost of the dummy runs for an unknown ID; the two must change
  // together or the times drift apart.
  out << pgHeader(QStringLiteral("quilora_hash(p_pwd text, p_cost integer DEFAULT 10)"), QStringLiteral("text"), false,
                  path) +
             QLatin1String(kPgHash);
  // Neither this nor quilora_hash runs as definer. They read no table, and the functions that call
  // them already run with the owner's rights.
  out << pgHeader(QStringLiteral("quilora_check(p_pwd text, p_stored text)"), QStringLiteral("boolean"), false, path) +
             QLatin1String(kPgCheck);
  out << pgHeader(QStringLiteral("quilora_schema_version()"), QStringLiteral("varchar"), true, path) +
             QLatin1String(kPgVersion);
  // An Argon2id string is cut after its last $, so of "a$b$c" the client gets "a$b$", which holds
  // the salt and settings but not the hash. The second call must bring the complete string as
  // p_proof. Values of older kinds are compared through their digests, then replaced by a bcrypt
  // hash, on which quilora_store_result and quilora_set_password depend.
  out << pgHeader(QStringLiteral("quilora_login(p_id varchar, p_pwd varchar, p_proof varchar DEFAULT NULL)"),
                  QStringLiteral("TABLE(status integer, user_name varchar, class_name varchar, level integer, "
                                 "argon2 varchar)"),
                  true, path) +
             QLatin1String(kPgLogin);
  // Runs as definer because it locks the user's row and inserts into tables that the student login
  // has no rights on.
  out << pgHeader(store, QStringLiteral("integer"), true, path) + pgStoreBody();
  out << pgHeader(QStringLiteral("quilora_set_password(p_id varchar, p_old varchar, p_new varchar)"),
                  QStringLiteral("integer"), true, path) +
             pgSetPasswordBody();
  // A new function may be run by everyone until this.
  out << QStringLiteral("REVOKE ALL ON FUNCTION quilora_hash(text, integer), quilora_check(text, text), ") +
             studentCalls(Engine::PostgreSQL).join(QStringLiteral(", ")) + QStringLiteral(" FROM PUBLIC");
  return out;
}

// ---- SQL Server ------------------------------------------------------------
// The same functions as stored procedures. Not tested here: there is no
// server.

const char* const kMsHashWith = R"sql(CREATE OR ALTER FUNCTION dbo.quilora_hash_with(@pwd NVARCHAR(4000), @salt VARBINARY(16), @rounds INT)
RETURNS VARCHAR(255) AS
BEGIN
  DECLARE @p VARBINARY(8000) = CAST(@pwd AS VARBINARY(8000));
  DECLARE @h VARBINARY(64) = HASHBYTES('SHA2_512', @salt + @p);
  DECLARE @i INT = 1;
  WHILE @i < @rounds
  BEGIN
    SET @h = HASHBYTES('SHA2_512', @h + @salt + @p);
    SET @i = @i + 1;
  END;
  RETURN '$qs512$' + CAST(@rounds AS VARCHAR(10)) + '$' + CONVERT(VARCHAR(32), @salt, 2) + '$' +
         CONVERT(VARCHAR(128), @h, 2);
END)sql";

// Takes a stored value apart by its $ signs. After the prefix of 7 characters, "20000" puts the
// next $ at 6 and the one after the salt's 32 hex digits at 39, which is 6 + 33. Any other layout,
// or rounds outside 1 to 1000000, is false. The hash is then computed with the same salt and
// rounds, and the strings are compared byte by byte under the binary collation.
const char* const kMsCheck = R"sql(CREATE OR ALTER FUNCTION dbo.quilora_check(@pwd NVARCHAR(4000), @stored VARCHAR(255))
RETURNS BIT AS
BEGIN
  IF @pwd IS NULL OR DATALENGTH(@pwd) = 0 OR @stored IS NULL OR LEFT(@stored, 7) <> '$qs512$' RETURN 0;
  DECLARE @rest VARCHAR(255) = SUBSTRING(@stored, 8, 255);
  DECLARE @a INT = CHARINDEX('$', @rest);
  IF @a < 2 RETURN 0;
  DECLARE @b INT = CHARINDEX('$', @rest, @a + 1);
  IF @b <> @a + 33 RETURN 0;
  DECLARE @rounds INT = TRY_CAST(LEFT(@rest, @a - 1) AS INT);
  IF @rounds IS NULL OR @rounds < 1 OR @rounds > 1000000 RETURN 0;
  DECLARE @salt VARBINARY(16) = CONVERT(VARBINARY(16), SUBSTRING(@rest, @a + 1, 32), 2);
  RETURN CASE WHEN dbo.quilora_hash_with(@pwd, @salt, @rounds) = @stored COLLATE Latin1_General_100_BIN2
              THEN 1 ELSE 0 END;
END)sql";

// Returns its value as a result set, as the other procedures do, so the client reads a row and not
// a return code.
const char* const kMsVersion = R"sql(CREATE OR ALTER PROCEDURE dbo.quilora_schema_version AS
BEGIN
  SET NOCOUNT ON;
  SELECT MetaValue FROM dbo.quilora_meta WHERE MetaKey = 'SchemaVersion';
END)sql";

// Collects the outcome in @wrong and @argon2 and selects one row at the end, with the columns of
// the PostgreSQL version. An unknown ID still runs 20000 rounds, the number used for stored
// passwords, so both must change together. DATALENGTH tests for an empty password because = ''
// would also be true for one made of spaces. The Argon2id string is cut after its last $: "a$b$c"
// has length 5 and its last $ second from the end, so 5 - 2 + 1 = 4 characters remain.
const char* const kMsLogin = R"sql(CREATE OR ALTER PROCEDURE dbo.quilora_login
  @id NVARCHAR(20), @pwd NVARCHAR(255), @proof VARCHAR(255) = NULL AS
BEGIN
  SET NOCOUNT ON;
  DECLARE @uid VARCHAR(20), @name VARCHAR(40), @class VARCHAR(40), @stored VARCHAR(255), @level INT;
  DECLARE @wrong BIT = 0, @argon2 VARCHAR(255) = NULL;
  SELECT @uid = UserID, @name = UserName, @class = Class, @stored = Pwd, @level = COALESCE(Ifadmin, 0)
    FROM dbo.user_info WHERE UserID = @id COLLATE Latin1_General_100_BIN2;
  IF @uid IS NULL
  BEGIN
    DECLARE @ignored VARCHAR(255) = dbo.quilora_hash_with(@pwd, 0x00, 20000);
    SET @wrong = 1;
  END
  ELSE IF LEFT(@stored, 7) = '$qs512$'
  BEGIN
    IF dbo.quilora_check(@pwd, @stored) = 0 SET @wrong = 1;
  END
  ELSE
  BEGIN
    IF LEFT(@stored, 7) = '$argon2'
    BEGIN
      IF @proof IS NULL
        SET @argon2 = LEFT(@stored, LEN(@stored) - CHARINDEX('$', REVERSE(@stored)) + 1);
      ELSE IF HASHBYTES('SHA2_256', @proof) <> HASHBYTES('SHA2_256', @stored)
        SET @wrong = 1;
    END
    ELSE IF @stored IS NULL OR @pwd IS NULL OR DATALENGTH(@pwd) = 0 OR
            HASHBYTES('SHA2_256', CAST(@pwd AS NVARCHAR(255))) <> HASHBYTES('SHA2_256', CAST(@stored AS NVARCHAR(255)))
      SET @wrong = 1;
    IF @wrong = 0 AND @argon2 IS NULL
    BEGIN
      IF @pwd IS NULL OR DATALENGTH(@pwd) = 0
        SET @wrong = 1;
      ELSE
        UPDATE dbo.user_info SET Pwd = dbo.quilora_hash_with(@pwd, CRYPT_GEN_RANDOM(16), 20000)
          WHERE UserID = @uid COLLATE Latin1_General_100_BIN2;
    END
  END
  IF @wrong = 1
    SELECT 1 AS status, CAST(NULL AS VARCHAR(40)) AS user_name, CAST(NULL AS VARCHAR(40)) AS class_name,
           CAST(NULL AS INT) AS level, CAST(NULL AS VARCHAR(255)) AS argon2;
  ELSE IF @argon2 IS NOT NULL
    SELECT 2 AS status, CAST(NULL AS VARCHAR(40)) AS user_name, CAST(NULL AS VARCHAR(40)) AS class_name,
           CAST(NULL AS INT) AS level, @argon2 AS argon2;
  ELSE
    SELECT 0 AS status, @name AS user_name, @class AS class_name, @level AS level, CAST(NULL AS VARCHAR(255)) AS argon2;
END)sql";

QString msStore() {
  // The branches carry no END IF: in T-SQL each IF governs the single INSERT after it.
  const QString inserts =
      storeBranches(QStringLiteral("ELSE IF"), QString(), QStringLiteral("@"), QStringLiteral("@uid"), QStringLiteral("dbo."));
  // The form of the result is checked before the transaction opens, so that error has nothing to
  // roll back. UPDLOCK and HOLDLOCK keep the user's row until the end, and XACT_ABORT undoes both
  // inserts if one fails. Each early way out rolls back first, or the connection would be left
  // inside an open transaction. THROW needs the statement before it closed by a semicolon, hence
  // the one after END.
  return QStringLiteral(R"sql(CREATE OR ALTER PROCEDURE dbo.quilora_store_result
  @id NVARCHAR(20), @pwd NVARCHAR(255), @level INT, @test INT, @testid VARCHAR(40), @score FLOAT,
  %1, @seed VARCHAR(20), @answers NVARCHAR(MAX) AS
BEGIN
  SET NOCOUNT ON;
  SET XACT_ABORT ON;
  IF @testid IS NULL OR @testid NOT LIKE '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'
     OR @seed IS NULL OR @seed LIKE '%[^0-9]%' OR LEN(@seed) NOT BETWEEN 1 AND 20
     OR @answers IS NULL OR LEN(@answers) > 1000000 OR ISJSON(@answers) = 0 OR @test NOT BETWEEN 0 AND 5
    THROW 50000, 'invalid result', 1;
  BEGIN TRANSACTION;
  DECLARE @uid VARCHAR(20), @stored VARCHAR(255), @stored_level INT;
  SELECT @uid = UserID, @stored = Pwd, @stored_level = COALESCE(Ifadmin, 0)
    FROM dbo.user_info WITH (UPDLOCK, HOLDLOCK) WHERE UserID = @id COLLATE Latin1_General_100_BIN2;
  IF @uid IS NULL OR dbo.quilora_check(@pwd, @stored) = 0 OR @stored_level <> @level
  BEGIN
    ROLLBACK TRANSACTION;
    SELECT 1 AS status;
    RETURN;
  END
  DECLARE @table VARCHAR(20) = 'exam_analyse_0' + CAST(@test AS VARCHAR(1)), @done VARCHAR(40) = NULL;
  SELECT TOP 1 @done = Testid FROM dbo.%2
    WHERE Userid = @uid COLLATE Latin1_General_100_BIN2 AND TestTable = @table AND Seed = @seed;
  IF @done IS NOT NULL
  BEGIN
    ROLLBACK TRANSACTION;
    IF @done = @testid COLLATE Latin1_General_100_BIN2
    BEGIN
      SELECT 0 AS status;
      RETURN;
    END;
    THROW 50000, 'paper stored already', 1;
  END
)sql")
             .arg(rateParams(QStringLiteral("@r"), QStringLiteral("FLOAT")).join(QStringLiteral(", ")), sqlName(kPapers)) +
         inserts +
         QStringLiteral(R"sql(  INSERT INTO dbo.%1 (Userid, TestTable, Testid, Seed, Answers) VALUES (@uid, @table, @testid, @seed, @answers);
  COMMIT TRANSACTION;
  SELECT 0 AS status;
END)sql")
             .arg(sqlName(kPapers));
}

QString msSetPassword() {
  // Check and update stand in one transaction, and the lock on the row keeps a second change
  // waiting until the first is done. Each new password gets a fresh salt of 16 random bytes. The
  // old one must be of the $qs512$ kind, which a login has seen to.
  return QStringLiteral(R"sql(CREATE OR ALTER PROCEDURE dbo.quilora_set_password
  @id NVARCHAR(20), @old NVARCHAR(255), @new NVARCHAR(255) AS
BEGIN
  SET NOCOUNT ON;
  SET XACT_ABORT ON;
  IF @new IS NULL OR DATALENGTH(@new) = 0 OR LEN(@new) > %1 THROW 50000, 'invalid password', 1;
  BEGIN TRANSACTION;
  DECLARE @uid VARCHAR(20), @stored VARCHAR(255);
  SELECT @uid = UserID, @stored = Pwd FROM dbo.user_info WITH (UPDLOCK, HOLDLOCK)
    WHERE UserID = @id COLLATE Latin1_General_100_BIN2;
  IF @uid IS NULL OR dbo.quilora_check(@old, @stored) = 0
  BEGIN
    ROLLBACK TRANSACTION;
    SELECT 1 AS status;
    RETURN;
  END
  UPDATE dbo.user_info SET Pwd = dbo.quilora_hash_with(@new, CRYPT_GEN_RANDOM(16), 20000)
    WHERE UserID = @uid COLLATE Latin1_General_100_BIN2;
  COMMIT TRANSACTION;
  SELECT 0 AS status;
END)sql")
      .arg(kPasswordWidth);
}

// Each entry has to be run by itself, because CREATE OR ALTER must be the first statement of its
// batch. The hash function comes first, as the others call it.
QStringList sqlServerDdl() {
  return {QLatin1String(kMsHashWith), QLatin1String(kMsCheck), QLatin1String(kMsVersion), QLatin1String(kMsLogin),
          msStore(), msSetPassword()};
}

// ---- the student login's grants ------------------------------------------

const QStringList& studentCalls(Engine e) {
  // The argument types must match the CREATE statements, since PostgreSQL tells functions apart by
  // them. The store function's types are derived from its parameter list, so the two cannot
  // differ. quilora_hash and quilora_check are absent, which leaves the student login without a
  // way to call them directly.
  static const QStringList pg = {
      QStringLiteral("quilora_schema_version()"),
      QStringLiteral("quilora_login(varchar, varchar, varchar)"),
      QStringLiteral("quilora_set_password(varchar, varchar, varchar)"),
      pgStoreTypes(),
  };
  // SQL Server grants on a procedure by its name alone, so no types are given.
  static const QStringList ms = {QStringLiteral("dbo.quilora_schema_version"), QStringLiteral("dbo.quilora_login"),
                                 QStringLiteral("dbo.quilora_set_password"),
                                 QStringLiteral("dbo.quilora_store_result")};
  return e == Engine::PostgreSQL ? pg : ms;
}

QStringList recordsTables() {
  QStringList t;
  for (std::string_view n : deletionOrder()) t << sqlName(n);
  // These two are added to the tables of deletionOrder(). A new table must appear in one of the
  // two places, or its rights stay as they are.
  t << sqlName(kMeta) << sqlName(kAdminScope);
  return t;
}

// Runs each statement; one the administrator's login may not run is left
// to the database administrator, said as it is.
void runOrLeave(Database& db, const QStringList& statements, AccessSetup& out) {
  // A failure does not stop the loop: the remaining statements are still tried, and each one
  // refused becomes its own note with the SQL to run.
  for (const QString& sql : statements)
    if (!db.exec(sql).ok) out.dbaNotes << QStringLiteral("请数据库管理员执行：%1;").arg(sql);
}

// Whether the student login is there: made with `make` where it was not;
// where that fails too, `missing` says what the administrator must do.
bool studentLoginThere(Database& db, bool there, const QString& make, const QString& missing, AccessSetup& out) {
  // The CREATE is tried only where the login is missing. False tells the caller to leave out the
  // statements that name the login, as they would fail too.
  if (there || db.exec(make).ok) return true;
  out.dbaNotes << missing;
  return false;
}

// The text speaks of four functions, which is the number in studentCalls(); both change together.
const QString kLoginNote = QStringLiteral(
    "学生程序只能使用登录名 %1（它只能执行记录数据库的四个函数）：请数据库管理员为它设定密码，写入各学生机器的 "
    "records.ini（login=%1），并只允许它经加密连接（PostgreSQL：pg_hba.conf 中的 hostssl，或本机套接字）登录；"
    "教师程序的登录名不要放到学生机器上。");

// Only a failure of this first query ends the setup with an error. After it the result is ok even
// if statements were refused, so the caller must show dbaNotes as well.
AccessSetup postgresAccess(Database& db) {
  AccessSetup out;
  const QString role = QLatin1String(kStudentLogin);
  // quote_ident gives the names ready for the statements below, since GRANT and REVOKE take names
  // as text and not as parameters.
  const Result names = db.query(QStringLiteral(
      "SELECT quote_ident(current_database()), quote_ident(current_schema()), "
      "(SELECT COUNT(*) FROM pg_catalog.pg_roles WHERE rolname = ?)"),
      {role});
  if (!names.ok || names.rows.empty()) {
    // A query that succeeds but returns no row has no error text of its own, so the general
    // message stands in.
    out.error = names.ok ? failureMessage() : names.error;
    return out;
  }
  const QString database = names.rows[0].at(0).toString(), schema = names.rows[0].at(1).toString();
  const bool there = studentLoginThere(
      db, names.rows[0].at(2).toLongLong() > 0, QStringLiteral("CREATE ROLE %1 LOGIN").arg(role),
      QStringLiteral("登录名 %1 不存在，教师程序的登录名也不能建立它：请数据库管理员执行 CREATE ROLE %1 LOGIN "
                     "PASSWORD '……'; 然后再次运行 quilora-records --init-db。")
          .arg(role),
      out);
  // Nobody but the owner reads or writes a table, makes a table in the
  // schema, or a temporary one in the database.
  QStringList steps;
  for (const QString& t : recordsTables()) steps << QStringLiteral("REVOKE ALL ON TABLE %1 FROM PUBLIC").arg(t);
  steps << QStringLiteral("REVOKE CREATE ON SCHEMA %1 FROM PUBLIC").arg(schema)
        << QStringLiteral("REVOKE CREATE, TEMPORARY ON DATABASE %1 FROM PUBLIC").arg(database);
  // The rights of PUBLIC are taken away even without the login; what follows names the login and
  // has to wait for a later run.
  if (there) {
    // Taking rights from PUBLIC does not touch those granted to the login itself, so these are
    // removed separately.
    for (const QString& t : recordsTables()) steps << QStringLiteral("REVOKE ALL ON TABLE %1 FROM %2").arg(t, role);
    // CONNECT and USAGE let the login reach the database and the schema; neither gives it access
    // to a table.
    steps << QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(database, role)
          << QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(schema, role);
    for (const QString& f : studentCalls(Engine::PostgreSQL))
      steps << QStringLiteral("GRANT EXECUTE ON FUNCTION %1 TO %2").arg(f, role);
  }
  runOrLeave(db, steps, out);
  out.dbaNotes << kLoginNote.arg(role);
  out.ok = true;
  return out;
}

AccessSetup sqlServerAccess(Database& db) {
  AccessSetup out;
  const QString role = QLatin1String(kStudentLogin);
  // DATABASE_PRINCIPAL_ID is null for a name that is not in the database, so a null here means the
  // user has yet to be created.
  const Result user = db.query(QStringLiteral("SELECT DATABASE_PRINCIPAL_ID(?)"), {role});
  if (!user.ok || user.rows.empty()) {
    out.error = user.ok ? failureMessage() : user.error;
    return out;
  }
  const bool there = studentLoginThere(
      db, !user.rows[0].at(0).isNull(), QStringLiteral("CREATE USER %1 FOR LOGIN %1").arg(role),
      QStringLiteral("数据库用户 %1 不存在，也不能建立：请数据库管理员执行 CREATE LOGIN %1 WITH PASSWORD = '……'; "
                     "并在记录数据库中执行 CREATE USER %1 FOR LOGIN %1; 然后再次运行 quilora-records --init-db。")
          .arg(role),
      out);
  QStringList steps;
  if (there) {
    // DENY is stronger than a missing grant: it also holds against rights the user gets through a
    // role. The procedures still work, because SQL Server does not check the caller's rights on
    // tables that have the same owner as the procedure.
    for (const QString& t : recordsTables())
      steps << QStringLiteral("DENY SELECT, INSERT, UPDATE, DELETE ON dbo.%1 TO %2").arg(t, role);
    for (const QString& p : studentCalls(Engine::SqlServer)) steps << QStringLiteral("GRANT EXECUTE ON %1 TO %2").arg(p, role);
  }
  runOrLeave(db, steps, out);
  // The note is added on every run, also when each statement succeeded, because the password and
  // the encrypted connection are set outside this program.
  out.dbaNotes << kLoginNote.arg(role);
  out.ok = true;
  return out;
}

}  // namespace

QStringList accessDdl(Engine e, const QString& schema, const QString& cryptoSchema) {
  switch (e) {
    // SQLite has no logins and no stored functions, so there is nothing to create. The schema
    // names matter to PostgreSQL alone; the SQL Server statements name dbo themselves.
    case Engine::SQLite:
      return {};
    case Engine::PostgreSQL:
      return postgresDdl(schema, cryptoSchema);
    case Engine::SqlServer:
      return sqlServerDdl();
  }
  return {};
}

AccessSetup setUpStudentAccess(Database& db) {
  switch (db.engine()) {
    // Without logins there are no rights to set, so this counts as done, with no notes.
    case Engine::SQLite:
      return {true, {}, {}};
    case Engine::PostgreSQL:
      return postgresAccess(db);
    case Engine::SqlServer:
      return sqlServerAccess(db);
  }
  return {};
}

}  // namespace rec
