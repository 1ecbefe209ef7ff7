// A screen like the voucher screens: a bank code box with its name box, a remarks box and a
// payment line grid, with one account picker serving the box and the grid, over a fresh
// database that holds a few bank accounts and one expense account named like a bank.
#pragma once

#include "common/ui/AccountPicker.h"
#include "common/ui/VoucherLineGrid.h"
#include "support/Fixtures.h"

#include <QLineEdit>
#include <QWidget>
#include <memory>

namespace kevra::test {

class WidgetTest : public SessionTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Gives the focus to a widget of the screen and lets the focus events run.
    void focus(QWidget *w);
    QList<qint64> listedCodes() const;

    std::unique_ptr<QWidget> screen;
    QLineEdit *BankCode = nullptr;
    QLineEdit *BankAcc = nullptr;
    QLineEdit *Remarks = nullptr;
    ui::VoucherLineGrid *Grid = nullptr;
    ui::VoucherLineModel *Lines = nullptr;
    ui::AccountPicker *Picker = nullptr;
};

} // namespace kevra::test
