#include "shell.h"

#include "aboutform.h"
#include "form.h"
#include "mainform.h"

namespace shell {
void registerForms() {
  vb::registerFormClass<MainForm>(QStringLiteral("mainForm"));
  vb::registerFormClass<Frmzhongxjj>(QStringLiteral("Frmzhongxjj"));
  vb::registerFormClass<MDIFrmyuedu>(QStringLiteral("MDIFrmyuedu"));
}
}  // namespace shell
