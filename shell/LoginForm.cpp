/*
 * Takes a user name and password and hands a matched user over to the main window. Enter leads
 * from Text1 to Text2 and then to Command1, whose click refreshes the accounts table and scans it.
 * On a match the user's fields are read from the current row of Adodc1 and passed to MainForm; a
 * miss goes to countFailure, which allows another try or ends the program. Closing without signing
 * in also leads to the main window.
 */
#include "shell/LoginForm.h"

#include "data/Credential.h"
#include "data/Names.h"
#include "platform/EnterKey.h"
#include "platform/Fonts.h"
#include "platform/MaskedBox.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"
#include "platform/ProgramEnd.h"
#include "shell/MainForm.h"
#include "shell/Shell.h"

#include <QLabel>
#include <QLineEdit>

namespace shell {

namespace {

constexpr int maximumFailures = 3;

} // namespace

LoginForm::LoginForm(Shell& shell, QWidget* parent)
    : platform::FormWindow(platform::TitleBar::None, parent), shell_(shell),
      Adodc1(data::RecordSource::of(data::table::Table1)) {
    buildControls();
    platform::placeWindow(this, {6580, 4100, 3450, 2415});

    platform::onEnter(Text1, [this] { Text2->setFocus(); });
    // Log-in is enabled by nothing but Enter in the password box.
    platform::onEnter(Text2, [this] {
        // Enabled first, because a disabled widget does not take the focus. Enter goes no further
        // than this; the check itself runs on the button's click.
        Command1->setEnabled(true);
        Command1->setFocus();
    });
    connect(Command1, &QPushButton::clicked, this, &LoginForm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &LoginForm::Command2_Click);
}

void LoginForm::buildControls() {
    using platform::addLabel;
    // Lowest first: the decorative picture lies under everything else.
    Image1 = platform::addPicture(this, {-360, 1320, 1575, 1455}, platform::picture("login-side"));
    Label3 = platform::addHeadingBand(this, {0, 0, 3495, 495});
    Image3 = platform::addPicture(this, {0, 0, 480, 480}, platform::picture("heading"));
    // The title starts at 480, where the 480 wide icon ends, and its 3015 take it to 3495, the
    // width of the band.
    Label4 = platform::addHeadingTitle(this, {480, 120, 3015, 375}, "SECURITY ACCESS",
                                       platform::verdana(14.25, true));
    Label1 = addLabel(this, {120, 720, 1215, 255}, "Username", platform::verdana(8.25, true));
    Label2 = addLabel(this, {120, 1200, 1215, 255}, "Password", platform::verdana(8.25, true));
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label2->setAttribute(Qt::WA_TranslucentBackground);

    Text1 = platform::addTextBox(this, {1320, 600, 2055, 375}, platform::verdana(9.75),
                                 Qt::AlignCenter);
    Text2 = platform::addTextBox(this, {1320, 1080, 2055, 375}, platform::verdana(9.75, true),
                                 Qt::AlignCenter);
    platform::maskAsSecret(Text2);
    Command1 = new platform::PictureButton(this, {1920, 1560, 735, 735}, platform::picture("login"),
                                           "Log-in");
    Command1->setEnabled(false);
    Command2 = new platform::PictureButton(this, {2640, 1560, 735, 735}, platform::picture("close"),
                                           "Close");

    // countFailure reads this text back as a number, so it has to start as a decimal. The label
    // lies over Command1 and is hidden to leave the button clear.
    lblfenn = addLabel(this, {1920, 1560, 735, 255}, "0", font());
    lblfenn->hide();

    Label3->setObjectName("Label3");
    Image3->setObjectName("Image3");
    Label4->setObjectName("Label4");
    Label1->setObjectName("Label1");
    Label2->setObjectName("Label2");
    Text1->setObjectName("Text1");
    Text2->setObjectName("Text2");
    Command1->setObjectName("Command1");
    Command2->setObjectName("Command2");
    Image1->setObjectName("Image1");
    lblfenn->setObjectName("lblfenn");
    Text1->setFocus();
}

void LoginForm::Command1_Click() {
    if (Text2->text().isEmpty() || Text1->text().isEmpty()) {
        platform::msgBox("Complete the fields", platform::Icon::Critical, "Error");
        // Enter in the password box is needed again before the next click. With both boxes empty
        // the user name gets the focus.
        Command1->setEnabled(false);
        // The focus goes back to a box, never on to Close.
        (Text1->text().isEmpty() ? Text1 : Text2)->setFocus();
        return;
    }
    // A table that cannot be read has told the user; nothing is counted.
    if (!Adodc1.Refresh() || Adodc1.RecordCount() == 0)
        return;
    // One row has to satisfy both conditions. The scan leaves Adodc1 on that row, and signIn reads
    // from there.
    if (Adodc1.scan({data::Condition::equals("username", Text1->text()),
                     data::Condition::matchesSecret("password", Text2->text())}))
        signIn();
    else
        countFailure();
}

void LoginForm::signIn() {
    // All fields are copied before convertPlainPassword, whose Update works on the same control,
    // so the values come from the matched row whatever the write does to it.
    const QString level = Adodc1.text("userlevel");
    const QString lastname = Adodc1.text("Lastname");
    const QString firstname = Adodc1.text("Firstname");
    const QString mi = Adodc1.text("MI");
    convertPlainPassword();

    MainForm& main = shell_.mainForm();
    main.setCreditLine();
    main.signIn(level, lastname, firstname, mi);
    // The level shown comes from the main window and not from the row, because MainForm::signIn
    // replaces an empty level. It therefore has to run before this message.
    platform::msgBox(main.state().UserLevel + " is now Log-in.", platform::Icon::Information,
                     "Log-in Complete");
    close();
    main.applySignedInSet();
    main.showMaximized();
}

// A password still stored plain is rewritten in the stored form. A refused write has told
// the user; the sign-in stands and the value is converted at a later sign-in.
void LoginForm::convertPlainPassword() {
    // The text in Text2 has just matched this row, so its stored form stands for the same password
    // as the plain value it replaces.
    if (data::credential::isStoredForm(Adodc1.text("password")))
        return;
    const QString stored = data::credential::store(Text2->text());
    if (!stored.isEmpty())
        Adodc1.Update({{QString("password"), stored}});
}

void LoginForm::countFailure() {
    // The count in Shell outlives this window, while lblfenn starts at 0 with each new one. Two
    // misses, a close and a third miss in a reopened window show attempt 1, yet the shared count
    // is 3 and the program ends.
    ++shell_.failedSignIns;
    lblfenn->setText(QString::number(lblfenn->text().toInt() + 1));
    platform::msgBox({"W A R N I N G...", "You only have 3 attempts",
                      "to input the correct Access,,Else,,", "System will automatically terminate!",
                      "Invalid Username/Password input!", " ",
                      "Log-in attempt = " + lblfenn->text()},
                     platform::Icon::Critical, "Access Denied!");
    if (shell_.failedSignIns >= maximumFailures) {
        platform::msgBox({"You have reached the maximum attempts.", "System will now terminate."},
                         platform::Icon::Critical, "Terminate");
        // The return keeps the steps for another try from running once the program has been told
        // to end.
        platform::endProgram();
        return;
    }
    Text1->clear();
    Text2->clear();
    Text1->setFocus();
    Command1->setEnabled(false);
}

// Closed before any sign-in, the program would have no window left: the main window is
// shown signed out, so the user can still sign in, take the tour or exit.
void LoginForm::Command2_Click() {
    close();
    MainForm& main = shell_.mainForm();
    // Makes sure the menu can open another sign-in window. The visibility check below leaves a
    // main window already on screen as the user has sized it.
    main.enableLogIn();
    if (!main.isVisible())
        main.showMaximized();
}

} // namespace shell
