/*
 * Ties three window names to the classes behind them, so that the forms registry can create each
 * window by name.
 */
#include "shell/shell.h"

#include "shell/aboutform.h"
#include "platform/form.h"
#include "shell/mainform.h"

namespace shell {
void registerForms() {
  vb::registerFormClass<MainForm>(QStringLiteral("mainForm"));
  vb::registerFormClass<Frmzhongxjj>(QStringLiteral("Frmzhongxjj"));
  vb::registerFormClass<MDIFrmyuedu>(QStringLiteral("MDIFrmyuedu"));
}
}  // namespace shell
