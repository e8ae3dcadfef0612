#include "records/core/rights.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using rec::Action;

rec::Actor role(const char* name) {
  static const std::map<std::string, rec::Actor> roles = {
      {"root", {"r", "根", "", 2, "", true, false, true}},
      {"super", {"s", "超", "", 2, "", false, true, true}},
      {"level2", {"a2", "二", "", 2, "20", false, false, true}},
      {"level1", {"a1", "一", "", 1, "20", false, false, true}},
      {"student", {"2001", "学", "", 0, "", false, false, true}},
      {"nologin", {"2001", "学", "", 0, "", false, false, false}},
  };
  return roles.at(name);
}

// Targets: a student inside the level-1/2 prefix, one outside it, a level-1
// administrator inside it, a level-2 administrator, and the actor himself.
const rec::StoredUser kStudentIn{"2002", 0}, kStudentOut{"3001", 0}, kAdmin1In{"20a", 1}, kAdmin2{"x2", 2};

struct Case {
  const char* role;
  Action action;
  std::optional<rec::StoredUser> target;
  bool allowed;
};

TEST(RecordsRights, EveryRoleAgainstEveryAction) {
  const rec::StoredUser self2001{"2001", 0};
  const Case cases[] = {
      // No login: nothing at all, not even his own report.
      {"nologin", Action::StudentReport, self2001, false},
      {"nologin", Action::Export, std::nullopt, false},
      {"nologin", Action::ListUsers, std::nullopt, false},
      // A student: his own report and password, nothing else.
      {"student", Action::StudentReport, self2001, true},
      {"student", Action::StudentReport, kStudentIn, false},
      {"student", Action::SetPassword, self2001, true},
      {"student", Action::SetPassword, kStudentIn, false},
      {"student", Action::ListUsers, std::nullopt, false},
      {"student", Action::ClassReport, std::nullopt, false},
      {"student", Action::Grades, std::nullopt, false},
      {"student", Action::Modify, self2001, false},
      {"student", Action::ChangeLevel, self2001, false},
      {"student", Action::AddUser, rec::StoredUser{"2009", 0}, false},
      {"student", Action::DeleteUser, self2001, false},
      {"student", Action::DeleteClass, kStudentIn, false},
      {"student", Action::Export, std::nullopt, true},
      // Level 1: students within the prefix.
      {"level1", Action::ListUsers, std::nullopt, true},
      {"level1", Action::ListUsers, kStudentOut, false},
      {"level1", Action::StudentReport, kStudentIn, true},
      {"level1", Action::StudentReport, kStudentOut, false},
      {"level1", Action::StudentReport, kAdmin1In, false},
      {"level1", Action::ClassReport, std::nullopt, true},
      {"level1", Action::Grades, std::nullopt, true},
      {"level1", Action::Modify, kStudentIn, true},
      {"level1", Action::Modify, kStudentOut, false},
      {"level1", Action::Modify, kAdmin1In, false},
      {"level1", Action::Modify, rec::StoredUser{"a1", 1}, true},        // own record
      {"level1", Action::SetPassword, kStudentIn, false},                // only root sets others' passwords
      {"level1", Action::ChangeLevel, kStudentIn, false},                // cannot make an administrator
      {"level1", Action::ChangeLevel, rec::StoredUser{"a1", 0}, false},  // nor change his own
      {"level1", Action::AddUser, rec::StoredUser{"2009", 0}, true},
      {"level1", Action::AddUser, rec::StoredUser{"3009", 0}, false},
      {"level1", Action::AddUser, rec::StoredUser{"2009", 1}, false},
      {"level1", Action::DeleteUser, kStudentIn, true},
      {"level1", Action::DeleteUser, kStudentOut, false},
      {"level1", Action::DeleteClass, kStudentIn, true},
      {"level1", Action::DeleteClass, kAdmin1In, false},
      {"level1", Action::Export, std::nullopt, true},
      // Level 2 (not root, not super): sees level-1 administrators in the
      // prefix but may not touch them.
      {"level2", Action::StudentReport, kAdmin1In, true},
      {"level2", Action::StudentReport, kAdmin2, false},
      {"level2", Action::Modify, kStudentIn, true},
      {"level2", Action::Modify, kAdmin1In, false},
      {"level2", Action::DeleteUser, kAdmin1In, false},
      {"level2", Action::AddUser, rec::StoredUser{"2009", 1}, false},
      {"level2", Action::ChangeLevel, kStudentIn, true},
      {"level2", Action::ChangeLevel, rec::StoredUser{"a2", 2}, false},
      {"level2", Action::SetPassword, kStudentIn, false},
      // The super administrator touches administrators in his reach.
      {"super", Action::Modify, kAdmin1In, true},
      {"super", Action::DeleteUser, kAdmin1In, true},
      {"super", Action::AddUser, rec::StoredUser{"2009", 1}, true},
      {"super", Action::Modify, kAdmin2, false},  // level 2 is out of a non-root's reach
      {"super", Action::SetPassword, kStudentIn, false},
      // Root at level 2 reaches everyone, sets passwords, but touches other
      // administrators only as super administrator.
      {"root", Action::StudentReport, kStudentOut, true},
      {"root", Action::SetPassword, kStudentOut, true},
      {"root", Action::SetPassword, kAdmin2, false},
      {"root", Action::Modify, kAdmin2, false},
      {"root", Action::DeleteUser, kStudentOut, true},
      {"root", Action::DeleteClass, kAdmin1In, false},
      {"root", Action::ChangeLevel, rec::StoredUser{"r", 2}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rec::allowed(role(c.role), c.action, c.target), c.allowed)
        << c.role << " action " << static_cast<int>(c.action) << " on "
        << (c.target ? c.target->id.toStdString() : "-");
}

TEST(RecordsRights, RootAtLevelOneIsFilteredLikeAnyLevelOne) {
  rec::Actor a = role("root");
  a.CurUserLevel = 1;
  a.CurIDPrefix = "20";
  EXPECT_FALSE(rec::reaches(a, kStudentOut));
  EXPECT_FALSE(rec::reaches(a, kAdmin1In));
  a.CurUserLevel = 0;
  EXPECT_FALSE(rec::allowed(a, Action::ListUsers));
}

TEST(RecordsRights, AdministratorChoiceKeepsTheStoredLevel) {
  EXPECT_EQ(rec::levelAfterChoice(0, true), 1);
  EXPECT_EQ(rec::levelAfterChoice(2, true), 2);
  EXPECT_EQ(rec::levelAfterChoice(1, true), 1);
  EXPECT_EQ(rec::levelAfterChoice(2, false), 0);
}

}  // namespace
