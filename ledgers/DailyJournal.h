// DailyJournal: the day book screen ("Journal Report"), a child window: every posting line of
// the logged-in year's documents dated within two days, cancelled documents included and
// marked "Cancelled", with the range's debit and credit totals (cancelled lines count). Display
// loads the rows, Print loads them and shows the printed GJ, a double click opens the line's
// document. It writes nothing.
#pragma once

#include "common/db/Recordset.h"

#include <QWidget>
#include <memory>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kevra {
class Session;
}

namespace kevra::ledgers {

class DayBookRows;
class DrillDownGrid;

class DailyJournal : public QWidget {
    Q_OBJECT
public:
    explicit DailyJournal(Session &session, QWidget *parent = nullptr);
    ~DailyJournal() override;

    QLabel *Label2, *Label1, *Label4, *TranType, *TtlLbl;
    QDateEdit *LedgerDt[2];
    QPushButton *ViewBttn, *PrintBttn;
    DrillDownGrid *GJGrid;
    QWidget *LedgerTotals;
    QLineEdit *TotalDr, *TotalCr;
    // The rows of the print-out, made from the screen's rows when printing.
    db::Recordset GJQry;

public slots:
    void ViewBttn_Click();
    void PrintBttn_Click();
    void GJGrid_DblClick();

private:
    bool LoadJournal();
    void showCurrentReference();
    Session &session;
    // The rows on the screen; the grid reads only the lines it shows. The next View reloads
    // them in place once the grid has let go of them; a closed window gives them back.
    std::shared_ptr<DayBookRows> m_rows;
};

} // namespace kevra::ledgers
