#pragma once
// The configuration of a small fixture test window: its name, the test whose
// record it fills and its report window; caption and titles "测试".
#include "shell/testframe.h"

namespace shelltest {

inline shell::TestFrameConfig fixtureConfig(const QString& formName, shell::TestId test, const QString& reportForm) {
  shell::TestFrameConfig c;
  c.formName = formName;
  c.caption = QStringLiteral("测试");
  c.titleName = QStringLiteral("Label3");
  c.confirmTitle = QStringLiteral("测试");
  c.test = test;
  c.reportForm = reportForm;
  return c;
}

}  // namespace shelltest
