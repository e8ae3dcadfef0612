// Draws the shell's windows into PNG files in the directory given (default:
// the current one): start window and its button faces, about window at its
// three pages, help box open and folded, reading-material window.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QStyleFactory>
#include <cstdio>

#include "shell/aboutform.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "shell/helpbox.h"
#include "shell/mainform.h"
#include "shell/pictures.h"
#include "shell/shell.h"
#include "platform/twips.h"

namespace {
// Set in main before the first call of save, which builds its paths from it.
QString g_dir;

// Pending events run before the grab, so that changes just made to focus, scroll position or
// folding are in the picture. A failed write is reported on stderr and the run continues with the
// next picture.
void save(QWidget* w, const QString& name) {
  QCoreApplication::processEvents();
  const QString path = QDir(g_dir).filePath(name);
  if (!w->grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  else std::printf("%s\n", qPrintable(path));
}
}  // namespace

// Style, fonts and dpi are set before any form is created, because the windows are drawn with
// them. The pictures are then taken in sequence, several from the same window after changing its
// state.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  vb::initFonts();
  twips::setLogicalDpi(96);
  g_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  QDir().mkpath(g_dir);
  shell::registerForms();

  auto* start = qobject_cast<shell::MainForm*>(vb::forms::show(QStringLiteral("mainForm")));
  save(start, QStringLiteral("start-window.png"));
  start->Command1[0]->setFocus();
  save(start->Command1[0], QStringLiteral("button-focus.png"));

  // Every face in its three states, twice the size.
  QImage faces(3 * 490, 6 * 110, QImage::Format_RGB32);
  faces.fill(QColor(0xf4, 0xf1, 0xea));
  {
    // The inner block ends the painter before the image is saved, so that painting is complete by
    // then.
    QPainter p(&faces);
    for (int i = 0; i < 6; ++i)
      for (int s = 0; s < 3; ++s)
        p.drawImage(s * 490 + 4, i * 110 + 4, shell::buttonFace(i, QSize(482, 102), shell::FaceState(s)));
  }
  faces.save(QDir(g_dir).filePath(QStringLiteral("button-faces.png")));

  auto* about = qobject_cast<shell::Frmzhongxjj*>(vb::forms::show(QStringLiteral("Frmzhongxjj")));
  save(about, QStringLiteral("about-1.png"));
  about->VScroll1->setValue(14760 - 840);
  save(about, QStringLiteral("about-2.png"));
  about->VScroll1->setValue(about->VScroll1->maximum());
  save(about, QStringLiteral("about-3.png"));

  QWidget holder;
  holder.resize(420, 300);
  // The box is given the holder as parent, and Qt deletes children with their parent, so it needs
  // no delete of its own.
  auto* box = new shell::HelpBox(&holder);
  box->move(20, 20);
  box->setTitle(QStringLiteral("帮助"));
  box->setText(QStringLiteral("按“生成试题”出一份新试卷，答完后按“提　交”。"));
  holder.show();
  save(&holder, QStringLiteral("helpbox-open.png"));
  // Calls the click handler directly, so folding needs no mouse event.
  box->FlatButton1_Click();
  save(&holder, QStringLiteral("helpbox-folded.png"));
  // Sets the hover look by hand, as no pointer is over the button in this run.
  box->FlatButton1->setStyle(1);
  save(&holder, QStringLiteral("helpbox-folded-hover.png"));

  save(vb::forms::show(QStringLiteral("MDIFrmyuedu")), QStringLiteral("reading-window.png"));
  return 0;
}
