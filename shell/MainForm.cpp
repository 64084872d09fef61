/*
 * Runs the main window: menus, status panels, scrolling caption, the two officer frames and the
 * state of the signed-in user. What the user can reach follows four sets, for signed out, signed
 * in, locked and unlocked, which switch menu entries by name through setFlags. LoginForm calls
 * signIn and then applySignedInSet, and mnuLO_Click goes the other way. The officers' names are
 * read from two tables into state_, and each frame writes its name back through saveOfficer.
 * Closing the window is refused while a user is signed in and otherwise ends the program.
 */
#include "shell/MainForm.h"

#include "data/Names.h"
#include "data/TypedText.h"
#include "platform/DateTexts.h"
#include "platform/EnterKey.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"
#include "platform/ProgramEnd.h"
#include "platform/Settings.h"
#include "shell/LoginForm.h"
#include "shell/WorkingWindows.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <initializer_list>

namespace shell {

namespace {

// The window's client area, drawn with the background picture.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QWidget* parent)
        : QWidget(parent), picture_(platform::picture("background")) {}

protected:
    // The picture covers the whole area, its proportions kept.
    void paintEvent(QPaintEvent*) override {
        // Without a picture nothing is drawn and the area keeps its plain background.
        if (picture_.isNull())
            return;
        // The scaled picture may be larger than the area. A 400 x 200 picture in an 800 x 800 area
        // becomes 1600 x 800, and centring it leaves about 400 cut off on the left and on the
        // right.
        const QSize size = picture_.size().scaled(this->size(), Qt::KeepAspectRatioByExpanding);
        QRect target(QPoint(), size);
        target.moveCenter(rect().center());
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, picture_);
    }

private:
    QPixmap picture_;
};

const QString kvaTitle = "KVA Ledgrim";

// Menus and panels keep the plain system font; only the window's own text is bold.
QFont plainFont() {
    // Child widgets inherit the window's bold font, so the menu bar and the status bar are each
    // given this copy explicitly.
    QFont font = QApplication::font();
    font.setBold(false);
    return font;
}

// A table that cannot be read gives an empty string, so to the caller it looks the same as an
// empty name.
QString firstColumnOrEmpty(data::Adodc& adodc) {
    return adodc.Refresh() ? adodc.text(0) : QString();
}

} // namespace

MainForm::MainForm(Shell& shell)
    : shell_(shell), Adodc1(data::RecordSource::of(data::table::Table3)),
      Adodc2(data::RecordSource::of(data::table::Table4)) {
    // Set before the scrolling is prepared below, which takes its text from the window title.
    setWindowTitle(platform::settings::mainCaption);
    setWindowIcon(QIcon(platform::picture("app")));
    setFont(platform::formFont("MS Sans Serif", 8.25, true));
    // The officer frames are children of the central widget, so it has to exist before
    // buildOfficerFrames runs.
    setCentralWidget(new Backdrop(this));
    // Maximised even where no window manager maximises it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    buildMenus();
    buildStatusBar();
    buildOfficerFrames();

    // The full caption is kept apart, because scrollCaption overwrites the window title at each
    // tick.
    scrollText_ = windowTitle();
    scrollLength_ = static_cast<int>(scrollText_.size());
    scrollPosition_ = 1;
    // The clock is read once, so that the tooltips and WorkDate agree even when the program starts
    // around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    StatusBar1->setPanelToolTip(5, platform::longTime(now.time()));
    StatusBar1->setPanelToolTip(4, platform::longDate(now.date()));
    state_.WorkDate = platform::shortDate(now.date());

    // Timer1 and Timer2 are set up here but not started. Being single-shot, each gives one timeout
    // per start, and a stop before that cancels it.
    Timer1.setInterval(3000);
    Timer1.setSingleShot(true);
    Timer2.setInterval(2500);
    Timer2.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &MainForm::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &MainForm::Timer2_Timer);
    // Needs the menus and both officer frames, since it switches the first and hides the second,
    // so it follows the build calls.
    applySignedOutSet();

    readOfficers();
    Timer3.setInterval(150);
    connect(&Timer3, &QTimer::timeout, this, &MainForm::scrollCaption);
    Timer3.start();
}

MainForm::~MainForm() = default;

void MainForm::buildMenus() {
    menuBar()->setFont(plainFont());
    menus_ = new platform::MenuFlags(menuBar());
    platform::MenuFlags& m = *menus_;
    const auto ctrl = [](int key) { return QKeySequence(Qt::CTRL | key); };
    const auto shift = [](int key) { return QKeySequence(Qt::SHIFT | key); };

    // The first argument is the key under which setFlags, the handler table and the working
    // windows find an entry. Renaming one here means changing it in those places as well.
    QMenu* file = m.addMenu("mnuF", "&File");
    QMenu* open = m.addMenu("mnuFOpen", "Open", file);
    m.addItem(open, "mnuFRI", "Received Items", ctrl(Qt::Key_F1));
    m.addItem(open, "mnuFII", "Issued Items", ctrl(Qt::Key_F2));
    m.addItem(open, "mnuFRIs", "Returned Items", ctrl(Qt::Key_F3));
    m.addSeparator(file);
    QMenu* add = m.addMenu("mnuFAdd", "Add", file);
    m.addItem(add, "mnuMSup", "Add Supplier", ctrl(Qt::Key_S));
    m.addItem(add, "mnuFEI", "Add Employee", ctrl(Qt::Key_E));
    m.addItem(add, "mnuMDep", "Add Department", ctrl(Qt::Key_D));
    m.addSeparator(file);
    m.addItem(file, "mnuFLI", "Log-in.....", ctrl(Qt::Key_I));
    m.addItem(file, "mnuLO", "Log-out...", ctrl(Qt::Key_O));
    m.addSeparator(file);
    m.addItem(file, "mnuFTour", "Take a tour...", ctrl(Qt::Key_T));
    m.addSeparator(file);
    m.addItem(file, "mnuFExit", "Exit Application", ctrl(Qt::Key_X));

    QMenu* maintenance = m.addMenu("mnuM", "&Maintenance");
    m.addItem(maintenance, "mnuFOCS", "Current Stocks", ctrl(Qt::Key_F4));
    m.addItem(maintenance, "mnuMPDb", "Product Database", ctrl(Qt::Key_F5));
    m.addSeparator(maintenance);
    QMenu* accounts = m.addMenu("mnuMCAUC", "Change Accounts/Unlocked Code", maintenance);
    m.addItem(accounts, "mnuMChange", "Change Password", ctrl(Qt::Key_C));
    m.addItem(accounts, "mnuMCAd", "Change Administrator", ctrl(Qt::Key_A));
    m.addItem(accounts, "mnuTCUC", "Change Unlocked Code", ctrl(Qt::Key_F6));
    m.addItem(accounts, "mnuMCHRO", "Change HRMO Officer", ctrl(Qt::Key_H));
    m.addItem(accounts, "mnuMCSP", "Change School President", ctrl(Qt::Key_P));

    QMenu* tools = m.addMenu("mnuT", "&Tools");
    m.addItem(tools, "mnuTLSys", "Lock System", ctrl(Qt::Key_L), true);
    m.addItem(tools, "mnuTULSys", "Unlocked System", ctrl(Qt::Key_U), true);
    // Of the four sets, only the locked and unlocked ones switch this item, so its first state has
    // to be given here.
    m.setEnabled("mnuTULSys", false);

    QMenu* reports = m.addMenu("mnuR", "&Reports");
    m.addItem(reports, "mnuREmp", "Employee", shift(Qt::Key_F3));
    m.addSeparator(reports);
    m.addItem(reports, "mnuRSup", "Suppliers", shift(Qt::Key_F8));
    m.addSeparator(reports);
    QMenu* stockReports = m.addMenu("mnuRM", "Maintenance", reports);
    m.addItem(stockReports, "mnuRCS", "Current Stocks", shift(Qt::Key_F6));
    m.addItem(stockReports, "mnuRIR", "Items", shift(Qt::Key_F7));
    QMenu* transactions = m.addMenu("mnuRT", "Transactions", reports);
    m.addItem(transactions, "mnuRRI", "Received Items", shift(Qt::Key_F4));
    m.addItem(transactions, "mnuRII", "Issued Items", shift(Qt::Key_F5));
    m.addItem(transactions, "mnuRRet", "Returned Items", shift(Qt::Key_F9));

    QMenu* utilities = m.addMenu("mnuU", "&Utilities");
    m.addItem(utilities, "mnuUCalc", "Calculator", shift(Qt::Key_F1), true);
    m.addItem(utilities, "mnuUNp", "Notepad", shift(Qt::Key_F2), true);
    m.addSeparator(utilities);
    QMenu* database = m.addMenu("mnuUDb", "Database", utilities);
    m.addItem(database, "mnuUDbBU", "Back-up Database");
    m.addItem(database, "mnuURD", "Restore Database");

    QMenu* about = m.addMenu("mnuA", "&About");
    m.addItem(about, "mnuAU", "About us.........", ctrl(Qt::Key_F7));
    m.addItem(about, "mnuAS", "About System...", ctrl(Qt::Key_F8));
    QMenu* help = m.addMenu("mnuHelp", "&Help");
    m.addItem(help, "mnuHhi", "Help Index ......", QKeySequence(Qt::Key_F1));

    const std::initializer_list<std::pair<const char*, void (MainForm::*)()>> handlers{
        {"mnuFLI", &MainForm::mnuFLI_Click},         {"mnuLO", &MainForm::mnuLO_Click},
        {"mnuFTour", &MainForm::mnuFTour_Click},     {"mnuFExit", &MainForm::mnuFExit_Click},
        {"mnuMChange", &MainForm::mnuMChange_Click}, {"mnuMCAd", &MainForm::mnuMCAd_Click},
        {"mnuTCUC", &MainForm::mnuTCUC_Click},       {"mnuMCHRO", &MainForm::mnuMCHRO_Click},
        {"mnuMCSP", &MainForm::mnuMCSP_Click},       {"mnuTLSys", &MainForm::mnuTLSys_Click},
        {"mnuTULSys", &MainForm::mnuTULSys_Click},   {"mnuUCalc", &MainForm::mnuUCalc_Click},
        {"mnuUNp", &MainForm::mnuUNp_Click},         {"mnuUDbBU", &MainForm::mnuUDbBU_Click},
        {"mnuURD", &MainForm::mnuURD_Click},         {"mnuAU", &MainForm::mnuAU_Click},
        {"mnuAS", &MainForm::mnuAS_Click},           {"mnuHhi", &MainForm::mnuHhi_Click},
    };
    // The items are looked up by name at this point, so the connections can be made only after the
    // menus above are filled.
    for (const auto& [name, handler] : handlers)
        connect(m.item(name), &QAction::triggered, this, handler);
    // The lambda keeps a reference to the row and not a copy, so the rows have to live as long as
    // the menu items can be triggered.
    for (const WorkingWindow& row : workingWindows())
        connect(m.item(row.menuItem), &QAction::triggered, this,
                [this, &row] { openWorkingWindow(row, *this); });
    connectReportMenu();
}

void MainForm::buildStatusBar() {
    using platform::PanelKind;
    StatusBar1 = new platform::StatusPanels(this, {{PanelKind::TextLeft, 2300},
                                                   {PanelKind::TextCentred, 5000},
                                                   {PanelKind::TextCentred, 5000},
                                                   {PanelKind::Time, 1300},
                                                   {PanelKind::Date, 1500}});
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setFont(plainFont());
    StatusBar1->setPanelToolTip(1, "Current user of the System");
    StatusBar1->setPanelText(2, platform::settings::statusTitle);
    StatusBar1->setPanelToolTip(2, platform::settings::statusTitle);
    StatusBar1->setPanelToolTip(3, platform::settings::creditToolTip);
    setStatusBar(StatusBar1);
}

namespace {

// Carries the new controls back to buildOfficerFrames. It owns nothing: the frame belongs to its
// Qt parent, which deletes it.
struct OfficerFrame {
    QGroupBox* frame;
    QLineEdit* text;
    platform::PictureButton* save;
    platform::PictureButton* back;
};

// One officer's frame: a name box, Save (disabled) and Back, placed where both frames go.
OfficerFrame addOfficerFrame(QWidget* parent, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setFont(platform::verdana(9.75));
    // Without its own background the frame would let the backdrop picture show through behind the
    // controls.
    frame->setAutoFillBackground(true);
    platform::place(frame, {6360, 3480, 3880, 1815});
    QLineEdit* text = platform::addTextBox(frame, {120, 600, 3615, 375}, frame->font(),
                                           Qt::AlignRight | Qt::AlignVCenter);
    auto* save = new platform::PictureButton(frame, {2520, 1080, 615, 615},
                                             platform::picture("save"), "Save changes");
    save->setEnabled(false);
    auto* back = new platform::PictureButton(frame, {3120, 1080, 615, 615},
                                             platform::picture("back"), "Back");
    frame->hide();
    return {frame, text, save, back};
}

} // namespace

void MainForm::buildOfficerFrames() {
    const OfficerFrame president = addOfficerFrame(centralWidget(), "Change School President");
    Frame1 = president.frame;
    Text1 = president.text;
    Command1 = president.save;
    Command2 = president.back;
    const OfficerFrame hrmo = addOfficerFrame(centralWidget(), "Change HRMO Officer");
    Frame2 = hrmo.frame;
    Text2 = hrmo.text;
    // The numbers run the other way round in this frame: Save is Command4 and Back is Command3,
    // while in the first frame Save is Command1 and Back is Command2.
    Command4 = hrmo.save;
    Command3 = hrmo.back;

    Frame1->setObjectName("Frame1");
    Text1->setObjectName("Text1");
    Command1->setObjectName("Command1");
    Command2->setObjectName("Command2");
    Frame2->setObjectName("Frame2");
    Text2->setObjectName("Text2");
    Command4->setObjectName("Command4");
    Command3->setObjectName("Command3");

    // Save starts disabled, so a name has to pass checkOfficerName on Enter before the button can
    // be clicked.
    platform::onEnter(Text1, [this] { checkOfficerName(Text1, Command1); });
    platform::onEnter(Text2, [this] { checkOfficerName(Text2, Command4); });
    connect(Command1, &QPushButton::clicked, this, &MainForm::saveSchoolPresident);
    connect(Command4, &QPushButton::clicked, this, &MainForm::saveHrmoOfficer);
    // Back just hides the frame: nothing is written, and the typed text stays in the box.
    connect(Command2, &QPushButton::clicked, Frame1, &QWidget::hide);
    connect(Command3, &QPushButton::clicked, Frame2, &QWidget::hide);
}

// Changes the level in state_ and on the first panel together, so that the two agree. Log-out
// passes an empty level to clear both.
void MainForm::setUserLevel(const QString& level) {
    state_.UserLevel = level;
    StatusBar1->setPanelText(1, level);
}

// An account without a level is a limited user, so that a signed-in user always has one.
void MainForm::signIn(const QString& level, const QString& lastname, const QString& firstname,
                      const QString& mi) {
    setUserLevel(level.isEmpty() ? data::limitedLevel : level);
    state_.Lastname = lastname;
    state_.Firstname = firstname;
    state_.FullName = data::displayName(lastname, firstname, mi);
}

void MainForm::setCreditLine() {
    StatusBar1->setPanelText(3, platform::settings::creditLine);
}

void MainForm::setFlags(std::initializer_list<const char*> names, bool enabled) {
    for (const char* name : names)
        menus_->setEnabled(name, enabled);
}

// The File menu itself is not switched here, because Log-in, the tour and Exit lie in it and have
// to be reachable while nobody is signed in.
void MainForm::applySignedOutSet() {
    setFlags({"mnuLO", "mnuFAdd", "mnuFOpen", "mnuM", "mnuT", "mnuR", "mnuU"}, false);
    setFlags({"mnuFExit", "mnuFLI", "mnuFTour"}, true);
    // A pending back-up or restore confirmation is not shown.
    Timer1.stop();
    Timer2.stop();
    // Nobody signed in may change an officer's name through a frame left open.
    hideOfficerFrames();
}

void MainForm::applySignedInSet() {
    setFlags({"mnuT", "mnuR", "mnuU", "mnuF", "mnuM", "mnuLO", "mnuFAdd", "mnuFOpen"}, true);
    // Exit is off while a user is signed in, in step with closeEvent, which asks for a log-out
    // first.
    setFlags({"mnuFExit", "mnuFLI", "mnuFTour"}, false);
}

// The Tools menu is not in the list, because the item that unlocks lies in it. Lock and unlock are
// switched in opposite directions, so one of the two is enabled at a time.
void MainForm::applyLockedSet() {
    setFlags({"mnuF", "mnuM", "mnuU", "mnuR", "mnuTCUC", "mnuTLSys"}, false);
    setFlags({"mnuTULSys"}, true);
    // Disabling menus does not touch a frame that is already open, and its Save button would still
    // work.
    hideOfficerFrames();
}

// Takes the same names as applyLockedSet with the opposite values, so an entry added to one set
// belongs in the other too. Frames hidden by the lock are not shown again.
void MainForm::applyUnlockedSet() {
    setFlags({"mnuF", "mnuM", "mnuU", "mnuR", "mnuTCUC", "mnuTLSys"}, true);
    setFlags({"mnuTULSys"}, false);
}

void MainForm::enableLogIn() {
    menus_->setEnabled("mnuFLI", true);
}

// A caption of ABCD gives ABCD, BCD, CD, D and then ABCD again. The position counts from 1 while
// mid counts from 0, hence the subtraction.
void MainForm::scrollCaption() {
    setWindowTitle(scrollText_.mid(scrollPosition_ - 1));
    if (++scrollPosition_ > scrollLength_)
        scrollPosition_ = 1;
}

void MainForm::mnuFLI_Click() {
    // A new window for each opening, so its boxes are empty and its own attempt count starts at 0.
    // It is destroyed when this method returns, so showModal has to last until the window is
    // closed.
    LoginForm login(shell_, this);
    platform::showModal(login);
}

void MainForm::mnuLO_Click() {
    // Stopped first: a confirmation would otherwise still show while this message is open.
    Timer1.stop();
    Timer2.stop();
    // The message names the level, so it has to come before the level is cleared.
    platform::msgBox(state_.UserLevel + " has Logged - out the System.",
                     platform::Icon::Information, "Logged - Out");
    setUserLevel({});
    StatusBar1->setPanelText(3, {});
    applySignedOutSet();
}

void MainForm::mnuFExit_Click() {
    if (platform::msgBox("Do you wish to continue closing the system.?", platform::Icon::Question,
                         kvaTitle, platform::Buttons::YesNo) == platform::Answer::Yes)
        platform::endProgram();
}

void MainForm::closeEvent(QCloseEvent* event) {
    // Checked first, so that an ending program can close the window even with a user signed in,
    // and endProgram is not called a second time from here.
    if (platform::programEnding()) {
        event->accept();
        return;
    }
    if (data::isSignedIn(state_)) {
        event->ignore();
        platform::msgBox("Make sure that you Logged-out already before closing the system.!",
                         platform::Icon::Exclamation, kvaTitle);
        return;
    }
    event->accept();
    // With nobody signed in, closing this window ends the whole program and does not ask the
    // question that the Exit item asks.
    platform::endProgram();
}

// The officers' names.

void MainForm::readOfficers() {
    // Column 0 of the first row is the name, the same column that saveOfficer writes. Adodc1
    // serves the president and Adodc2 the HRMO officer.
    state_.SchoolPresident = firstColumnOrEmpty(Adodc1);
    state_.HrmoOfficer = firstColumnOrEmpty(Adodc2);
}

void MainForm::requeryOfficers() {
    readOfficers();
}

void MainForm::closeOfficerData() {
    Adodc1.closeConnection();
    Adodc2.closeConnection();
}

void MainForm::hideOfficerFrames() {
    Frame1->hide();
    Frame2->hide();
}

void MainForm::showOfficerFrame(QGroupBox* frame, QLineEdit* box) {
    frame->show();
    // Both frames are placed at the same spot and can be open together, so the one asked for has
    // to be raised above the other.
    frame->raise();
    box->setFocus();
}

void MainForm::mnuMCSP_Click() {
    showOfficerFrame(Frame1, Text1);
}

void MainForm::mnuMCHRO_Click() {
    showOfficerFrame(Frame2, Text2);
    // A Save button left enabled by an earlier opening is disabled again, so the name has to be
    // confirmed with Enter once more.
    Command4->setEnabled(false);
}

void MainForm::checkOfficerName(QLineEdit* box, platform::PictureButton* save) {
    if (box->text().isEmpty()) {
        platform::msgBox("Field Empty.!", platform::Icon::Critical, "Failed");
        return;
    }
    // The button is enabled before it gets the focus, which it could not take while disabled.
    save->setEnabled(true);
    save->setFocus();
}

// Writes the box into the first row, re-queries and takes the stored name. A refused name or a
// failed step has told the user: no success follows, the frame stays open and the name is
// unchanged.
void MainForm::saveOfficer(data::Adodc& adodc, const QLineEdit* box, const QString& caption,
                           QString& name, QGroupBox* frame, const QString& done) {
    // The steps run from left to right and stop at the first that fails: the name is checked
    // before anything is written, and the table is read again only after a successful write.
    if (!data::storableOrRefused({{caption, box->text()}}) || !adodc.Update({{0, box->text()}}) ||
        !adodc.Refresh())
        return;
    // Taken from the row just read and not from the box, so that the name in use is the one the
    // table holds. The parameter is a reference into state_, so this changes the window's state
    // directly.
    name = adodc.text(0);
    platform::msgBox(done, platform::Icon::Information, "UpdatedComplete");
    frame->hide();
}

void MainForm::saveSchoolPresident() {
    saveOfficer(Adodc1, Text1, "School President", state_.SchoolPresident, Frame1,
                "School President is now change.");
}

// The table, box, frame and state field have to belong to the same officer, paired as in
// readOfficers. A mix-up would write one officer's name into the other's table.
void MainForm::saveHrmoOfficer() {
    saveOfficer(Adodc2, Text2, "HRMO Officer", state_.HrmoOfficer, Frame2,
                "HRMO Officer is now change.");
}

} // namespace shell
