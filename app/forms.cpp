/*
 * Gathers the windows of the whole program by calling each module's own registration function in
 * turn; registerTestWindows is the narrower set, leaving out the shell and proof modules and going
 * through each remaining module's registerTestWindow instead.
 */
#include "app/forms.h"

#include "platform/form.h"
#include "chapter1/chapter1.h"
#include "chapter2/chapter2.h"
#include "chapter3/chapter3.h"
#include "chapter4/chapter4.h"
#include "chapter5/chapter5.h"
#include "comprehensive/comprehensive.h"
#include "proof/window/proofwindow.h"
#include "shell/shell.h"

namespace app {

void registerAllForms() {
  shell::registerForms();
  ch1::registerForms();
  ch2::registerForms();
  ch3::registerForms();
  ch4::registerForms();
  ch5::registerForms();
  proof::registerForms();
  zh::registerForms();
}

void registerTestWindows() {
  ch1::registerTestWindow();
  ch2::registerTestWindow();
  ch3::registerTestWindow();
  ch4::registerTestWindow();
  ch5::registerTestWindow();
  zh::registerTestWindow();
}

}  // namespace app
