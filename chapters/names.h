#pragma once
// What the test sheets and the worked-solution windows of every chapter name
// alike: the elements of their control arrays, the paper's texts as window
// texts, the section headings, the markup of a vector and the height of a
// window that scrolls. Each chapter file takes the names it uses with
// `using chapters::...`.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>

#include "answers/answer.h"
#include "platform/controls.h"
#include "platform/twips.h"

namespace chapters {

// Element i of the control array `base`: "base(i)".
inline QString element(const char* base, int i) { return vb::arrayName(QString::fromLatin1(base), i); }

// base(first) .. base(first + count - 1).
inline QStringList elements(const char* base, int first, int count) {
  return vb::arrayNames(QString::fromLatin1(base), first, count);
}

// The arrays every sheet has: the frame of problem k, FrameT(k), and the
// answer boxes TxtT2(i).
inline QString frameT(int k) { return element("FrameT", k); }
inline QString txtT2(int i) { return element("TxtT2", i); }

// The labels of a worked solution: Label1(i), `count` of them from `first`
// on, and Label2(i).
inline QString label1(int i) { return element("Label1", i); }
inline QStringList labels1(int first, int count) { return vb::arrayNames(QStringLiteral("Label1"), first, count); }
inline QString label2(int i) { return element("Label2", i); }

// A text of the paper as a label shows it, and the same with the blanks
// around a number gone (" 3" -> "3").
inline QString qText(const std::string& s) { return QString::fromStdString(s); }
inline QString trimmedText(const std::string& s) { return qText(ans::trim(s)); }

// `count` texts of the paper from `v` on.
inline QStringList qTexts(const std::string* v, int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) out << qText(v[i]);
  return out;
}

// The headings of the three sections of every chapter paper.
inline QString trueFalseHeading() { return QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）"); }
inline QString fillInHeading() { return QStringLiteral("二、填空题（每小题5分，共25分）"); }
inline QString computationHeading() { return QStringLiteral("三、计算题（每小题9分，共45分）"); }

// The vector alpha_i in formula markup.
inline QString alpha(int i) { return QStringLiteral("\\alpha_%1").arg(i); }

// Client height of a window whose content is `content` twips tall: at most
// what the screen holds; the scroll bar reaches the rest.
inline double clientHeight(double content) { return std::min(content, twips::screenHeight() - 900); }

}  // namespace chapters
