// Draws the shell's pictures of the design screen with its own drawing code,
// under the program's fonts, into the store the program maps at start-up:
// the windows' pictures and the looks of the test windows' fixed texts
// (their sheets' and their header bands') and of the texts their papers
// often write.
//   quilora-picture-store OUT
#include <QApplication>
#include <QSet>
#include <QStyleFactory>
#include <cstdio>

#include "app/forms.h"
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
  // A look's name holds everything that shapes it, so a text the sheets
  // share is stored once.
  QSet<QByteArray> stored;
  for (const shell::StoredPicture& p : pictures) stored.insert(p.name);
  auto keep = [&](std::vector<shell::StoredPicture> looks) {
    for (shell::StoredPicture& look : looks)
      if (!stored.contains(look.name)) {
        stored.insert(look.name);
        pictures.push_back(std::move(look));
      }
  };

  // The sheets, built as the program builds them.
  app::registerTestWindows();
  for (const char* name : {"Form0", "Form20", "Form30", "Form40", "Form50", "Frmzonghe"}) {
    auto* test = vb::forms::load<shell::TestFrame>(QString::fromLatin1(name));
    if (!test) {
      std::fprintf(stderr, "%s: cannot build %s\n", argv[0], name);
      return 1;
    }
    test->buildWaiting();
    keep(shell::sheetLooks(test->sheet()));
    keep(shell::writtenLooks(test->sheet(), [test] { return test->samplePaper(); }));
    keep(shell::buttonLooks(test->sheet()));
    keep(test->band().bandLooks());
    keep(shell::sheetHeights(test->sheet(), QString::fromLatin1(name)));
    vb::forms::unload(QString::fromLatin1(name));
  }

  const QString out = QString::fromLocal8Bit(argv[1]);
  if (!shell::writePictureStore(out, pictures)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
