// A logged-in session with a bank account, a second account to pay, a job and an employee, and
// helpers that build and save bank payment vouchers the way the screen hands them over.
#pragma once

#include "payments/VoucherInput.h"
#include "payments/VoucherKind.h"
#include "payments/VoucherStore.h"
#include "support/Fixtures.h"

namespace kevra::test {

inline constexpr qint64 kBank = 11001001;
inline constexpr qint64 kBank2 = 11001002;
inline const QString kBankName = QStringLiteral("City Bank (Acc No. 123)");
inline constexpr qint64 kExpense = 60001001;
inline const QString kExpenseName = QStringLiteral("Rent");

// A grid line with an account.
payments::PostingLine line(qint64 code, const QString &name, std::optional<Money> debit,
                           std::optional<Money> credit = std::nullopt, const QString &desc = {});

class PaymentsTest : public SessionTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new bank payment of the year's first day on kBank with lines of these amounts on kExpense.
    payments::VoucherInput input(const QString &serial, std::initializer_list<QString> amounts) const;
    // Saves a voucher directly (serial, amount, cancelled) and returns its TranNo.
    qint64 saveVoucher(qint64 serial, const QString &amount, bool cancelled = false,
                       const payments::VoucherKind &kind = payments::BankPaymentKind());
    qint64 count(const QString &sql, const QVariantList &params = {});

    qint64 jobId = 0;
    qint64 empId = 0;
};

} // namespace kevra::test
