// Qt's print support, loaded only when a teacher first prints: it holds the
// print preview and nothing else, so the program starts without it. It uses
// only Qt's shared libraries, so it shares every state with the program.
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <algorithm>

// `setup` prepares the printer (its orientation) before the first page is
// drawn; `paint` draws the pages whenever the preview asks.
extern "C" Q_DECL_EXPORT void quiloraPrintPreview(QWidget* parent, const QString* title,
                                                  void (*setup)(QPagedPaintDevice*, void*),
                                                  void (*paint)(QPagedPaintDevice*, void*), void* context) {
  QPrinter printer(QPrinter::HighResolution);
  setup(&printer, context);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(*title);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&](QPrinter* p) { paint(p, context); });
  // Wide enough for every button of the toolbar where the screen allows;
  // on a narrow screen the toolbar's icons are made smaller until it fits.
  const QRect screen = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
  if (auto* bar = preview.findChild<QToolBar*>()) {
    for (int icon = bar->iconSize().width(); icon > 16 && bar->sizeHint().width() > screen.width() - 40; icon -= 4)
      bar->setIconSize(QSize(icon - 4, icon - 4));
    preview.resize(std::min(screen.width() - 40, std::max(bar->sizeHint().width() + 40, screen.width() * 3 / 4)),
                   screen.height() * 9 / 10);
  }
  preview.exec();
}
