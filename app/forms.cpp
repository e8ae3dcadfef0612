#include "forms.h"

#include <QLabel>
#include <QVBoxLayout>

#include "form.h"
#include "chapter1.h"
#include "chapter2.h"
#include "chapter3.h"
#include "chapter4.h"
#include "chapter5.h"
#include "proofwindow.h"
#include "shell.h"

namespace app {
namespace {

class PlaceholderForm : public vb::Form {
 public:
  PlaceholderForm(const QString& name, const QString& caption) : vb::Form(name) {
    setCaption(caption);
    auto* lay = new QVBoxLayout(this);
    auto* l = new QLabel(QStringLiteral("此窗口尚未完成。"), this);
    l->setAlignment(Qt::AlignCenter);
    lay->addWidget(l);
    resize(480, 240);
  }
};

void placeholder(const QString& name, const QString& caption) {
  if (vb::forms::registered(name)) return;
  vb::forms::registerForm(name, [name, caption] { return new PlaceholderForm(name, caption); });
}

}  // namespace

void registerAllForms() {
  shell::registerForms();
  ch1::registerForms();
  ch2::registerForms();
  ch3::registerForms();
  ch4::registerForms();
  ch5::registerForms();
  proof::registerForms();
  placeholder(QStringLiteral("Form0"), QStringLiteral("线性代数第一章测试题"));
  placeholder(QStringLiteral("Form20"), QStringLiteral("线性代数第二章测试题"));
  placeholder(QStringLiteral("Form30"), QStringLiteral("线性代数第三章测试题"));
  placeholder(QStringLiteral("Form40"), QStringLiteral("线性代数第四章测试题"));
  placeholder(QStringLiteral("Form50"), QStringLiteral("线性代数第五章测试题"));
  placeholder(QStringLiteral("Frmzonghe"), QStringLiteral("线性代数综合测试题"));
}

}  // namespace app
