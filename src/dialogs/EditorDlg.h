#pragma once

#include <optional>

#include <QDialog>

#include "dialogs/InvalidField.h"

namespace kesh {

// A dialog that edits one record of the game in place. OK takes the fields in, in their exchange
// order: the first that fails shows its message, is marked, takes the focus and keeps the dialog
// open; when every field goes through, the values are written into the record and the dialog
// closes. Cancel writes nothing.
class EditorDlg : public QDialog {
    Q_OBJECT
public slots:
    void accept() final;

protected:
    explicit EditorDlg(QWidget* parent, Qt::WindowFlags flags = {});

    // The fields to the values they stand for, in the exchange order; stops at the first that fails.
    virtual std::optional<FieldFailure> exchangeFromControls() = 0;
    // The values taken in, into the record.
    virtual void store() = 0;

    // Takes the fields in as OK does, without closing; whether every field went through.
    bool takeFieldsIn();

    InvalidMark& invalidMark() { return invalidMark_; }

private:
    InvalidMark invalidMark_;
};

} // namespace kesh
