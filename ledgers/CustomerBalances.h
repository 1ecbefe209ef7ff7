// CustomerBalances: the customer balances screen ("Customer Balances"), a child window: the
// six columns of the trial balance for the customer accounts (main type 120) with a non-zero
// closing balance, narrowed by the ticked filters (customer type, employee, business sector,
// department of the account manager, region, sub region); totals, print-out AccBalRptCus and
// the ledger on a double click. It writes nothing.
#pragma once

#include "ledgers/AccBalFrame.h"

class QCheckBox;
class QComboBox;

namespace kevra::ledgers {

class CustomerBalances : public AccBalFrame {
    Q_OBJECT
public:
    explicit CustomerBalances(Session &session, QWidget *parent = nullptr);

    // Indexes 0, 1, 4, 5, 6, 7 as the screen numbers them; 2 and 3 do not exist.
    QCheckBox *SelectionOpt[8] = {};
    QComboBox *SubList, *EmployeeList, *SectorList, *EmpDeptt, *RegionList1, *RegionList2;
    // The rows on the screen, read by the print-out.
    const db::Recordset &CusBalances() const { return m_rows; }

public slots:
    void SelectionOpt_Click(int index);
    void RegionList1_Change();

protected:
    std::optional<AccBalSelection> selection() override;

private:
    void fillList(QComboBox *list, const QString &sql, const QString &shown, const QString &bound,
                  const QVariantList &params = {});
};

} // namespace kevra::ledgers
