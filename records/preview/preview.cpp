// Qt's print support, loaded only when a teacher first prints: it holds the
// print preview and nothing else, so the program starts without it. It uses
// only Qt's shared libraries, so it shares every state with the program.
#include <QPrintPreviewDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT void quiloraPrintPreview(QWidget* parent, const QString* title,
                                                  void (*paint)(QPagedPaintDevice*, void*), void* context) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(*title);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&](QPrinter* p) { paint(p, context); });
  preview.exec();
}
