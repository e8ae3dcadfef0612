// Draws the shell's pictures of the design screen with its own drawing code,
// under the program's fonts, into the store the program maps at start-up.
//   quilora-picture-store OUT
#include <QApplication>
#include <cstdio>

#include "fonts.h"
#include "headless.h"
#include "pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT\n", argv[0]);
    return 2;
  }
  vb::preferOffscreen();
  QApplication app(argc, argv);
  vb::initFonts();
  const QString out = QString::fromLocal8Bit(argv[1]);
  if (!shell::writePictureStore(out, shell::designPictures())) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
