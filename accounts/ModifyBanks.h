// ModifyBanks: the bank-account screen. Account types are the sub types of main type 110; each
// bank account carries its bank's name, branch, account title and number and contact details.
// Its name is not typed: a key in the bank name or the account number composes it as
// "Bank (Acc No. 123)". A bank account has no region, sector or account manager of its own;
// every save writes the built-in ones. Opened from the Maintain menu and from the chart
// screen's details link, with nothing handed in.
#pragma once

#include "accounts/DetailAccountsDialog.h"

namespace kevra::accounts {

class ModifyBanks : public DetailAccountsDialog {
    Q_OBJECT
public:
    explicit ModifyBanks(Session &session, QWidget *parent = nullptr);

public slots:
    // After a key in "Account No." (4) or "Bank Name" (13).
    void AccBox_KeyUp(int index);

protected:
    Check checkAccount(const DetailAccountInput &in) const override;
    void writeAccount(db::Connection &conn, const DetailAccountInput &in) override;
    QWidget *firstAccountField() const override { return AccBox[13]; }
};

} // namespace kevra::accounts
