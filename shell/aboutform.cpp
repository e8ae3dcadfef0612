#include "shell/aboutform.h"

#include <algorithm>
#include <cmath>

#include "shell/aboutdocs.h"
#include "shell/pictures.h"
#include "platform/twips.h"

namespace shell {
namespace {

constexpr double kFrameHeight = 46000;
constexpr int kDesignMax = 32767;

QLabel* makeDocument(QWidget* parent, const QString& name, const QString& html, double top, double width,
                     double height) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setTextFormat(Qt::RichText);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setText(html);
  // Clicks on a page fall through to the frame, which hands the focus on.
  l->setTextInteractionFlags(Qt::NoTextInteraction);
  // A page of a document: white paper with a thin edge on the grey desk.
  l->setStyleSheet(QStringLiteral("QLabel { background: #ffffff; color: #1f2933; border: 1px solid #b9bec6;"
                                  " padding: 36px 56px 28px 56px; }"));
  twips::place(l, 600, top, width, height);
  return l;
}

}  // namespace

Frmzhongxjj::Frmzhongxjj() : vb::Form(QStringLiteral("Frmzhongxjj")) {
  setCaption(QStringLiteral("Varnholt简介"));
  setWindowIcon(appIcon());
  twips::resize(this, 9930, 9045);
  Frame1 = vb::makeFrame(this, QStringLiteral("Frame1"), 10, 10, 9675, kFrameHeight);
  vb::setBackColor(Frame1, QColor(0xe4, 0xe6, 0xea));
  connect(Frame1, &vb::Frame::Click, this, &Frmzhongxjj::Frame1_Click);

  OLE1 = makeDocument(Frame1, QStringLiteral("OLE1"), aboutDocument(1), 840, 10980, 13815);
  OLE2 = makeDocument(Frame1, QStringLiteral("OLE2"), aboutDocument(2), 14760, 10980, 13890);
  OLE3 = makeDocument(Frame1, QStringLiteral("OLE3"), aboutDocument(3), 28440, 10980, 13890);

  VScroll1 = vb::makeVScroll(this, QStringLiteral("VScroll1"), 9675, 0, 255, 9045, 0, kDesignMax, 100, 300, 0);
  VScroll1->raise();
  connect(VScroll1, &QScrollBar::valueChanged, this, &Frmzhongxjj::VScroll1_Change);
  wheelHook = vb::wheelWndProc(this, VScroll1);
}

void Frmzhongxjj::Form_Load() {
  const double sw = twips::screenWidth(), sh = twips::screenHeight();
  twips::setWidth(this, sw);
  twips::setHeight(this, sh - 800);
  // Placed in the middle of the screen.
  twips::move(this, (sw - twips::width(this)) / 2, (sh - twips::height(this)) / 2);

  const double vw = twips::width(VScroll1);
  twips::move(Frame1, 10, 10);
  twips::setWidth(Frame1, twips::width(this) - vw);
  twips::setTop(VScroll1, 10);
  twips::setLeft(VScroll1, twips::width(this) - vw - 100);
  twips::setHeight(VScroll1, twips::height(this) - 610);
  for (QLabel* doc : {OLE1, OLE2, OLE3}) twips::setLeft(doc, 1200);
  loaded_ = true;
  fitScrollRange();
}

void Frmzhongxjj::Form_Resize() {
  // The controls stay where the load put them; only the range follows, so
  // that the end of the frame can still be scrolled into view.
  if (loaded_) fitScrollRange();
}

void Frmzhongxjj::fitScrollRange() {
  const int needed = static_cast<int>(std::ceil(twips::height(Frame1) - twips::height(this)));
  VScroll1->setMaximum(std::max(kDesignMax, needed));
}

void Frmzhongxjj::VScroll1_Change() { twips::setTop(Frame1, -VScroll1->value()); }

void Frmzhongxjj::Frame1_Click() { VScroll1->setFocus(Qt::MouseFocusReason); }

MDIFrmyuedu::MDIFrmyuedu() : vb::Form(QStringLiteral("MDIFrmyuedu")) {
  setCaption(QStringLiteral("离散动力系统阅读材料"));
  setWindowIcon(appIcon());
  // The empty workspace of a document frame.
  vb::setBackColor(this, QColor(0xab, 0xab, 0xab));
}

void MDIFrmyuedu::Form_Load() {
  twips::setWidth(this, twips::screenWidth());
  twips::setHeight(this, twips::screenHeight());
}

}  // namespace shell
