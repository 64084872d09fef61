#pragma once

#include "data/Adodc.h"
#include "platform/FormWindow.h"

#include <QStringList>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

// What a look-up of an account by user name and password found.
enum class AccountLookup { Found, NotFound, Failed };

// Base of the account windows: a fixed window without a title bar, its data control over the
// accounts table, the heading band, and the steps they share around typed passwords.
class AccountWindow : public platform::FormWindow {
    Q_OBJECT
public:
    AccountWindow(platform::TwipsRect place, QWidget* parent);

    // Accounts table.
    data::Adodc Adodc1;
    // The heading icon and the decorative picture behind the lower left.
    QLabel* Image3 = nullptr;
    QLabel* Image6 = nullptr;

protected:
    // The heading band across the top with its icon; returns the title.
    QLabel* addHeading(platform::TwipsRect band, const QString& title);
    void addDecoration(platform::TwipsRect rect);
    // A text box at its place with its text aligned, and the label that names it.
    QLineEdit* addBox(platform::TwipsRect rect, const QFont& font, Qt::Alignment alignment);
    QLabel* addBoxLabel(platform::TwipsRect rect, const QString& text);

    // Enter in the verify box: compared exactly with the password box. A mismatch shows the
    // message and empties the verify box for typing again; agreement enables Save and saves.
    static void verifyThenSave(QLineEdit* password, QLineEdit* verify, QPushButton* save,
                               const QStringList& mismatch, const QString& title,
                               const std::function<void()>& runSave);

    // Re-queries and finds the first account whose user name is the given one and whose stored
    // password matches the typed one. Each comparison waits as the failures so far require;
    // a plain stored password that matched is rewritten in the stored form.
    AccountLookup findAccount(const QString& username, const QString& typed);

    // The stored form of a typed password; with none the user is told and nothing is saved.
    static std::optional<QString> storedForm(const QString& typed);
};

} // namespace shell
