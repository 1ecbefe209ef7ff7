// ModifyCustomers: the customer screen. Customer types are the sub types of main type 120;
// each customer carries its contact and tax details, a credit limit, and a region, sub region,
// business sector and account manager picked from their lists. The sub-region list follows
// the region: picking another region leaves no sub region chosen until one of the new region's
// is picked. Opened from the Maintain menu, from the chart screen's details link and from the
// "New Customer" buttons of the sale screens, none of which hands anything in.
#pragma once

#include "accounts/DetailAccountsDialog.h"

class QComboBox;

namespace kevra::accounts {

class ModifyCustomers : public DetailAccountsDialog {
    Q_OBJECT
public:
    explicit ModifyCustomers(Session &session, QWidget *parent = nullptr);

    QComboBox *RegionList1;
    QComboBox *RegionList2;
    QComboBox *SectorList;
    QComboBox *EmpList;

public slots:
    void RegionList1_Change();

protected:
    AccountRecord readAccount() const override;
    Check checkAccount(const DetailAccountInput &in) const override;
    void writeAccount(db::Connection &conn, const DetailAccountInput &in) override;
    QWidget *firstAccountField() const override { return AccCodeTxt; }
    void accountShown() override;

private:
    QComboBox *makeList(const QString &name, const QString &sql);
};

} // namespace kevra::accounts
