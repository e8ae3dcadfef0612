#include "comprehensive/solutions/frmzht46.h"

#include "chapter4/solutions/frm4t15.h"
#include "platform/form.h"

namespace zh {
namespace frmzht46 {
namespace {

class Frmzht46 : public ch4::Frm4T15 {
 public:
  Frmzht46()
      : Frm4T15(shell::TestId::Comprehensive, QStringLiteral("Frmzht46"), QStringLiteral("综合题15题解答"), 46) {}
  // Not the running number's caption of the chapters' windows: this one
  // keeps its own.
  void Form_Load() override { explain(); }
};

}  // namespace
}  // namespace frmzht46

void registerFrmzht46() { vb::registerFormClass<frmzht46::Frmzht46>(QStringLiteral("Frmzht46")); }

}  // namespace zh
