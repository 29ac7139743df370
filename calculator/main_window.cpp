/*
 * Builds and drives the main window. The start screen, the four calculation pages with their
 * picture, grid and tool bar, the chart and the two project screens are all children of one client
 * area. A click sets viewMode_, and the session's page and kind, first; SwitchView then shows what
 * they call for, lays the screens out through FormResize and, when asked, refills the project list
 * or editor. The session, the engine and the object editing are shared by every screen.
 * projectContext_ at 0 or above marks an object of the open project being sized, which sends the
 * way back to the editor.
 */
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>
#include <QWindow>

#include "chart_panel.h"
#include "engine/calculation_run.h"
#include "grid/grid_build.h"
#include "kind_pages.h"
#include "kind_picker.h"
#include "objects/sizing_kinds.h"
#include "parameter_grid.h"
#include "pictures.h"
#include "project_editor.h"
#include "project_list.h"
#include "project_screens/object_editing.h"
#include "scrolling_area.h"
#include "start_screen.h"
#include "tables/climate_tables.h"
#include "tool_button.h"
#include "window_geometry.h"
#include "workbook/workbook_file_name.h"

namespace ovalto {

namespace {

// The calculation pages take this width at the left of the client area; the picture and the grid
// panel share the rest at full height.
constexpr int kPageAreaWidth = 591;
constexpr int kBackMargin = 7;  // below "Главное меню", and above it the lowest picture of a page scrolled down

// The screen titles: large, bold, in the system's highlight colour.
void StyleTitle(QLabel* label) {
  QFont font = label->font();
  font.setBold(true);
  font.setPointSize(14);
  label->setFont(font);
  label->setContentsMargins(12, 8, 12, 8);
  label->setStyleSheet(QStringLiteral("color: %1;").arg(QApplication::palette().color(QPalette::Highlight).name()));
}

}  // namespace

// Only '/' is looked for, the separator Qt's own paths use: "C:/prog" gives "C:/prog/", and
// "C:/prog/" stays as it is.
QString ProgramFolderOf(const QString& programDirectory) {
  return programDirectory.endsWith(QLatin1Char('/')) ? programDirectory : programDirectory + QLatin1Char('/');
}

TfMain::TfMain(Services services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      services_(services),
      session_(services.Messages) {
  session_.Engine = &windowEngine_;
  // Redraws only while the chart panel is shown; a hidden chart is left as it was.
  engine_.State.RedrawChart = [this] {
    if (!pnDIAG->isHidden()) DrawResultChart();
  };
  setObjectName(QStringLiteral("fMain"));
  setCentralWidget(new QWidget(this));
  pnM = new StartScreen(ClientArea());
  connect(pnM, &StartScreen::ChoiceMade, this, &TfMain::ImMainMouseUp);
  connect(pnM, &StartScreen::LinkClicked, this,
          [this](const QString& address) { services_.Desktop.Open(address.toStdString()); });
  CreateCalculationScreen();
  CreateProjectScreens();

  // The hidden main menu's only item, "Help", lives on as its shortcut.
  auto* fdsg1 = new QAction(QStringLiteral("Help"), this);
  fdsg1->setObjectName(QStringLiteral("fdsg1"));
  fdsg1->setShortcut(Qt::Key_F1);
  connect(fdsg1, &QAction::triggered, this, &TfMain::fdsg1Click);
  addAction(fdsg1);

  FormCreate();
}

TfMain::~TfMain() = default;

void TfMain::CreateCalculationScreen() {
  pcM = new QTabWidget(ClientArea());
  pcM->setObjectName(QStringLiteral("pcM"));
  // Tab i, tsh[i] and Img[i] stand for the same page: SwitchView picks the picture by the current
  // tab index.
  static const char* const kPages[4] = {"Отопление", "Водоснабжение", "Вентиляция и кондиционирование", "Технология"};
  for (int i = 0; i < 4; ++i) {
    tsh[i] = new QWidget;
    tsh[i]->setObjectName(QStringLiteral("tsh%1").arg(i + 1));
    QScrollArea* page = ScrollingArea(tsh[i], pcM);
    // The page area keeps its width: only a lower window scrolls the pages.
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The window watches the bar's Show and Hide so that BackB can move clear of it (see
    // eventFilter).
    page->verticalScrollBar()->installEventFilter(this);
    pcM->addTab(page, QString::fromUtf8(kPages[i]));
  }
  connect(pcM, &QTabWidget::currentChanged, this, [this] { pcMChange(); });
  kindPages_ = new KindPages(
      session_, {tsh[0], tsh[1], tsh[2], tsh[3]}, [this] { SwitchView(true); }, this);

  Img[0] = LoadPicture(Picture::SystemHeating);
  Img[1] = LoadPicture(Picture::SystemWaterSupply);
  Img[2] = LoadPicture(Picture::SystemVentilation);
  Img[3] = LoadPicture(Picture::SystemProcess);
  ImR = new QLabel(ClientArea());
  ImR->setObjectName(QStringLiteral("ImR"));
  ImR->setScaledContents(true);
  ImR->installEventFilter(this);

  BackB = new QPushButton(QStringLiteral("Главное меню"), ClientArea());
  BackB->setObjectName(QStringLiteral("BackB"));
  BackB->setToolTip(QStringLiteral("Вернуться в главное меню"));
  BackB->resize(120, 30);
  connect(BackB, &QPushButton::clicked, this, &TfMain::tbDownClick);
  // With BackB 30 px high, each page keeps 30 + 2 × 7 = 44 px of height for it and no extra width.
  for (QWidget* page : tsh) KeepLaidOutSize(*page, QSize(0, BackB->height() + 2 * kBackMargin));

  pnR = new QWidget(ClientArea());
  pnR->setObjectName(QStringLiteral("pnR"));
  auto* layout = new QVBoxLayout(pnR);
  layout->setContentsMargins(0, 0, 0, 0);
  grid_ = new ParameterGrid(session_, pnR);
  layout->addWidget(grid_, 1);
  CBAR = new QToolBar(pnR);
  CBAR->setObjectName(QStringLiteral("CBAR"));
  bbCalk = AddToolButton(CBAR, "bbCalk", QStringLiteral("Расчет"));
  bbDiag = AddToolButton(CBAR, "bbDiag", QStringLiteral("Диаграмма"));
  bbPrnt = AddToolButton(CBAR, "bbPrnt", QStringLiteral("Печать"));
  bbExcel = AddToolButton(CBAR, "bbExcel", QStringLiteral("MS Excel"));
  tbDown = AddToolButton(CBAR, "tbDown", QStringLiteral("Назад"));
  for (QToolButton* button : {bbCalk, bbDiag, bbPrnt, bbExcel, tbDown}) button->setMinimumWidth(76);
  connect(tbDown->defaultAction(), &QAction::triggered, this, &TfMain::tbDownClick);
  connect(bbCalk->defaultAction(), &QAction::triggered, this, &TfMain::bbCalkClick);
  connect(bbDiag->defaultAction(), &QAction::triggered, this, &TfMain::bbDiagClick);
  // Print and MS Excel both write the HTML report; the flag tells which output it is for.
  connect(bbPrnt->defaultAction(), &QAction::triggered, this, [this] { WriteHtmlReport(false); });
  connect(bbExcel->defaultAction(), &QAction::triggered, this, [this] { WriteHtmlReport(true); });
  layout->addWidget(CBAR);
  pnDIAG = new ChartPanel(ClientArea());
  connect(pnDIAG, &ChartPanel::ChartClicked, this, &TfMain::DIAGClick);
  // The outputs wait for a run that unlocks them.
  ShowOutputs();
  // A picked kind changes what the objects, the grid, the Calculate button and the outputs show,
  // so each is brought up to date.
  connect(kindPages_, &KindPages::KindPicked, this, [this] {
    objects_->KindChanged();
    grid_->Refresh();
    bbCalk->defaultAction()->setEnabled(session_.CalkEnabled);
    ShowOutputs();
  });
}

void TfMain::CreateProjectScreens() {
  pnPRJ = new ProjectEditor(services_.Messages, ClientArea());
  pnLST = new ProjectList(ClientArea());
  StyleTitle(pnPRJ->Lprj);
  StyleTitle(pnLST->Llst);
  connect(pnLST, &ProjectList::OpenClicked, this, &TfMain::bbOpenClick);
  connect(pnLST, &ProjectList::DeleteClicked, this, &TfMain::bbDelPClick);
  connect(pnLST, &ProjectList::BackClicked, this, &TfMain::ToolButton5Click);
  connect(pnPRJ, &ProjectEditor::SaveClicked, this, &TfMain::bbSaveClick);
  connect(pnPRJ, &ProjectEditor::BackClicked, this, &TfMain::bbOtmClick);
  connect(pnPRJ->bbVDM->defaultAction(), &QAction::triggered, this, &TfMain::bbVDMClick);
  connect(pnPRJ->bbCLK->defaultAction(), &QAction::triggered, this, &TfMain::bbCLKClick);
  ProjectTreeView* tree = pnPRJ->TV;
  // The object editing gets the tree's model and reaches the view's selection only through these
  // two calls.
  objects_ = std::make_unique<ObjectEditing>(
      tree->Tree(),
      ObjectEditing::TreeView{[tree] { return tree->Selected(); }, [tree](TreeNode* node) { tree->Select(node); }},
      services_.Messages, this);
  // Each add button carries the object kind it adds; the init-capture copies that kind, as a
  // structured binding could not be captured directly before C++20.
  const std::pair<QToolButton*, int> adders[] = {{pnPRJ->bb1, kPipelineObject},
                                                 {pnPRJ->bb2, kTankObject},
                                                 {pnPRJ->bb3, kRectangularDuctObject},
                                                 {pnPRJ->bb4, kCylindricalDuctObject}};
  for (const auto& [button, kind] : adders) {
    connect(button->defaultAction(), &QAction::triggered, this, [this, kind = kind] { AddObjectClick(kind); });
  }
  connect(pnPRJ->bbADD->defaultAction(), &QAction::triggered, this, [this] { objects_->bbADDClick(); });
  connect(tree, &ProjectTreeView::NodeDoubleClicked, this, [this] { objects_->TVDblClick(); });
}

void TfMain::FormCreate() { setWindowTitle(QStringLiteral("Ovalto 4.77c")); }

QMargins TfMain::FrameMargins() const {
  const QWindow* handle = windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

// Recorded before the screen check, so eventFilter refits only when a later frame differs from
// this one.
void TfMain::FitToScreen() {
  fittedFrame_ = FrameMargins();
  const QScreen* screen = this->screen();
  if (!screen) return;
  const WindowGeometry geometry = MainWindowGeometry(screen->availableGeometry(), fittedFrame_);
  // A fixed size, as the screens place their controls for it; window
  // managers offer no maximising for it.
  setFixedSize(geometry.Client.size());
  move(geometry.Frame.topLeft());
}

bool TfMain::eventFilter(QObject* watched, QEvent* event) {
  // The system picture is a way back as well.
  if (watched == ImR && event->type() == QEvent::MouseButtonRelease) tbDownClick();
  // Refitting only on a changed frame keeps every expose from moving the window again.
  if (watched == windowHandle() && event->type() == QEvent::Expose && FrameMargins() != fittedFrame_) FitToScreen();
  // A page's scroll bar comes and goes as the page finds its room.
  if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && qobject_cast<QScrollBar*>(watched))
    FormResize();
  return QMainWindow::eventFilter(watched, event);
}

// The start-up work in FormShow runs on the first show only; a later show keeps the state.
void TfMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TfMain::FormShow() {
  pnM->PlaceButtons();
  viewMode_ = kStartScreen;
  session_.CalcKindCode = 0;
  SwitchView(true);
  FitToScreen();
  // A window manager tells the size of its frame only once it shows the
  // window, and tells it again with a change of its theme.
  windowHandle()->installEventFilter(this);
  programFolder_ = ProgramFolderOf(services_.ProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                                     : services_.ProgramFolder);
  openProject_.reset();
  projectContext_ = -1;
  pnM->PlaceCreditAndAbout();
  // The projects file's own leftovers go as the file is read.
  RemoveLeftoverWorkbookTemporaries(programFolder_.toStdString());
  // Loaded before ShowDocumentButtons reads them.
  catalogues_ = LoadPrices(services_.Messages);
  ShowDocumentButtons();
  projects_.SetFolder(programFolder_.toStdString());
  // A projects file that cannot be read is reported, and start-up still goes on.
  if (const std::optional<std::string> problem = projects_.Load()) {
    services_.Messages.Show(MessageType::Error, *problem, kButtonOk);
  }

  GridModel& grid = session_.Grid;
  grid.cbRG.Items = RegionListItems();
  for (int group = 0; group < kGroupCount; ++group) {
    grid.GroupCaptions[group].Text = session_.Variables.GroupHeaders()[group].Caption;
  }
}

void TfMain::HideInputEditors() {
  session_.Grid.HideInputEditors();
  grid_->Refresh();
}

// Only kCalculationScreen is above zero; the start screen is 0 and the project screens are
// negative.
void TfMain::SwitchView(bool refill) {
  const bool calculation = viewMode_ > 0;
  const bool kindChosen = session_.CalcKindCode > 0;
  // Every screen change passes here, also a page switched by the program:
  // the kind rules and the hit test read the page the user sees.
  session_.PageTag = pcM->currentIndex() + 1;
  ImR->setPixmap(Img[pcM->currentIndex()]);
  // The system picture and BackB show on the calculation screen only until a kind is chosen; then
  // pnR takes that place.
  ImR->setVisible(calculation && !kindChosen);
  BackB->setVisible(calculation && !kindChosen);
  pnPRJ->setVisible(viewMode_ == kProjectEditor);
  pnLST->setVisible(viewMode_ == kProjectList);
  pnM->setVisible(viewMode_ == kStartScreen);
  // A release on the start screen chooses only what the pointer is over now.
  if (viewMode_ == kStartScreen) pnM->ResetChoice();
  pcM->setVisible(calculation);
  pnR->setVisible(calculation && kindChosen);
  // The chart stands in the place of the pages; a way back hides it but
  // leaves its tag, which the report reads.
  pnDIAG->hide();
  HideInputEditors();
  FormResize();
  // Without refill the project list and editor keep what they show, which is how the way back
  // keeps unsaved editor changes.
  if (!refill) return;
  if (viewMode_ == kProjectList) FillProjectList();
  if (viewMode_ == kProjectEditor) LoadProjectIntoEditor();
  QCoreApplication::processEvents();
}

void TfMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

// With a client area 800 wide, the pages get x 0 to 591 and the picture and pnR the remaining 209
// px; the chart keeps its own width at the left, over the pages.
void TfMain::FormResize() {
  const QRect client = ClientArea()->rect();
  pnM->setGeometry(client);
  pnPRJ->setGeometry(client);
  pnLST->setGeometry(client);
  pcM->setGeometry(0, 0, kPageAreaWidth, client.height());
  const QRect rest(kPageAreaWidth, 0, client.width() - kPageAreaWidth, client.height());
  ImR->setGeometry(rest);
  pnDIAG->setGeometry(0, 0, pnDIAG->width(), client.height());
  pnR->setGeometry(rest);
  // Clear of the scroll bar of a page that is higher than the window.
  const auto* page = static_cast<const QScrollArea*>(pcM->currentWidget());
  const QScrollBar* scrollBar = page->verticalScrollBar();
  // isVisibleTo asks about the bar within its page, so the answer holds even while the window
  // itself is hidden.
  const int besideScrollBar = scrollBar->isVisibleTo(page) ? scrollBar->width() : 0;
  // For a 120 px button and a 17 px scroll bar, BackB's left edge is 591 − 120 − 8 − 17 = 446, and
  // its bottom is 7 px above the client's.
  BackB->move(pcM->width() - BackB->width() - 8 - besideScrollBar, client.height() - BackB->height() - kBackMargin);
  BackB->raise();
}

// 0 means no choice; 1 opens the calculation screen, 2 a new project in the editor, any other the
// project list.
void TfMain::ImMainMouseUp(int choice) {
  if (choice == 0) return;
  {
    // Blocked so that turning to the first page does not run pcMChange; the page tag is set by
    // hand instead.
    const QSignalBlocker quiet(pcM);
    pcM->setCurrentIndex(0);
  }
  session_.PageTag = 1;
  projectContext_ = -1;
  session_.ObjectKind = 0;
  switch (choice) {
    case 1:
      viewMode_ = kCalculationScreen;
      for (KindLabelState& label : session_.KindLabels) {
        if (label.Tag < 0) label.Enabled = true;
      }
      kindPages_->Refresh();
      break;
    case 2:
      viewMode_ = kProjectEditor;
      pnPRJ->Lprj->setText(QStringLiteral("Создание проекта"));
      openProject_.reset();
      break;
    default:
      viewMode_ = kProjectList;
      break;
  }
  SwitchView(true);
  unsetCursor();
  if (viewMode_ == kProjectEditor) pnPRJ->Edit1->setFocus();
}

// Turning to another page drops the chosen kind and the variable list, then rebuilds the grid for
// the page with no kind chosen.
void TfMain::pcMChange() {
  QCoreApplication::processEvents();
  objects_->KindChanged();
  ResetKindLabels(session_);
  kindPages_->Refresh();
  session_.PageTag = pcM->currentIndex() + 1;
  session_.CalcKindCode = 0;
  session_.VariableList.clear();
  SwitchView(true);
  BuildInputGrid(session_);
  grid_->Refresh();
  bbCalk->defaultAction()->setEnabled(session_.CalkEnabled);
}

// Three ways back: an object being sized returns to the editor as it was; with no kind chosen,
// where BackB shows, the calculation screen returns to the start screen; with a kind chosen the
// page starts over through pcMChange. Each way ends with nothing sized for a project.
void TfMain::tbDownClick() {
  ResetKindLabels(session_);
  kindPages_->Refresh();
  if (projectContext_ >= 0) {
    // The editor shows its tree as it was, unsaved changes included.
    viewMode_ = kProjectEditor;
    SwitchView(false);
    objects_->SizingEnded();
  } else if (!BackB->isHidden()) {
    viewMode_ = kStartScreen;
    session_.CalcKindCode = 0;
    SwitchView(true);
  } else {
    pcMChange();
  }
  projectContext_ = -1;
}

void TfMain::bbCalkClick() {
  // Sets the wait cursor when the run becomes busy and restores it when it ends; Qt stacks
  // override cursors, so each set needs its restore.
  const bool completed = RunCalculation(session_, engine_, [](bool busy) {
    if (busy) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  });
  // Only a run for an object of the open project hands its outcome to the object editing.
  if (projectContext_ >= 0) objects_->RunFinished(completed, session_);
  grid_->Refresh();
  ShowOutputs();
}

void TfMain::AddObjectClick(int kind) {
  if (objects_->AddObject(kind)) StartSizing(kind);
}

void TfMain::StartSizing(int objectKind) {
  // 0 marks sizing for the project, so the way back returns to the editor.
  projectContext_ = 0;
  viewMode_ = kCalculationScreen;
  session_.CalcKindCode = 0;
  SwitchView(true);
  OfferKindsForObject(session_, objectKind);
  kindPages_->Refresh();
  // SizingPage counts from 1, the tabs from 0.
  const int page = SizingPage(objectKind) - 1;
  // A changed tab runs pcMChange through currentChanged; on the same tab it is called directly, so
  // it runs once either way.
  if (pcM->currentIndex() != page) {
    pcM->setCurrentIndex(page);
  } else {
    pcMChange();
  }
}

void TfMain::fdsg1Click() {
  services_.Desktop.Open((programFolder_ + QStringLiteral("help/01_Общая_часть.htm")).toStdString());
}

}  // namespace ovalto
