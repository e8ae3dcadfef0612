// The cheapest Qt Widgets program that shows a 1024 x 768 window: the
// reference the program's start-up is measured against.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QLabel label;
  label.resize(1024, 768);
  label.show();
  QTimer::singleShot(0, &app, &QApplication::quit);
  return app.exec();
}
