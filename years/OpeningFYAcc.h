// OpeningFYAcc: the modal dialog "Import Opening Balances" that carries the closing position of
// a chosen financial year into the logged-in year's opening-balance header (CarryForward):
// balance-sheet balances, the profit or loss on Accumulated Profit & Loss and the pending
// invoices. Opening it creates that account when the chart has none. An import is appended to
// what is already entered, after a confirmation, in one transaction; the dialog then closes
// and the opening balances screen shows the new lines.
#pragma once

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace kevra {
class Session;
}

namespace kevra::years {

class OpeningFYAcc : public QDialog {
    Q_OBJECT
public:
    // headerTranNo: the logged-in year's opening-balance header (the screen's hidden TranNo).
    OpeningFYAcc(Session &session, qint64 headerTranNo, QWidget *parent = nullptr);

    QLabel *Label2;
    QComboBox *FinYearList;
    QPushButton *ImportBttn;
    QLabel *Label1;

    // The year the list's text names (case ignored), or nothing.
    std::optional<int> chosenYear() const;

public slots:
    void ImportBttn_Click();

private:
    void Form_Load();

    Session &m_session;
    const qint64 m_headerTranNo;
};

} // namespace kevra::years
