/*
 * Lays out the shared parts of the account windows and runs the password steps behind them.
 * Derived windows place their controls through the add helpers, then use verifyThenSave for a
 * password typed twice, findAccount for one that must already exist and storedForm for the value
 * to write. A successful findAccount leaves Adodc1 on the matching row, which its own rewrite of a
 * plain password depends on.
 */
#include "shell/AccountWindow.h"

#include "data/Credential.h"
#include "data/Names.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"
#include "shell/AttemptThrottle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace shell {

AccountWindow::AccountWindow(platform::TwipsRect place, QWidget* parent)
    : platform::FormWindow(platform::TitleBar::None, parent),
      Adodc1(data::RecordSource::of(data::table::Table1)) {
    platform::placeWindow(this, place);
}

QLabel* AccountWindow::addHeading(platform::TwipsRect band, const QString& title) {
    const platform::IconHeading heading =
        platform::addIconHeading(this, band, title, platform::verdana(14.25, true));
    Image3 = heading.icon;
    return heading.title;
}

void AccountWindow::addDecoration(platform::TwipsRect rect) {
    Image6 = platform::addPicture(this, rect, platform::picture("background"));
    // Lowered so that the picture stays beneath sibling controls created before it as well as
    // after it.
    Image6->lower();
}

QLineEdit* AccountWindow::addBox(platform::TwipsRect rect, const QFont& font,
                                 Qt::Alignment alignment) {
    return platform::addTextBox(this, rect, font, alignment);
}

QLabel* AccountWindow::addBoxLabel(platform::TwipsRect rect, const QString& text) {
    QLabel* label = platform::addLabel(this, rect, text, platform::formFont("MS Sans Serif", 8.25));
    label->setWordWrap(true);
    return label;
}

void AccountWindow::verifyThenSave(QLineEdit* password, QLineEdit* verify, QPushButton* save,
                                   const QStringList& mismatch, const QString& title,
                                   const std::function<void()>& runSave) {
    // Two empty boxes are equal too and go on to runSave, so emptiness is a matter for the caller
    // or for runSave.
    if (verify->text() != password->text()) {
        platform::msgBox(mismatch, platform::Icon::Critical, title);
        verify->clear();
        verify->setFocus();
        return;
    }
    save->setEnabled(true);
    runSave();
}

AccountLookup AccountWindow::findAccount(const QString& username, const QString& typed) {
    AttemptThrottle& throttle = AttemptThrottle::instance();
    // The wait comes before the refresh, so the rows compared are read after the pause and not up
    // to 30 s earlier.
    throttle.beforeComparison();
    if (!Adodc1.Refresh())
        return AccountLookup::Failed;
    // Both conditions go into one scan, so name and password have to match on the same row. After
    // a match the short-circuit below skips the second scan, which keeps the current row on the
    // match for the password read further down.
    const bool found = Adodc1.scan({data::Condition::equals("username", username),
                                    data::Condition::matchesSecret("password", typed)});
    // Only a password tried on a user name in use is a guess; a new user name is not.
    if (found || Adodc1.scan({data::Condition::equals("username", username)}))
        throttle.recordResult(found);
    if (!found)
        return AccountLookup::NotFound;
    // Reached on a match alone, so the typed text is known to agree with the plain value it
    // replaces.
    if (!data::credential::isStoredForm(Adodc1.text("password"))) {
        // A failed rewrite leaves the plain value, converted at a later match.
        if (const QString stored = data::credential::store(typed); !stored.isEmpty())
            Adodc1.Update({{"password", stored}});
    }
    return AccountLookup::Found;
}

std::optional<QString> AccountWindow::storedForm(const QString& typed) {
    QString stored = data::credential::store(typed);
    if (stored.isEmpty()) {
        platform::msgBox(
            {"The password could not be put in its protected form.", "Nothing was saved."},
            platform::Icon::Critical, "Saving Data Failed");
        return std::nullopt;
    }
    return stored;
}

} // namespace shell
