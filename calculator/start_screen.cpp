/*
 * Draws the opening screen: a background, three picture buttons with captions, the about text, and
 * the credits with their links. All of it is placed by hand on a canvas that scrolls when the
 * window is too low. The constructor only builds the widgets; PlaceButtons and PlaceCreditAndAbout
 * move them into place. One event filter follows the mouse. Moving over a button lights it and
 * keeps it as the choice, moving over the background clears the choice, and a release emits
 * ChoiceMade with that button. Each caption's Tag property records whether its button is lit.
 */
#include "start_screen.h"

#include <QEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "about_text.h"
#include "pictures.h"
#include "scrolling_area.h"
#include "web_links.h"

namespace ovalto {

namespace {

constexpr QSize kContentMargin(8, 8);  // between the credit and the screen's right and bottom edges

QLabel* WhiteBoldLabel(const QString& text, QWidget* parent, int pointSize) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSize(pointSize);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  return label;
}

QLabel* LinkLabel(const char* caption, const char* address, QWidget* parent) {
  QLabel* label = WhiteBoldLabel(QString::fromUtf8(caption), parent, 9);
  QFont font = label->font();
  font.setUnderline(true);
  label->setFont(font);
  label->setCursor(Qt::PointingHandCursor);
  label->setProperty("Address", QString::fromUtf8(address));
  label->adjustSize();
  return label;
}

}  // namespace

// canvas_ is made without a parent; the scroll area takes it over as its widget.
StartScreen::StartScreen(QWidget* parent) : QWidget(parent), canvas_(new QWidget) {
  setObjectName(QStringLiteral("pnM"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ScrollingArea(canvas_, this));
  ImMain = new QLabel(canvas_);
  ImMain->setObjectName(QStringLiteral("ImMain"));
  ImMain->setPixmap(LoadPicture(Picture::MainBackground));
  ImMain->setScaledContents(true);
  // The background covers the whole screen, whatever its picture's size.
  ImMain->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  // Only the background fills the canvas through a layout; the buttons and texts keep the places
  // given by hand.
  auto* background = new QVBoxLayout(canvas_);
  background->setContentsMargins(0, 0, 0, 0);
  background->addWidget(ImMain);
  ImSS1 = LoadPicture(Picture::ButtonNormal);
  ImSS2 = LoadPicture(Picture::ButtonHighlighted);

  static const char* const kCaptions[3] = {"РАСЧЁТ", "СОЗДАТЬ ПРОЕКТ", "ОТКРЫТЬ ПРОЕКТ"};
  for (int i = 0; i < 3; ++i) {
    ImRR[i] = new QLabel(canvas_);
    ImRR[i]->setObjectName(QStringLiteral("ImRR%1").arg(i + 1));
    ImRR[i]->setPixmap(ImSS1);
    ImRR[i]->resize(ImSS1.size());
    ImRR[i]->setCursor(Qt::PointingHandCursor);
    LRR[i] = WhiteBoldLabel(QString::fromUtf8(kCaptions[i]), canvas_, 10);
    LRR[i]->setObjectName(QStringLiteral("LRR%1").arg(i + 1));
    LRR[i]->setCursor(Qt::PointingHandCursor);
    // Tag 0 marks the normal face.
    LRR[i]->setProperty("Tag", 0);
    LRR[i]->adjustSize();
  }

  Licen = WhiteBoldLabel(AboutText(), canvas_, 8);
  Licen->setObjectName(QStringLiteral("Licen"));
  // Our bold sans is wider than the 8 pt face the text was set for; a pixel
  // less keeps all 24 lines inside the panel.
  QFont aboutFont = Licen->font();
  aboutFont.setPixelSize(10);
  Licen->setFont(aboutFont);
  Licen->setWordWrap(true);
  Licen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The text lies over the background and must not swallow its hover.
  Licen->setAttribute(Qt::WA_TransparentForMouseEvents);

  LDevCaption = WhiteBoldLabel(QStringLiteral("РАЗРАБОТКА ПРОГРАММЫ ®"), canvas_, 8);
  LDevCaption->setObjectName(QStringLiteral("LDevCaption"));
  LDevCaption->adjustSize();
  ImDevLogo = new QLabel(canvas_);
  ImDevLogo->setObjectName(QStringLiteral("ImDevLogo"));
  ImDevLogo->setPixmap(LoadPicture(Picture::MakerLogo));
  ImDevLogo->adjustSize();
  LDevSite = LinkLabel(kMakerSiteCaption, kMakerSiteAddress, canvas_);
  LDevSite->setObjectName(QStringLiteral("LDevSite"));
  LDistSite = LinkLabel(kDistributorSiteCaption, kDistributorSiteAddress, canvas_);
  LDistSite->setObjectName(QStringLiteral("LDistSite"));

  // Mouse tracking lets moves without a pressed button reach the filter, which lights and clears
  // the buttons.
  for (QWidget* w :
       {static_cast<QWidget*>(ImMain), static_cast<QWidget*>(ImRR[0]), static_cast<QWidget*>(ImRR[1]),
        static_cast<QWidget*>(ImRR[2]), static_cast<QWidget*>(LRR[0]), static_cast<QWidget*>(LRR[1]),
        static_cast<QWidget*>(LRR[2]), static_cast<QWidget*>(LDevSite), static_cast<QWidget*>(LDistSite)}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
}

void StartScreen::PlaceButtons() {
  for (int i = 0; i < 3; ++i) {
    // Buttons stand 50 pixels apart from y 300, each caption 59 right of and 12 below its
    // picture's corner; the second button's caption, for example, goes to (103, 362). Both are
    // raised above the background.
    ImRR[i]->move(44, 300 + 50 * i);
    LRR[i]->move(ImRR[i]->x() + 59, ImRR[i]->y() + 12);
    ImRR[i]->raise();
    LRR[i]->raise();
  }
}

void StartScreen::PlaceCreditAndAbout() {
  ImDevLogo->move(437, 682);
  LDevCaption->move(490, 683);
  LDevSite->move(490, 701);
  LDistSite->move(420, 264);
  Licen->setGeometry(338, 306, 630, 400);
  // A lower window scrolls the screen rather than cutting off the credit.
  KeepLaidOutSize(*canvas_, kContentMargin, ImMain);
}

void StartScreen::SetButtonFace(int button, bool highlighted) {
  // button counts from 1, the arrays from 0.
  LRR[button - 1]->setProperty("Tag", highlighted ? 1 : 0);
  ImRR[button - 1]->setPixmap(highlighted ? ImSS2 : ImSS1);
}

void StartScreen::ImRRMouseMove(int button) {
  choiceTag_ = button;
  // While this button's tag is nonzero, further moves over it only set the choice.
  if (ButtonTag(button) != 0) return;
  SetButtonFace(button, true);
  for (int other = 1; other <= 3; ++other) {
    if (other != button && ButtonTag(other) == 1) SetButtonFace(other, false);
  }
}

// Clears the choice and puts every lit button back to its normal face.
void StartScreen::ResetChoice() {
  choiceTag_ = 0;
  for (int button = 1; button <= 3; ++button) {
    if (ButtonTag(button) == 1) SetButtonFace(button, false);
  }
}

void StartScreen::ImMainMouseMove() { ResetChoice(); }

void StartScreen::ImMainMouseUp() {
  // A release with no button chosen emits nothing.
  if (choiceTag_ != 0) emit ChoiceMade(choiceTag_);
}

bool StartScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == LDevSite || watched == LDistSite) {
    // The links only report their address on release and take no part in the buttons' choice.
    if (event->type() == QEvent::MouseButtonRelease) emit LinkClicked(watched->property("Address").toString());
    return false;
  }
  if (event->type() == QEvent::MouseMove) {
    for (int i = 0; i < 3; ++i) {
      if (watched == ImRR[i] || watched == LRR[i]) {
        ImRRMouseMove(i + 1);
        return false;
      }
    }
    // Only the background clears the choice; moves over the links returned above.
    if (watched == ImMain) ImMainMouseMove();
  } else if (event->type() == QEvent::MouseButtonRelease) {
    // A release on a button, its caption or the background makes the choice, which is whatever the
    // last move left.
    ImMainMouseUp();
  }
  // The filter never consumes an event, so every widget still gets each one.
  return false;
}

}  // namespace ovalto
