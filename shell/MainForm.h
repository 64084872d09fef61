#pragma once

#include "data/Adodc.h"
#include "data/SignInState.h"
#include "platform/MenuFlags.h"
#include "platform/StatusPanels.h"
#include "reports/DataEnvironment1.h"
#include "reports/ReportOptions.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>

#include <initializer_list>

namespace platform {
class PictureButton;
}

namespace shell {

class Shell;

// The frame of the system once a user has signed in: menus, status bar, caption scroll, the
// signed-in state and the officers' frames. One per run.
class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(Shell& shell);
    ~MainForm() override;

    data::SignInState& state() { return state_; }
    const data::SignInState& state() const { return state_; }
    platform::MenuFlags& menus() { return *menus_; }
    platform::StatusPanels& statusBar1() { return *StatusBar1; }
    // The reports' data source, one for the run.
    reports::DataEnvironment1& dataEnvironment() { return dataEnvironment_; }
    // The report paths started from this window: its environment, state and place.
    reports::ReportCaller reportCaller() { return {dataEnvironment_, state_, this}; }

    // The caption as it reads at this moment (it scrolls).
    QString caption() const { return windowTitle(); }

    // Signs the matched account in: level (status panel 1), names and display name.
    void signIn(const QString& level, const QString& lastname, const QString& firstname,
                const QString& mi);
    void setCreditLine();

    // Menu sets.
    void applySignedOutSet();
    void applySignedInSet();
    void applyLockedSet();
    void applyUnlockedSet();
    void enableLogIn();

    void hideOfficerFrames();
    // The officers' data controls: closed before a restore, re-queried after it.
    void closeOfficerData();
    void requeryOfficers();

    // The back-up and restore confirmations, one-shot.
    QTimer Timer1;
    QTimer Timer2;
    // The caption scroll.
    QTimer Timer3;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildStatusBar();
    void buildOfficerFrames();
    void scrollCaption();
    void readOfficers();

    // Menu handlers of the shell's own items.
    void mnuFLI_Click();
    void mnuLO_Click();
    void mnuFExit_Click();
    void mnuMCSP_Click();
    void mnuMCHRO_Click();
    void saveSchoolPresident();
    void saveHrmoOfficer();

    void setUserLevel(const QString& level);
    void setFlags(std::initializer_list<const char*> names, bool enabled);
    void showOfficerFrame(QGroupBox* frame, QLineEdit* box);
    void checkOfficerName(QLineEdit* box, platform::PictureButton* save);
    void saveOfficer(data::Adodc& adodc, const QLineEdit* box, const QString& caption,
                     QString& name, QGroupBox* frame, const QString& done);

    // Accounts, password, tour (MainFormAccounts.cpp).
    void mnuFTour_Click();
    void mnuMChange_Click();
    void mnuMCAd_Click();
    // Lock, unlock and the unlock code (MainFormLock.cpp).
    void mnuTLSys_Click();
    void mnuTULSys_Click();
    void mnuTCUC_Click();
    // Calculator, notepad, back-up and restore (MainFormUtilities.cpp).
    void mnuUCalc_Click();
    void mnuUNp_Click();
    void mnuUDbBU_Click();
    void mnuURD_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    // About and help (MainFormAbout.cpp).
    void mnuAU_Click();
    void mnuAS_Click();
    void mnuHhi_Click();
    // The Reports menu (MainFormReports.cpp).
    void connectReportMenu();
    void runReportOptions(const reports::OptionDialogue& dialogue);
    void mnuREmp_Click();
    void mnuRSup_Click();
    void mnuRCS_Click();
    void mnuRIR_Click();
    void mnuRRI_Click();
    void mnuRII_Click();
    void mnuRRet_Click();

    Shell& shell_;
    data::SignInState state_;
    reports::DataEnvironment1 dataEnvironment_;
    platform::MenuFlags* menus_ = nullptr;
    platform::StatusPanels* StatusBar1 = nullptr;

    // Caption scroll: the creation caption, its length and the next starting position.
    QString scrollText_;
    int scrollLength_ = 0;
    int scrollPosition_ = 1;

    data::Adodc Adodc1; // Table3: the school president
    data::Adodc Adodc2; // Table4: the HRMO officer

    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;
    platform::PictureButton* Command1 = nullptr;
    platform::PictureButton* Command2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* Text2 = nullptr;
    platform::PictureButton* Command4 = nullptr;
    platform::PictureButton* Command3 = nullptr;

    friend class MainFormTest;
};

} // namespace shell
