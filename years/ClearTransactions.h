// ClearTransactions: the administrator's dialog ("Clear Transactions") that empties the
// logged-in financial year after a confirmation: every document and receivable row of the year
// goes and a fresh opening-balance header is written, all in one transaction. The start screen
// then recomputes its figures and the dialog closes; a failure is reported and changes nothing.
// It refuses while another window of the year is open in this program (the start screen
// aside), and its irreversible question answers No to Enter.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

namespace kevra {
class Session;
namespace ui {
class AdministratorOnly;
}
} // namespace kevra

namespace kevra::years {

class ClearTransactions : public QDialog {
    Q_OBJECT
public:
    explicit ClearTransactions(Session &session, QWidget *parent = nullptr);

    QLabel *Label1, *Label2, *Label3, *Label4;
    QPushButton *ClearBttn;

public slots:
    void ClearBttn_Click();

private:
    ui::AdministratorOnly *m_admin = nullptr;

    // The titles of the child windows open on the year, the start screen aside.
    QStringList openYearScreens() const;

    Session &m_session;
};

} // namespace kevra::years
