#pragma once
// The records windows and where a program enters them.
//   Teacher program: FrmSettings (no settings yet) -> FrmSetup (no users yet)
//   or FrmLogin -> FrmQuery, which opens FrmUserAdd, FrmPassword, the user
//   list and the report windows with the query it composed.
//   Student program: FrmLogin in student mode before the start window, only
//   when the records are configured, which opens FrmPassword; its results
//   are then stored at submit.
#include <QString>
#include <functional>

#include "records/ui/session.h"

namespace recui {

void registerTeacherForms(Session& s);
// The first window of the teacher program.
QString entryForm(Session& s);

// The student program: FrmLogin with "practise without records" and a
// password change (FrmPassword) for a student not logged in; `proceed`
// shows the start window once the student logged in or chose to practise.
void registerStudentForms(Session& s, std::function<void()> proceed);

// Names of the windows the query screen opens: the user list, the score
// report and the four grade weight windows by scheme.
inline const char* const kInfoList = "FrmInfoList";
inline const char* const kScoreList = "FrmScoreList";
QStringList schemeWindows();
QStringList schemeCaptions();

}  // namespace recui
