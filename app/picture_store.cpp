// Draws the shell's pictures of the design screen with its own drawing code,
// under the program's fonts, into the store the program maps at start-up:
// the windows' pictures and the looks of the test windows' fixed texts
// (their sheets' and their header bands').
//   quilora-picture-store OUT
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>

#include "chapter1/chapter1.h"
#include "platform/form.h"
#include "platform/headless.h"
#include "shell/pictures.h"
#include "shell/storedlook.h"
#include "shell/testframe.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT\n", argv[0]);
    return 2;
  }
  vb::preferOffscreen();
  QApplication app(argc, argv);
  // As the program is set up: its style and fonts on the design screen.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  vb::setUpHeadless();
  std::vector<shell::StoredPicture> pictures = shell::designPictures();

  // The sheets, built as the program builds them.
  ch1::registerTestWindow();
  for (const char* name : {"Form0"}) {
    auto* test = vb::forms::load<shell::TestFrame>(QString::fromLatin1(name));
    if (!test) {
      std::fprintf(stderr, "%s: cannot build %s\n", argv[0], name);
      return 1;
    }
    for (shell::StoredPicture& look : shell::sheetLooks(test->sheet())) pictures.push_back(std::move(look));
    for (shell::StoredPicture& look : test->bandLooks()) pictures.push_back(std::move(look));
    vb::forms::unload(QString::fromLatin1(name));
  }

  const QString out = QString::fromLocal8Bit(argv[1]);
  if (!shell::writePictureStore(out, pictures)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
