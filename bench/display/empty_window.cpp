// The reference a student's wait is measured against: the cheapest Qt
// Widgets program that shows an empty maximized window. Without a window
// manager nobody maximizes it, so it takes the screen's free area itself.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  window.showMaximized();
  return app.exec();
}
