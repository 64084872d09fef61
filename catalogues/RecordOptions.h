#pragma once

#include <QString>

class QWidget;

namespace data {
class Adodc;
struct SignInState;
} // namespace data

namespace catalogues {

// Headings of the windows that show the record-options window. Each caller copies its heading
// into the options window's caption; the options window tells its caller by comparing the
// caption with these, exactly and case-sensitively, and never reads another window's label.
inline const QString employeeHeading = "E M P L O Y E E  I N F O R M A T I O N";
inline const QString supplierHeading = "S U P P L I E R  I N F O R M A T I O N";
inline const QString receiveHeading = "R E C E I V E  S T O C K  E N T R Y";

// The window that showed the record-options window, as that window acts on it. A caller
// implements this and shows the options window through showRecordOptions (below) right after
// Enter on a grid row has copied that row into its fields; frmOption reaches the caller only
// through it, so no window of a higher folder is ever included here.
//
// Which steps run is decided by the options window from its caption (employee, supplier or
// receipt); each step below does the caller's own part of it:
//
//                  employee                    supplier              receipt
//   editRecord     unlock Text1-Text4 and      enable "Update        disable the supplier
//                  DataCombo1; disable "Save   Changes" (Command2)   list DataCombo1 for
//                  Employee" (Command1)                              the window's life
//   deletableList  Adodc1 (employee list)      Adodc1 (supplier      none: receipts are
//                                              list)                 never deleted
//   recordDeleted  clearFields, EmpID_Autonum  clearFields,          (never called)
//                  (the boxes stay locked)     SupCode_Autonum
//   backToRecord   unlock as Edit does,        clearFields,          clearFields
//                  clearFields, EmpID_Autonum, SupCode_Autonum
//                  empty the search box Text5
//
// The options window closes itself before backToRecord and after editRecord and a confirmed
// delete. The caller's list must stay on the loaded row while the options window is open.
class RecordOptions {
public:
    virtual ~RecordOptions() = default;

    // The text of the caller's heading label (one of the headings above).
    virtual QString headingText() const = 0;

    // Edit: open the loaded record for change.
    virtual void editRecord() = 0;

    // Delete: the caller's list, whose current row is the row the caller loaded. The options
    // window deletes that row from its table and re-queries the list (a search in force stays
    // in force). No list (the default) means the caller's records are never deleted: the
    // options window is then shown with Delete disabled.
    virtual data::Adodc* deletableList() { return nullptr; }

    // After the loaded row was deleted and the list re-queried: empty the fields and show the
    // next free code.
    virtual void recordDeleted() {}

    // Back: leave the loaded record without changing it.
    virtual void backToRecord() = 0;
};

// Shows the record-options window for the caller: caption set to the caller's heading,
// Delete disabled when the caller's records are never deleted; returns when it has closed.
void showRecordOptions(RecordOptions& caller, const data::SignInState& state, QWidget* parent);

} // namespace catalogues
