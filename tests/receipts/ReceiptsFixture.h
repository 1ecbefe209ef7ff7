// A logged-in session with a bank account, two customers (one with an account manager), an
// income account for petty lines, a job and an employee, sale invoices written straight into
// the tables, and helpers that build receipts the way the screens hand them over.
#pragma once

#include "receipts/ReceiptInput.h"
#include "receipts/ReceiptKind.h"
#include "support/Fixtures.h"

#include <QApplication>
#include <memory>

namespace kevra::receipts {
class ReceiptFrame;
}

namespace kevra::test {

inline constexpr qint64 kBank = 11001001;
inline const QString kBankName = QStringLiteral("City Bank");
inline constexpr qint64 kCash = 10001001;
inline constexpr qint64 kDelta = 12001002;
inline const QString kDeltaName = QStringLiteral("Delta Traders");
inline constexpr qint64 kOmega = 12001003;
inline const QString kOmegaName = QStringLiteral("Omega Stores");
inline constexpr qint64 kRent = 40001003;
inline const QString kRentName = QStringLiteral("Rent Received");

// An allocation row as the grid holds it after the invoice and the amounts were typed.
receipts::AllocationRow allocation(qint64 docNo, const QString &date, qint64 customer, const QString &credited,
                                   const QString &whTax = "0", const QString &advAdj = "0",
                                   const QString &discount = "0");

class ReceiptsTest : public SessionTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A sale invoice (type 32) with its receivable row; returns its TranNo.
    qint64 storeInvoice(qint64 docNo, const QString &date, qint64 customer, qint64 cents, bool cancelled = false);
    // A new customer receipt from Delta on the bank, serial 1, dated 2026-08-01.
    receipts::ReceiptInput customerReceipt(std::vector<receipts::AllocationRow> rows, const QString &advance = "0");
    // A new petty receipt on the bank with credit lines of these amounts on kRent.
    receipts::ReceiptInput pettyReceipt(std::initializer_list<QString> amounts);
    qint64 count(const QString &sql, const QVariantList &params = {});
    // A receipt screen shown and made the active window, as focus moves (leaving the advance,
    // the grid taking the focus) need.
    template <typename Screen>
    std::unique_ptr<Screen> open()
    {
        auto screen = std::make_unique<Screen>(session());
        screen->show();
        QApplication::setActiveWindow(screen.get());
        return screen;
    }
    // Types into a cell of the allocation grid as the user does, ending with Enter.
    static void typeCell(receipts::ReceiptFrame &s, int row, int column, const QString &text);
    // The open balance of one of Delta's invoices by the invoice balance rule (0 when not pending).
    qint64 pendingBalance(qint64 docNo);

    qint64 jobId = 0;
    qint64 empId = 0;
    qint64 managerId = 0;
};

} // namespace kevra::test
