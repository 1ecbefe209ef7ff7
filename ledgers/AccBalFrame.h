// AccBalFrame: the frame the customer balances and the cash and bank balances screens share:
// the period's two dates, the six-column grid of the listed accounts, the totals row, and the
// Display and Print buttons. A screen supplies which accounts it lists (and its filter checks);
// the frame loads the rows, totals them, prints them through its flat report and opens an
// account's ledger on a double click (the right first, then the row).
#pragma once

#include "common/db/Recordset.h"
#include "ledgers/AccBalQuery.h"
#include "ledgers/AccBalRpt.h"

#include <QWidget>
#include <optional>

class QDateEdit;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kevra {
class Session;
}

namespace kevra::ledgers {

class DrillDownGrid;

class AccBalFrame : public QWidget {
    Q_OBJECT
public:
    QLabel *Banner, *Label1, *Label4, *TtlLbl;
    QDateEdit *BalDt[2];
    DrillDownGrid *DetailGrid;
    QWidget *LedgerTotals;
    QLineEdit *OpenBalance, *TotalDr, *TotalCr, *CloseBalance;
    QPushButton *ViewBttn, *PrintBttn;

public slots:
    void ViewBttn_Click();
    void PrintBttn_Click();
    void DetailGrid_DblClick();

protected:
    AccBalFrame(Session &session, AccBalFlatKind kind, const QString &caption, const QString &banner,
                QWidget *parent);
    // The accounts listed, or nothing when a filter check fails (its message shown).
    virtual std::optional<AccBalSelection> selection() = 0;
    // Where a screen puts its own controls (below the dates).
    QGridLayout *FilterArea;
    // Sets the totals label and the dates and loads the rows; screens call it from their Load.
    void Form_Load();
    bool LoadBalances(const AccBalSelection &sel);

    Session &session;
    AccBalFlatKind m_kind;
    db::Recordset m_rows; // the rows on the screen, which the print-out reads
};

} // namespace kevra::ledgers
